// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy finder program with libproxy and libpacparser.

#include "connection/locator/proxy_discovery.h"
#include "connection/locator/proxy_system.h"
#include "tests/support/fake_gateway.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test.h"

namespace parlexo::test {
namespace {

const QUrl somewhere(u"http://www.parlexo.invalid/WSDLServerLocator.xml"_s);

/// The real proxy system, configured by the environment.
struct RealProxySystem : testing::Test {
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }

  static void clear() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"}) qunsetenv(name);
  }

  [[nodiscard]] QString scriptAnswer(const QByteArray& script, const CancelFlag& cancel = {}) {
    return system->scriptAnswer(writeBytes(folder.filePath(u"wpad.dat"_s), script), somewhere, cancel);
  }
  QTemporaryDir folder;
  std::shared_ptr<const ProxySystem> system = makeProxySystem(4s);
};

TEST_F(RealProxySystem, readsTheEnvironment) {
  for (const auto& [setting, proxy] :
       Cases<const char*, QString>{{"http://10.0.0.1:3128", u"10.0.0.1:3128"_s},
                                   {"http://user:pass=w@10.0.0.1:3128/", u"10.0.0.1:3128"_s},
                                   {"http://proxy.local", u"proxy.local:80"_s},
                                   {"socks5://10.0.0.1:1080", {}},
                                   {"direct://", {}},
                                   {"no address", {}}}) {
    qputenv("http_proxy", setting);
    EXPECT_EQ(system->configuredProxy(somewhere, CancelFlag()), proxy) << setting;
  }
  qputenv("http_proxy", "http://10.0.0.1:3128");
  qputenv("no_proxy", ".parlexo.invalid");
  EXPECT_EQ(system->configuredProxy(somewhere, CancelFlag()), QString());
}

TEST_F(RealProxySystem, usesTheScriptFromTheEnvironment) {
  FakeGateway web(
      httpReply("function FindProxyForURL(url, host) { return 'PROXY ' + host + ':' + url.length; }"));
  qputenv("http_proxy", QByteArray::fromStdString("pac+" + web.base() + "/proxy.pac"));
  DirectCallRunner runner;
  const ProxyAddress address = ProxyDiscovery(somewhere, runner, system).discover();
  EXPECT_EQ(address.host, "www.parlexo.invalid");
  EXPECT_EQ(address.port, somewhere.toString().size());
  EXPECT_EQ(web.lastRequest().find("GET /proxy.pac HTTP/1."), 0u);
}

TEST_F(RealProxySystem, faultyScriptsReturnNothing) {
  const QByteArray deep = QByteArray("(").repeated(400'000) + "1" + QByteArray(")").repeated(400'000);
  for (const QByteArray& script :
       {QByteArray(), QByteArray("syntax error("), QByteArray("var noFunction = 1;"),
        QByteArray("function f() { return f() + 1; } function FindProxyForURL(u, h) { return f(); }"),
        QByteArray("function FindProxyForURL(u, h) { return " + deep + "; }"),
        QByteArray("\0\xff\xfe\x01", 4)}) {
    EXPECT_EQ(scriptAnswer(script), QString()) << script.left(60).constData();
  }
}

TEST_F(RealProxySystem, endlessScriptsEndByTimeoutOrCancel) {
  const CancelFlag cancelled;
  cancelled.raise();
  const Cases<const char*, CancelFlag, std::chrono::seconds> cases = {
      {"for (;;) ;", {}, 8s},
      {"var a = []; for (;;) a.push(new Array(100000).join('x'));", {}, 8s},
      {"function FindProxyForURL(url, host) { for (;;) dnsResolve('x.invalid'); }", {}, 8s},
      {"for (;;) ;", cancelled, 1s},
  };
  for (const auto& [script, cancel, longest] : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(scriptAnswer(script, cancel), QString()) << script;
    EXPECT_LT(std::chrono::steady_clock::now() - start, longest) << script;
  }
}

}  // namespace
}  // namespace parlexo::test
