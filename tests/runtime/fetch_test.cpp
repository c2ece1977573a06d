/*
 * Fetches pages with rt::fetchUrl from a local testenv::HttpServer and checks the result's ok
 * flag, status, body and error text, then turns bodies into text with rt::decodePage. The
 * fixture's server must be listening, and a route set up, before a page can be fetched. fetchUrl
 * blocks its caller but keeps handling events, so timers started beforehand can type into or close
 * a window in mid-wait. The last tests pass a window to the fetch and follow its lifetime while
 * its handler is still running.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "runtime/fetch.h"
#include "runtime/window.h"
#include "support/http_server.h"
#include "support/test_env.h"

namespace {

class FetchTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
  // that is not listening.
  void SetUp() override { ASSERT_TRUE(server.listen()); }
  testenv::HttpServer server;
};

// GB18030 extends GBK and GB2312, so the same bytes serve for the cases labelled with either name.
QByteArray gb(const QString& s) { return QStringEncoder("GB18030").encode(s); }

}  // namespace

TEST_F(FetchTest, OkPageWithBodyAndType) {
  server.serve("/info/award/index.php", "<p>hello</p>", "text/html; charset=utf-8");
  // The route is registered by path alone, yet the request log keeps the query too.
  const auto r = rt::fetchUrl(server.url("/info/award/index.php?mod=a&qihao=20260101"), 5000);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.httpStatus, 200);
  EXPECT_EQ(r.body, "<p>hello</p>");
  EXPECT_EQ(r.contentType, "text/html; charset=utf-8");
  EXPECT_TRUE(r.error.isEmpty());
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests()[0], "/info/award/index.php?mod=a&qihao=20260101");
}

TEST_F(FetchTest, NotFoundIsNoSuccess) {
  const auto r = rt::fetchUrl(server.url("/missing.html"), 5000);
  EXPECT_FALSE(r.ok);
  // The status survives a failed fetch as long as a reply came; a timeout leaves it 0.
  EXPECT_EQ(r.httpStatus, 404);
  EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(FetchTest, RedirectIsFollowed) {
  server.redirect("/old", "/new");
  server.serve("/new", "arrived", "text/plain");
  const auto r = rt::fetchUrl(server.url("/old"), 5000);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.httpStatus, 200);
  EXPECT_EQ(r.body, "arrived");
  // Both hops are logged in order, while the status and body are those of the final page.
  EXPECT_EQ(server.requests(), (QList<QString>{"/old", "/new"}));
}

TEST_F(FetchTest, SlowReplyTimesOut) {
  testenv::HttpServer::Route slow;
  slow.body = "late";
  slow.delayMs = 3000;
  server.route("/slow", slow);
  QElapsedTimer t;
  t.start();
  const auto r = rt::fetchUrl(server.url("/slow"), 300);
  // The bound lies between the 300 ms timeout and the 3000 ms delay, so waiting for the reply
  // would fail it.
  EXPECT_LT(t.elapsed(), 2500);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.httpStatus, 0);
  EXPECT_TRUE(r.body.isEmpty());
  EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(FetchTest, ReplyPastTheSizeLimitFails) {
  server.serve("/big", QByteArray(200000, 'x'));
  const auto big = rt::fetchUrl(server.url("/big"), 5000, nullptr, 100000);
  EXPECT_FALSE(big.ok);
  EXPECT_TRUE(big.body.isEmpty());
  EXPECT_FALSE(big.error.isEmpty());
  // The limit is inclusive: 200000 bytes pass a limit of 200000. Over the limit the body comes
  // back empty, not cut short.
  const auto fits = rt::fetchUrl(server.url("/big"), 5000, nullptr, 200000);
  EXPECT_TRUE(fits.ok);
  EXPECT_EQ(fits.body.size(), 200000);
}

TEST(Fetch, UnreachableServerFails) {
  quint16 port = 0;
  {
    testenv::HttpServer gone;
    ASSERT_TRUE(gone.listen());
    // The port is read while the server lives; the end of this block destroys it, leaving the
    // address without its listener.
    port = gone.port();
  }
  const auto r = rt::fetchUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), 3000);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(FetchTest, InputToTheWaitingWindowIsDropped) {
  testenv::HttpServer::Route slow;
  slow.body = "done";
  slow.delayMs = 400;
  server.route("/slow", slow);
  QWidget window;
  auto* edit = new QLineEdit(&window);
  window.show();
  // Fires 50 ms into a 400 ms reply, so the keys arrive while the fetch is still waiting.
  QTimer::singleShot(50, edit, [edit] { QTest::keyClicks(edit, "abc"); });
  const auto r = rt::fetchUrl(server.url("/slow"), 5000, &window);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(edit->text(), "");
  QTest::keyClicks(edit, "xy");  // input works again afterwards
  EXPECT_EQ(edit->text(), "xy");
}

TEST_F(FetchTest, Gb2312PageIsDecoded) {
  server.serveFile("/gb.html", testenv::fixture("page_gb2312.html"), "text/html");
  // The header names no charset, so the encoding has to be found from the body itself.
  const auto r = rt::fetchUrl(server.url("/gb.html"), 5000);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  const QString page = rt::decodePage(r.body, r.contentType);
  EXPECT_TRUE(page.contains(QStringLiteral("<title>开奖结果</title>")));
  EXPECT_TRUE(page.contains(QStringLiteral("江西11选5 十一运夺金")));
}

TEST(DecodePage, CharsetSources) {
  const QString text = QStringLiteral("十一运夺金 03,05");
  const QByteArray u8 = text.toUtf8();
  const struct {
    const char* what;
    QByteArray body;
    QByteArray type;
  } cases[] = {
      {"header gbk", gb(text), "text/html; charset=GBK"},
      {"header quoted gb2312", gb(text), "text/html; charset=\"gb2312\""},
      {"meta", "<meta charset=\"gb2312\">" + gb(text), "text/html"},
      {"no label, utf-8", u8, "text/html"},
      {"no label, not utf-8", gb(text), ""},
      {"header wins over meta", "<meta charset=gb2312>" + u8, "text/html; charset=utf-8"},
  };
  // Compares only the end because the bodies with a meta tag keep that markup in front of the
  // text.
  for (const auto& c : cases) EXPECT_TRUE(rt::decodePage(c.body, c.type).endsWith(text)) << c.what;
}

// However fast the server sends, no more than about the limit is taken in:
// the reply fails while the page is still arriving.
TEST_F(FetchTest, SizeLimitHoldsWhileThePageArrives) {
  constexpr qint64 limit = 1024 * 1024;
  // With a declared length the size can be known before the body; without one the bytes have to be
  // counted as they come.
  for (const bool declared : {false, true}) {
    testenv::HttpServer huge;
    ASSERT_TRUE(huge.listen());
    testenv::HttpServer::Route r;
    r.streamBytes = 300LL * 1024 * 1024;
    r.declareLength = declared;
    huge.route("/huge", r);
    QElapsedTimer t;
    t.start();
    const auto res = rt::fetchUrl(huge.url("/huge"), 10000, nullptr, limit);
    EXPECT_FALSE(res.ok) << declared;
    EXPECT_TRUE(res.body.isEmpty()) << declared;
    EXPECT_TRUE(res.error.contains("larger")) << res.error.toStdString();
    // What the socket buffers hold on top of the limit, nothing like the page.
    EXPECT_LT(huge.streamed(), 24 * limit) << declared;
    // Half the 10000 ms timeout, so a fetch that merely timed out would not pass.
    EXPECT_LT(t.elapsed(), 5000) << declared;
  }
}

TEST_F(FetchTest, EveryFetchHasTheOnePageLimit) {
  server.serve("/big", QByteArray(rt::kMaxPageBytes + 1, 'x'));
  server.serve("/fits", QByteArray(rt::kMaxPageBytes, 'x'));
  EXPECT_FALSE(rt::fetchUrl(server.url("/big"), 10000).ok);
  // A limit of 0 does not lift the limit: one byte over kMaxPageBytes still fails.
  EXPECT_FALSE(rt::fetchUrl(server.url("/big"), 10000, nullptr, 0).ok);
  const auto fits = rt::fetchUrl(server.url("/fits"), 10000);
  EXPECT_TRUE(fits.ok) << fits.error.toStdString();
  EXPECT_EQ(fits.body.size(), rt::kMaxPageBytes);
}

TEST(Fetch, OnlyWebAddressesAreFetched) {
  // The file really exists, so its fetch cannot fail merely because nothing is there.
  QFile local(testenv::workDir() + "/local.html");
  ASSERT_TRUE(local.open(QIODevice::WriteOnly));
  local.write("<p>local</p>");
  local.close();
  for (const QUrl& url : {QUrl::fromLocalFile(local.fileName()), QUrl("ftp://127.0.0.1/x"),
                          QUrl("data:text/html,<p>x</p>"), QUrl("qrc:/marlin/schema.sql")}) {
    const auto r = rt::fetchUrl(url, 3000);
    EXPECT_FALSE(r.ok) << url.toString().toStdString();
    EXPECT_TRUE(r.body.isEmpty()) << url.toString().toStdString();
    EXPECT_FALSE(r.error.isEmpty());
  }
}

namespace {

// A window whose handler fetches and then goes on using its members, as the
// history and kill-number windows do.
class FetchingWindow : public rt::Window {
 public:
  QUrl url;
  QString seen;
  bool handlerEnded = false;
  // Points to a flag owned by the test, since the window's own members cannot be read once it is
  // destroyed. May stay null.
  bool* endedWhenDestroyed = nullptr;
  ~FetchingWindow() override {
    if (endedWhenDestroyed) *endedWhenDestroyed = handlerEnded;
  }
  void handler() {
    const auto r = rt::fetchUrl(url, 5000, this);
    // Writes to a member after the wait, so the window must still be alive when fetchUrl returns.
    seen = r.cancelled ? QStringLiteral("cancelled") : QString::fromUtf8(r.body);
    handlerEnded = true;
  }
};

}  // namespace

// Closing a window while its handler waits on a page ends the wait; the
// window goes only once the handler is back, never under it.
TEST_F(FetchTest, ClosingTheWaitingWindowEndsTheWaitAndClosesAfterTheHandler) {
  testenv::HttpServer::Route slow;
  slow.body = "late";
  slow.delayMs = 3000;
  server.route("/slow", slow);
  // QPointer turns null when the window is destroyed, which lets the test watch for that without
  // owning the window.
  QPointer<FetchingWindow> w = new FetchingWindow;
  w->url = server.url("/slow");
  w->show();
  bool endedBeforeGone = false;
  w->endedWhenDestroyed = &endedBeforeGone;
  QTimer::singleShot(100, w, [w] { w->close(); });
  QElapsedTimer t;
  t.start();
  // The handler runs from the event loop, as a click would run it.
  QEventLoop outer;
  QTimer::singleShot(0, w, [&] {
    w->handler();
    ASSERT_TRUE(w) << "the window was destroyed under its handler";
    // The close has been asked for but not begun, because the handler is still on the stack.
    EXPECT_TRUE(w->closePending());
    EXPECT_FALSE(w->isClosing());
    outer.quit();
  });
  outer.exec();
  // Closing at 100 ms must end the wait; the page itself would take 3000 ms.
  EXPECT_LT(t.elapsed(), 2000);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->seen, "cancelled");
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 3000));
  // The destructor copied handlerEnded, so true means the handler had finished before the window
  // went.
  EXPECT_TRUE(endedBeforeGone);
}

TEST_F(FetchTest, AWindowClosedAfterItsFetchClosesAtOnce) {
  server.serve("/page", "here");
  auto* w = new FetchingWindow;
  QPointer<FetchingWindow> guard(w);
  w->url = server.url("/page");
  w->show();
  w->handler();
  EXPECT_EQ(w->seen, "here");
  EXPECT_FALSE(w->closePending());
  w->close();
  // With no fetch waiting, close() takes effect within the call; only the destruction comes later,
  // through the event loop.
  EXPECT_TRUE(w->isClosing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 3000));
}
