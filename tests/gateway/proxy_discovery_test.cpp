#include "gateway/core/proxy_discovery.h"

#include <chrono>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/gateway/fake_gateway.h"
#include "tests/gateway/fake_proxy_system.h"

namespace parlexo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::FakeGateway;
using testing::httpReply;

const QUrl wanted(u"http://www.parlexo.invalid/WSDLServerLocator.xml"_qs);

TEST(ProxyText, isCutAtTheFirstEqualsSignAndTheFirstColon) {
  struct Case {
    QString text;
    QString host;
    int port;
  };
  for (const Case& each :
       std::vector<Case>{{u"http=10.0.0.1:3128;https=10.0.0.1:3129"_qs, u"10.0.0.1"_qs, 3128},
                         {u"proxy.local:80"_qs, u"proxy.local"_qs, 80},
                         {u"proxy.local"_qs, u"proxy.local"_qs, 0},
                         {u"proxy2.local"_qs, u"proxy2.local"_qs, 0},
                         {u"https=a:1;http=b:2"_qs, u"a"_qs, 1},
                         {u"a=b=c:1"_qs, u"b=c"_qs, 1},
                         {u"proxy:x 81y2"_qs, u"proxy"_qs, 81},
                         {u"proxy:"_qs, u"proxy"_qs, 0},
                         {u"proxy:99999999999"_qs, u"proxy"_qs, 2147483647},
                         {u":8080"_qs, {}, 8080},
                         {u"10.1.1.1:8080; DIRECT"_qs, u"10.1.1.1"_qs, 8080},
                         {{}, {}, 0}}) {
    const ProxyAddress address = parseProxyText(each.text);
    EXPECT_EQ(address.host, each.host) << qPrintable(each.text);
    EXPECT_EQ(address.port, each.port) << qPrintable(each.text);
  }
}

TEST(ProxyAuthorisation, isTheBasicHeaderOfBothInTheCodePage) {
  EXPECT_EQ(makeProxyAuthorisation(u"Aladdin"_qs, u"open sesame"_qs),
            "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n");
  EXPECT_EQ(makeProxyAuthorisation({}, {}), "Proxy-Authorization: Basic Og==\r\n");
  // 6A F6 3A 80: o-umlaut and the Euro sign are one byte each.
  EXPECT_EQ(makeProxyAuthorisation(u"j\u00F6"_qs, u"\u20AC"_qs), "Proxy-Authorization: Basic avY6gA==\r\n");
}

class ProxyDiscoveryTest : public ::testing::Test {
 protected:
  [[nodiscard]] ProxyAddress discover() { return ProxyDiscovery(wanted, runner, system).discover(); }

  DirectCallRunner runner;
  std::shared_ptr<FakeProxySystem> system = std::make_shared<FakeProxySystem>();
};

TEST_F(ProxyDiscoveryTest, settingComesBeforeTheScript) {
  system->configured = u"http=10.0.0.1:3128"_qs;
  system->script = QUrl(u"http://127.0.0.1:%1/wpad.dat"_qs.arg(testing::closedPort()));
  const ProxyAddress address = discover();
  EXPECT_EQ(address.host, "10.0.0.1");
  EXPECT_EQ(address.port, 3128);
  EXPECT_EQ(system->askedFor, wanted);
}

TEST_F(ProxyDiscoveryTest, scriptIsDownloadedAskedAndRemoved) {
  FakeGateway web(httpReply("the script"));
  system->script = QUrl(QString::fromStdString(web.base()) + u"/wpad.dat"_qs);
  struct Case {
    QString answer;
    QString host;
    int port;
  };
  for (const Case& each : std::vector<Case>{{u"PROXY proxy.local:8080; DIRECT"_qs, u"proxy.local"_qs, 8080},
                                            {u"DIRECT"_qs, {}, 0},
                                            {u"proxy proxy.local:8080"_qs, {}, 0},
                                            {u"DIRECT; PROXY proxy.local:8080"_qs, {}, 0},
                                            {u"SOCKS proxy.local:1080"_qs, {}, 0},
                                            {u"PROXY"_qs, {}, 0},
                                            {{}, {}, 0}}) {
    system->answer = each.answer;
    const ProxyAddress address = discover();
    EXPECT_EQ(address.host, each.host) << qPrintable(each.answer);
    EXPECT_EQ(address.port, each.port) << qPrintable(each.answer);
    EXPECT_EQ(system->scriptText, "the script");
    EXPECT_FALSE(QFile::exists(system->scriptFile)) << qPrintable(system->scriptFile);
  }
}

TEST_F(ProxyDiscoveryTest, scriptThatCannotBeHadIsNotAsked) {
  for (const std::string& reply :
       {httpReply("", "404 Not Found"), httpReply("x", "500 Internal Server Error"), httpReply(""),
        httpReply("cut").substr(0, httpReply("cut").size() - 1), httpReply(std::string(2 << 20, ' '))}) {
    FakeGateway web(reply);
    system->script = QUrl(QString::fromStdString(web.base()) + u"/wpad.dat"_qs);
    system->answer = u"PROXY proxy.local:8080"_qs;
    EXPECT_TRUE(discover().isEmpty()) << reply.substr(0, 60);
    EXPECT_TRUE(system->scriptFile.isEmpty()) << reply.substr(0, 60);
  }
}

TEST_F(ProxyDiscoveryTest, programsOfThisMachineNeedNoConfiguredProxy) {
  system->configured = u"10.0.0.1:3128"_qs;
  for (const QString& host : {u"127.0.0.1"_qs, u"localhost"_qs, u"[::1]"_qs, u"127.8.0.9"_qs}) {
    const ProxyDiscovery discovery(QUrl(u"http://%1:8080"_qs.arg(host)), runner, system);
    EXPECT_TRUE(discovery.configured().isEmpty()) << qPrintable(host);
  }
  EXPECT_EQ(ProxyDiscovery(wanted, runner, system).configured().port, 3128);
}

/// Leaves the exchange behind, as a runner does after a cancel.
class LeavingRunner final : public CallRunner {
 public:
  bool run(Exchange exchange) override {
    left = std::move(exchange);
    return false;
  }
  Exchange left;
};

TEST_F(ProxyDiscoveryTest, leftBehindSearchFindsNothingAndOwnsWhatItUses) {
  LeavingRunner leaving;
  system->configured = u"10.0.0.1:3128"_qs;
  EXPECT_TRUE(ProxyDiscovery(wanted, leaving, system).discover().isEmpty());
  leaving.left(CancelFlag());
  EXPECT_EQ(system->askedFor, wanted);
}

/// The real one, with a proxy setting of its own in the environment.
class RealProxySystem : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }

  static void clear() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"}) qunsetenv(name);
  }

  [[nodiscard]] QString scriptAnswer(const QByteArray& script) {
    QFile file(folder.filePath(u"wpad.dat"_qs));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    return system->scriptAnswer(file.fileName(), wanted, CancelFlag());
  }

  QTemporaryDir folder;
  std::shared_ptr<const ProxySystem> system = makeProxySystem(4s);
};

TEST_F(RealProxySystem, tellsTheSettingOfTheEnvironment) {
  struct Case {
    const char* setting;
    QString proxy;
  };
  for (const Case& each : {Case{"http://10.0.0.1:3128", u"10.0.0.1:3128"_qs},
                           {"http://user:pass=w@10.0.0.1:3128/", u"10.0.0.1:3128"_qs},
                           {"http://proxy.local", u"proxy.local:80"_qs},
                           {"socks5://10.0.0.1:1080", {}},
                           {"direct://", {}},
                           {"no address", {}}}) {
    qputenv("http_proxy", each.setting);
    EXPECT_EQ(system->configuredProxy(wanted, CancelFlag()), each.proxy) << each.setting;
  }
  qputenv("http_proxy", "http://10.0.0.1:3128");
  qputenv("no_proxy", ".parlexo.invalid");
  EXPECT_EQ(system->configuredProxy(wanted, CancelFlag()), QString());
}

TEST_F(RealProxySystem, findsTheScriptThatTheEnvironmentNames) {
  FakeGateway web(
      httpReply("function FindProxyForURL(url, host) { return 'PROXY ' + host + ':' + url.length; }"));
  qputenv("http_proxy", QByteArray::fromStdString("pac+" + web.base() + "/proxy.pac"));
  DirectCallRunner runner;
  const ProxyAddress address = ProxyDiscovery(wanted, runner, system).discover();
  EXPECT_EQ(address.host, "www.parlexo.invalid");
  EXPECT_EQ(address.port, wanted.toString().size());
  EXPECT_EQ(web.lastRequest().find("GET /proxy.pac HTTP/1."), 0u);
}

TEST_F(RealProxySystem, runsScriptsWithTheUsualFunctions) {
  struct Case {
    const char* body;
    QString answer;
  };
  for (const Case& each :
       {Case{"if (dnsDomainIs(host, '.parlexo.invalid')) return 'PROXY p:1; DIRECT'; return 'DIRECT';",
             u"PROXY p:1; DIRECT"_qs},
        {"return shExpMatch(url, '*/WSDL*') ? 'PROXY q:2' : 'DIRECT';", u"PROXY q:2"_qs},
        {"return isPlainHostName(host) ? 'PROXY p:1' : 'DIRECT';", u"DIRECT"_qs},
        {"var end = Date.now() + 300; while (Date.now() < end) ; return 'PROXY slow:3';", u"PROXY slow:3"_qs},
        {"return isResolvable('x.invalid') ? 'PROXY p:1' : 'DIRECT';", u"DIRECT"_qs}}) {
    const QByteArray script = "function FindProxyForURL(url, host) {" + QByteArray(each.body) + "}";
    EXPECT_EQ(scriptAnswer(script), each.answer) << each.body;
  }
}

TEST_F(RealProxySystem, faultyScriptsAnswerNothing) {
  const QByteArray deep = QByteArray("(").repeated(400'000) + "1" + QByteArray(")").repeated(400'000);
  for (const QByteArray& script :
       {QByteArray(), QByteArray("syntax error("), QByteArray("var noFunction = 1;"),
        QByteArray("function FindProxyForURL(u, h) { throw 'no'; }"),
        QByteArray("function f() { return f() + 1; } function FindProxyForURL(u, h) { return f(); }"),
        QByteArray("function FindProxyForURL(u, h) { return " + deep + "; }"),
        QByteArray("\0\xff\xfe\x01", 4)}) {
    EXPECT_EQ(scriptAnswer(script), QString()) << script.left(60).constData();
  }
}

TEST_F(RealProxySystem, scriptsThatNeverEndAreEnded) {
  for (const char* script : {"for (;;) ;", "var a = []; for (;;) a.push(new Array(100000).join('x'));",
                             "function FindProxyForURL(url, host) { for (;;) dnsResolve('x.invalid'); }"}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(scriptAnswer(script), QString()) << script;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << script;
  }
}

TEST_F(RealProxySystem, cancelEndsAScriptAtOnce) {
  QFile file(folder.filePath(u"loop.pac"_qs));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("for (;;) ;");
  file.close();
  const CancelFlag cancel;
  cancel.raise();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(system->scriptAnswer(file.fileName(), wanted, cancel), QString());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace parlexo
