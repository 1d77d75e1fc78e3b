// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection/locator/proxy_discovery.h"

#include "tests/support/fake_gateway.h"
#include "tests/support/fake_proxy_system.h"
#include "tests/support/test.h"

namespace parlexo::test {
namespace {

const QUrl wanted(u"http://www.parlexo.invalid/WSDLServerLocator.xml"_s);

TEST(ProxyText, isSplitAtTheFirstEqualsSignAndColon) {
  for (const auto& [text, host, port] :
       Cases<QString, QString, int>{{u"http=10.0.0.1:3128;https=10.0.0.1:3129"_s, u"10.0.0.1"_s, 3128},
                                    {u"proxy.local:80"_s, u"proxy.local"_s, 80},
                                    {u"proxy.local"_s, u"proxy.local"_s, 0},
                                    {u"https=a:1;http=b:2"_s, u"a"_s, 1},
                                    {u"proxy:x 81y2"_s, u"proxy"_s, 81},
                                    {u"proxy:99999999999"_s, u"proxy"_s, 2147483647},
                                    {u":8080"_s, {}, 8080},
                                    {u"10.1.1.1:8080; DIRECT"_s, u"10.1.1.1"_s, 8080},
                                    {{}, {}, 0}}) {
    const ProxyAddress address = parseProxyText(text);
    EXPECT_EQ(address.host, host) << qPrintable(text);
    EXPECT_EQ(address.port, port) << qPrintable(text);
  }
}

TEST(ProxyText, hasAProxyForTheScheme) {
  const std::pair<const char*, QString> cases[] = {{"10.0.0.1:3128", u"10.0.0.1:3128"_s},
                                                   {"http=a:1;https=b:2", u"a:1"_s},
                                                   {"ftp=c:3; HTTP=http://a:1/ socks=d:4", u"a:1"_s},
                                                   {"all:5 http=a", u"a:80"_s},
                                                   {"https=b:2;all:5;other:6", u"all:5"_s},
                                                   {"http=[::1]:7", u"::1:7"_s},
                                                   {"socks=d:4;ftp=c:3;https=b:2", u":0"_s},
                                                   {"http=a:70000", u":0"_s},
                                                   {"http=;", u":0"_s}};
  for (const auto& [list, expected] : cases) {
    const ProxyAddress proxy = httpProxyIn(QLatin1String(list), u"http"_s);
    EXPECT_EQ(u"%1:%2"_s.arg(proxy.host).arg(proxy.port), expected) << list;
  }
}

TEST(ProxyAuthorisation, isABasicHeaderInTheCodePage) {
  EXPECT_EQ(makeProxyAuthorisation(u"Aladdin"_s, u"open sesame"_s),
            "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n");
  EXPECT_EQ(makeProxyAuthorisation({}, {}), "Proxy-Authorization: Basic Og==\r\n");
  // The bytes 6A F6 3A 80 in windows-1252.
  EXPECT_EQ(makeProxyAuthorisation(u"j\u00F6"_s, u"\u20AC"_s), "Proxy-Authorization: Basic avY6gA==\r\n");
}

struct ProxyDiscoveryTest : testing::Test {
  [[nodiscard]] ProxyAddress discover() { return ProxyDiscovery(wanted, runner, system).discover(); }

  DirectCallRunner runner;
  std::shared_ptr<FakeProxySystem> system = std::make_shared<FakeProxySystem>();
};

TEST_F(ProxyDiscoveryTest, settingPrecedesTheScript) {
  system->configured = u"http=10.0.0.1:3128"_s;
  system->script = QUrl(u"http://127.0.0.1:%1/wpad.dat"_s.arg(closedPort()));
  const ProxyAddress address = discover();
  EXPECT_EQ(address.host, "10.0.0.1");
  EXPECT_EQ(address.port, 3128);
  EXPECT_EQ(system->askedFor, wanted);
}

TEST_F(ProxyDiscoveryTest, scriptIsDownloadedRunAndRemoved) {
  FakeGateway web(httpReply("the script"));
  system->script = QUrl(QString::fromStdString(web.base()) + u"/wpad.dat"_s);
  for (const auto& [answer, host, port] :
       Cases<QString, QString, int>{{u"PROXY proxy.local:8080; DIRECT"_s, u"proxy.local"_s, 8080},
                                    {u"DIRECT"_s, {}, 0},
                                    {u"proxy proxy.local:8080"_s, {}, 0},
                                    {u"DIRECT; PROXY proxy.local:8080"_s, {}, 0},
                                    {u"SOCKS proxy.local:1080"_s, {}, 0},
                                    {{}, {}, 0}}) {
    system->answer = answer;
    const ProxyAddress address = discover();
    EXPECT_EQ(address.host, host) << qPrintable(answer);
    EXPECT_EQ(address.port, port) << qPrintable(answer);
    EXPECT_EQ(system->scriptText, "the script");
    EXPECT_FALSE(QFile::exists(system->scriptFile)) << qPrintable(system->scriptFile);
  }
}

TEST_F(ProxyDiscoveryTest, unavailableScriptIsNotRun) {
  for (const std::string& reply :
       {httpReply("", "404 Not Found"), httpReply("x", "500 Internal Server Error"), httpReply(""),
        httpReply("cut").substr(0, httpReply("cut").size() - 1), httpReply(std::string(2 << 20, ' '))}) {
    FakeGateway web(reply);
    system->script = QUrl(QString::fromStdString(web.base()) + u"/wpad.dat"_s);
    system->answer = u"PROXY proxy.local:8080"_s;
    EXPECT_TRUE(discover().isEmpty()) << reply.substr(0, 60);
    EXPECT_TRUE(system->scriptFile.isEmpty()) << reply.substr(0, 60);
  }
}

TEST_F(ProxyDiscoveryTest, localHostsNeedNoProxy) {
  system->configured = u"10.0.0.1:3128"_s;
  for (const QString& host : {u"127.0.0.1"_s, u"localhost"_s, u"[::1]"_s, u"127.8.0.9"_s}) {
    const ProxyDiscovery discovery(QUrl(u"http://%1:8080"_s.arg(host)), runner, system);
    EXPECT_TRUE(discovery.configured().isEmpty()) << qPrintable(host);
  }
  EXPECT_EQ(ProxyDiscovery(wanted, runner, system).configured().port, 3128);
}

/// Abandons the task, as a runner does after a cancel.
struct LeavingRunner final : CallRunner {
  bool run(Task task) override {
    left = std::move(task);
    return false;
  }
  Task left;
};

TEST_F(ProxyDiscoveryTest, abandonedSearchFindsNothingAndOwnsItsData) {
  LeavingRunner leaving;
  system->configured = u"10.0.0.1:3128"_s;
  EXPECT_TRUE(ProxyDiscovery(wanted, leaving, system).discover().isEmpty());
  leaving.left(CancelFlag());
  EXPECT_EQ(system->askedFor, wanted);
}

}  // namespace
}  // namespace parlexo::test
