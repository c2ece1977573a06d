// The online update against result pages served on 127.0.0.1.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

#include "history_fixture.h"
#include "runtime/fetch.h"
#include "runtime/ini.h"
#include "support/http_server.h"

namespace {

using testenv::Draw;

const QString kTip = "提示！";
const QString kDownloadFailed = kTip + "|开奖数据下载失败，没有更新任何数据，请检查网络后在试！";
QString stored(int n) { return kTip + QString("|在线更新完成，共新增了(%1) 条开奖数据。").arg(n); }

// A day's result page as the site lays it out: a header row whose winning
// number cell starts the table, one row per draw with the issue as yymmdd0nn
// on a line of its own and the numbers on the next, the rules link after it.
QByteArray resultPage(const QString& game, const QList<Draw>& draws,
                      const QString& extraRows = {}) {
  const QString rules = game == "2" ? "十一运夺金玩法介绍" : "江西11选5玩法介绍";
  QString html =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\n"
      "<title>开奖结果</title></head><body>\n<table>\n<tr>\n"
      "<td  width=\"25%\" align=\"center\">期号</td>\n"
      "<td  width=\"25%\" align=\"center\">中奖号码</td>\n</tr>\n";
  for (const Draw& d : draws)
    html += "<tr>\n<td align=center>" + d.issue.mid(2, 6) + d.issue.right(3) + "</td>\n" +
            "<td align=\"center\">" + d.numbers.join(' ') + "</td>\n</tr>\n";
  html +=
      extraRows + "</table>\n<p><a href=\"/rules.html\">" + rules + "</a></p>\n</body></html>\n";
  return QStringEncoder("GB18030").encode(html);
}

class OnlineUpdateTest : public WDataTest {
 protected:
  void SetUp() override {
    WDataTest::SetUp();
    ASSERT_TRUE(server.listen());
    ASSERT_EQ(rt::setProfileString("system.ini", "web", "draws", server.url("").toString()), 1);
  }
  QString dayPath(const QString& game, const QString& day) const {
    return QString("/info/award/index.php?mod=kuaicai&loty_name=%1&qihao=%2")
        .arg(game == "2" ? "syy" : "dlc", day);
  }
  testenv::HttpServer server;
};

TEST_F(OnlineUpdateTest, StoresTheNewWellFormedDrawsOfThePickedDay) {
  const auto draws = testenv::syntheticDraws(6, "20140505077");  // 077, 078, then 0506 001..004
  w_data* w = openOn(draws.mid(0, 3));
  ASSERT_EQ(w->st_11->text(), "3");
  const QString malformed =
      "<tr>\n<td align=center>140506005</td>\n<td align=\"center\">01 02 03 04 12</td>\n</tr>\n"
      "<tr>\n<td align=center>140506006</td>\n<td align=\"center\">01 02 03 03 04</td>\n</tr>\n"
      "<tr>\n<td align=center>140506007</td>\n</tr>\n";
  // The page lists a stored draw, the new ones, one of them twice, and malformed rows.
  server.serve(dayPath("1", "20140506"),
               resultPage("1", {draws[2], draws[3], draws[4], draws[5], draws[4]}, malformed));
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();

  EXPECT_EQ(shown(), QStringList{stored(3)});
  EXPECT_EQ(server.requests(), QStringList{dayPath("1", "20140506")});
  EXPECT_EQ(table(), lines(draws));
  EXPECT_EQ(w->st_11->text(), "6");
  EXPECT_EQ(issues(w).last(), draws[5].issue);
  EXPECT_EQ(w->em_3->text(), "2014/05/06");
  EXPECT_EQ(gs_qh, "88888");
  // The cut of the page is cached whole.
  QFile cache("data/zxqh/88888.db");
  ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
  const QByteArray bytes = cache.readAll();
  EXPECT_TRUE(bytes.startsWith("<td  width=\"25%\" align=\"center\">"));
  EXPECT_TRUE(bytes.endsWith("</table>\n<p><a href=\"/rules.html\"\r\n"));

  // The same day again: every draw is stored already.
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList{stored(0)});
  EXPECT_EQ(table().size(), 6);
}

// Opening the window and an update that finds nothing new end every read:
// another program can write to the database right after each.
TEST_F(OnlineUpdateTest, NothingNewLeavesNoTransactionOpen) {
  const auto draws = testenv::syntheticDraws(3, "20140506001");
  w_data* w = openOn(draws);
  EXPECT_EQ(testenv::writeFromSecondConnection(), "") << "after opening";
  server.serve(dayPath("1", "20140506"), resultPage("1", draws));
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList{stored(0)});
  EXPECT_EQ(testenv::writeFromSecondConnection(), "") << "after the update";
  // And once the window is gone.
  delete w;
  EXPECT_EQ(testenv::writeFromSecondConnection(), "") << "after closing";
  EXPECT_EQ(table(), lines(draws));
}

TEST_F(OnlineUpdateTest, ADrawIsNewOnlyWhenItsIssueIsNotStoredAtAll) {
  auto draws = testenv::syntheticDraws(6000, "20130101001", 5);
  w_data* w = openOn(draws);
  Draw oldOne = draws[0];  // far outside the newest 5001
  Draw changed = draws.last();
  changed.numbers = {"11", "10", "09", "08", "07"};  // another first number
  const Draw fresh{"20140506001", {"01", "02", "03", "04", "05"}};
  server.serve(dayPath("1", "20140506"), resultPage("1", {oldOne, changed, fresh}));
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList{stored(1)});
  EXPECT_EQ(table().size(), 6001);
  EXPECT_EQ(table()[5999], draws.last().issue + ' ' + draws.last().numbers.join(' '));
}

TEST_F(OnlineUpdateTest, AFailedDownloadStoresNothingAndNeverReadsAnOlderPage) {
  const auto draws = testenv::syntheticDraws(4, "20140506001");
  w_data* w = openOn(draws.mid(0, 2));
  server.serve(dayPath("1", "20140506"), resultPage("1", draws));
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();
  ASSERT_EQ(shown(), QStringList{stored(2)});
  ASSERT_EQ(sqlca.execute("DELETE FROM ls_datasj WHERE ls_issue > ?", {draws[1].issue}), 0);
  ASSERT_EQ(sqlca.commit(), 0);

  // An error page, then no server at all: the cached page of the day before is not parsed again.
  server.serve(dayPath("1", "20140507"), "<html>gone</html>", "text/html", 404);
  w->dp_1->setValue(QDate(2014, 5, 7));
  w->cb_7->click();
  ASSERT_EQ(rt::setProfileString("system.ini", "web", "draws", "http://127.0.0.1:1"), 1);
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList({kDownloadFailed, kDownloadFailed}));
  EXPECT_EQ(table(), lines(draws.mid(0, 2)));
  EXPECT_TRUE(QFile::exists("data/zxqh/88888.db"));

  // A host that is no web address is never asked.
  ASSERT_EQ(rt::setProfileString("system.ini", "web", "draws", "file:///etc"), 1);
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList{kDownloadFailed});
}

TEST_F(OnlineUpdateTest, GameTwoAsksForItsOwnPageAndCutsAtItsOwnRulesLink) {
  const auto draws = testenv::syntheticDraws(2, "20140822001");
  w_data* w = openOn({}, "2");
  server.serve(dayPath("2", "20140822"), resultPage("1", draws));
  w->dp_1->setValue(QDate(2014, 8, 22));
  w->cb_15->click();
  EXPECT_EQ(shown(), QStringList{stored(0)});  // the other game's page holds no table for it
  server.serve(dayPath("2", "20140822"), resultPage("2", draws));
  w->cb_15->click();
  EXPECT_EQ(shown(), QStringList{stored(2)});
  EXPECT_EQ(table(), lines(draws));
  EXPECT_EQ(w->em_1->text(), "2014-08-22");
  EXPECT_EQ(w->st_11->text(), "2");
}

TEST_F(OnlineUpdateTest, AnEmptyDayKeyFetchesNothing) {
  w_data* w = openOn({});
  w->sle_16->clear();
  w->cb_7->click();
  w->cb_8->click();  // the hidden fetch on its own says why
  EXPECT_EQ(shown(), QStringList{kTip + "|请您选择好要更新的日期后在进行此项操作！"});
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(OnlineUpdateTest, TheDownloadLinkOpensOnlyWebAddresses) {
  const std::pair<QString, QString> cases[] = {
      {"https://draws.example/", "https://draws.example/cqssc/haoma/down/"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/cqssc/haoma/down/"},
      {"file:///etc", ""},
      {"javascript:alert(1)", ""}};
  ASSERT_TRUE(testenv::connectGameDatabase("1"));
  for (const auto& [host, url] : cases) {
    ASSERT_EQ(rt::setProfileString("system.ini", "web", "download", host), 1);
    w_data w;
    EXPECT_EQ(w.shl_1->url().toString(), url) << host;
  }
}

}  // namespace

// Closing the window while the day page downloads ends the download; the
// handler ends without a message and the window goes after it, never under it.
TEST_F(OnlineUpdateTest, ClosingTheWindowDuringTheDownloadEndsItAndStoresNothing) {
  const auto draws = testenv::syntheticDraws(4, "20140506001");
  QPointer<w_data> w = openOn(draws.mid(0, 2));
  testenv::HttpServer::Route slow;
  slow.body = resultPage("1", draws);
  slow.delayMs = 4000;
  server.route(dayPath("1", "20140506"), slow);
  w->dp_1->setValue(QDate(2014, 5, 6));
  QTimer::singleShot(150, w, [w] { w->close(); });
  QElapsedTimer t;
  t.start();
  QEventLoop outer;  // the click comes from the event loop, as a user's would
  bool aliveAfterHandler = false;
  QTimer::singleShot(0, w, [&] {
    w->cb_7->click();
    aliveAfterHandler = !w.isNull();
    outer.quit();
  });
  outer.exec();
  EXPECT_TRUE(aliveAfterHandler);
  EXPECT_LT(t.elapsed(), 3000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 3000));
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(table(), lines(draws.mid(0, 2)));
}

// A day page past the one page limit is refused as any failed download is.
TEST_F(OnlineUpdateTest, APagePastTheSizeLimitIsAFailedDownload) {
  const auto draws = testenv::syntheticDraws(2, "20140506001");
  w_data* w = openOn({});
  testenv::HttpServer::Route huge;
  huge.streamBytes = 64LL * 1024 * 1024;
  server.route(dayPath("1", "20140506"), huge);
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();
  EXPECT_EQ(shown(), QStringList{kDownloadFailed});
  EXPECT_LT(server.streamed(), 8 * rt::kMaxPageBytes);
  EXPECT_TRUE(table().isEmpty());
}
