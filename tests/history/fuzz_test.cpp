// Malformed input to both imports and to the page parser: no crash, nothing
// stored in part, and a clear message.
#include <QStringEncoder>

#include <random>

#include "history/draws.h"
#include "history_fixture.h"
#include "runtime/ini.h"
#include "support/http_server.h"

namespace {

const QString kImportError = "错误！|数据导入出错，请检查要导入的数据是否符合条件。";

// Gives the bytes of text in the Chinese encoding, so the same characters can be tried both this
// way and as UTF-8.
QByteArray gb(const QString& s) { return QStringEncoder("GB18030").encode(s); }

// One malformed file. The files are all written under the same name, so `what` is what tells the
// cases apart in a failure message.
struct Bad {
  const char* what;
  QByteArray file;
};

// Each file holds one good line before its bad one, so a partial save would show.
const QList<Bad>& sixColumnFiles() {
  // The binary entry passes its length of 10 because it starts with a zero byte; without the
  // length the array would end there and repeat the empty case.
  static const QList<Bad> files = {
      {"empty file", ""},
      {"short line", "20140601001\t01\t02\t03\t04\t05\r\n20140601002\t01\t02\r\n"},
      {"long line", "20140601001\t01\t02\t03\t04\t05\r\n20140601002\t01\t02\t03\t04\t05\t06\r\n"},
      {"non-digits", "20140601001\t01\t02\t03\t04\t05\r\n2014060100x\t01\t02\t03\t04\t05\r\n"},
      {"no tabs", "20140601001\t01\t02\t03\t04\t05\r\n20140601002 01 02 03 04 05\r\n"},
      {"GB18030 text", "20140601001\t01\t02\t03\t04\t05\r\n" + gb("期号\t一\t二\t三\t四\t五\r\n")},
      {"UTF-8 text",
       "20140601001\t01\t02\t03\t04\t05\r\n" + QString("期号\t一\t二\t三\t四\t五\n").toUtf8()},
      {"issue too long",
       "20140601001\t01\t02\t03\t04\t05\r\n201406010020000\t01\t02\t03\t04\t05\r\n"},
      {"binary", QByteArray("\x00\xff\xfe\t\x01\x02\r\n\x80\x81", 10)},
  };
  return files;
}

// One window takes all the files in turn, so a row left behind by one case would also fail those
// after it.
TEST_F(WDataTest, MalformedSixColumnFilesStoreNothingAndSaySo) {
  w_data* w = openOn(testenv::syntheticDraws(2, "20140506001"));
  const QStringList before = table();
  for (const Bad& b : sixColumnFiles()) {
    dialogs->chooseFile(writeFile("bad.txt", b.file));
    w->cb_3->click();
    // shown() empties the list of boxes, so the one box expected here belongs to this file alone.
    const QStringList boxes = shown();
    ASSERT_EQ(boxes.size(), 1) << b.what;
    EXPECT_TRUE(boxes[0].startsWith(kImportError)) << b.what << ": " << boxes[0];
    EXPECT_EQ(table(), before) << b.what;
    // The grid is checked besides the table, as it could show refused rows that were never stored.
    EXPECT_EQ(w->dw_1->rowCount(), 2) << b.what;
  }
  EXPECT_EQ(mainRuns, 0);
}

TEST_F(WDataTest, MalformedTwoColumnFilesStoreNothingAndSaySo) {
  const std::pair<Bad, QString> cases[] = {
      {{"empty file", ""}, kImportError},
      {{"non-digit issue", "20140601-001\t12345\n2014060a-002\t12345\n"}, kImportError},
      {{"missing tab", "20140601-001\t12345\n20140601-002 12345\n"}, kImportError},
      {{"empty draw", "20140601-001\t12345\n20140601-002\t   \n"}, kImportError},
      {{"GB18030 text", "20140601-001\t12345\n" + gb("期号\t号码\n")}, kImportError},
      {{"UTF-8 text", "20140601-001\t12345\n" + QString("期号\t号码\n").toUtf8()}, kImportError},
      {{"binary", QByteArray("\x00\xff\t\x01\n\x80", 6)}, kImportError},
      // Older than the newest stored draw, but no issue the table takes.
      {{"short old issue", "2014\t12345\n"}, kImportError},
  };
  w_data* w = openOn(testenv::syntheticDraws(2, "20140506001"));
  w->ddlb_6->setText("100");
  // The signal is emitted by hand so that the window's handling of a choice runs before the
  // import; `before` is read only after that.
  emit w->ddlb_6->selectionChanged(1);
  const QStringList before = table();
  for (const auto& [b, message] : cases) {
    dialogs->chooseFile(writeFile("bad.txt", b.file));
    w->cb_16->click();
    const QStringList boxes = shown();
    ASSERT_EQ(boxes.size(), 1) << b.what;
    EXPECT_TRUE(boxes[0].startsWith(message)) << b.what << ": " << boxes[0];
    EXPECT_EQ(table(), before) << b.what;
  }
}

// Random lines of the lengths the parser looks at, with '>' and Chinese text
// among them: whatever it accepts is a well-formed draw.
TEST(DayPageFuzz, RandomLinesYieldOnlyWellFormedDraws) {
  // A fixed seed yields the same pages on every run, so a failure can be repeated.
  std::mt19937 rng(11);
  const QString alphabet = QStringLiteral("0123456789>< /\"=tdalignr期号码\t");
  int accepted = 0;
  for (int page = 0; page < 300; ++page) {
    QString text;
    // From 0 to 39 lines, so a page with no text at all can come up too.
    const int nLines = int(rng() % 40);
    for (int l = 0; l < nLines; ++l) {
      // 28 plus 0 to 18 gives lengths from 28 to 46.
      const int len = 28 + int(rng() % 19);
      for (int c = 0; c < len; ++c) text += alphabet[int(rng() % alphabet.size())];
      // Each of the three line endings comes up about a third of the time.
      text += (rng() % 3 == 0) ? "\r\n" : (rng() % 2 ? "\n" : "\r");
    }
    for (const history::ScratchRow& row : history::parseDayPage(text)) {
      const auto d = history::fetchedDraw(row);
      if (!d) continue;
      ++accepted;
      // Eleven digits are the full stored form: a page's 140506001 becomes 20140506001.
      ASSERT_EQ(d->issue.size(), 11);
      ASSERT_EQ(d->numbers.size(), 5);
    }
  }
  // Random text almost never spells a valid draw; a well-formed one is still taken.
  EXPECT_LT(accepted, 5);
  // Without this page, a parser that refused everything would pass the loop above.
  const auto rows = history::parseDayPage(
      "<td align=center>140506001</td>\n"
      "<td align=\"center\">01 02 03 04 05</td>\n");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(history::fetchedDraw(rows[0]).has_value());
}

TEST_F(WDataTest, AGarbledResultPageStoresNothing) {
  testenv::HttpServer server;
  ASSERT_TRUE(server.listen());
  // The address must point at the local server before the update is clicked.
  ASSERT_EQ(rt::setProfileString("system.ini", "web", "draws", server.url("").toString()), 1);
  // The header cell and the rules link frame the table the window cuts out. Between them each row
  // fails differently: a letter in the issue, Chinese characters as long as five real numbers
  // (14), and 99, which is above the highest number, 11.
  const QString page =
      "<td  width=\"25%\" align=\"center\">中奖号码</td>\n"
      "<td align=center>14050600x</td>\n<td align=\"center\">01 02 03 04 05</td>\n"
      "<td align=center>140506002</td>\n<td align=\"center\">一二三四五六七八九十一二三四</td>\n"
      "<td align=center>140506003</td>\n<td align=\"center\">01 02 03 04 99</td>\n"
      ">江西11选5玩法介绍</a>";
  server.serve("/info/award/index.php?mod=kuaicai&loty_name=dlc&qihao=20140506", gb(page),
               "text/html; charset=gbk");
  // The stored draws are of the day before, so none of the page's issues is refused merely as a
  // duplicate.
  w_data* w = openOn(testenv::syntheticDraws(2, "20140505001"));
  w->dp_1->setValue(QDate(2014, 5, 6));
  w->cb_7->click();
  // Unlike a malformed import file, a page whose rows are all refused still ends as a completed
  // update, with a count of 0.
  EXPECT_EQ(shown(), QStringList{"提示！|在线更新完成，共新增了(0) 条开奖数据。"});
  EXPECT_EQ(table().size(), 2);
}

}  // namespace
