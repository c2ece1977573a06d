/*
 * Checks how conditions are replayed against stored draws and how the outcome is counted, shown
 * and exported. Nine fixed draws go through verifyHistory() or verifyNewest(), which return one
 * row per draw with results, verdict and gap; such rows are written to a grid and from there to a
 * workbook. The statistics tests start from verdict lists instead and follow them through totals,
 * runs of misses and money into the statistics grid. Prize texts, headings and file names are
 * checked beside them.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QFile>

#include "filter/direct_two/direct_two.h"
#include "filter/direct_two/w_zx.h"
#include "filter/grid_objects.h"
#include "filter/verification.h"
#include "support/sheet_reader.h"
#include "support/test_env.h"

using namespace filter;

namespace {

SaveDialog directTwoVerificationExport(bool front, bool back, const QString& issue) {
  return verificationExportDialog(*w_zx::windowSpec().verificationExport, front, back, issue);
}

Condition cond(const char* pattern, const char* letters, const char* comparison, const char* digits,
               const char* position = "前二") {
  return {QString::fromUtf8(pattern), QString::fromUtf8(letters),  QString::fromUtf8(comparison),
          QString::fromUtf8(digits),  QString::fromUtf8(position), std::nullopt};
}

// Group A category A holds for the front pair 06,05 and not for 05,06.
const Condition kFrontA = cond("1****", "A**", "=", "1");
// A count of matches is at least 0, so kAlways holds for each draw; kNever asks one category in
// one group for more than 9 matches, which it cannot reach.
const Condition kAlways = cond("12345", "LMN", ">=", "0");
const Condition kNever = cond("1****", "A**", ">", "9");

// Nine draws: miss, miss, hit, miss, hit, hit, miss, miss, miss under kFrontA.
QList<Draw> fixtureDraws() {
  // Swapping the front pair turns a hit into a miss, while the last three numbers stay the same,
  // so a condition on the back pair gives one result throughout. The issue has room for one digit,
  // hence nine draws at most.
  const char* pattern = "MMHMHHMMM";
  QList<Draw> d;
  for (int i = 0; i < 9; ++i) {
    const bool hit = pattern[i] == 'H';
    d.push_back({QStringLiteral("2024010100%1").arg(i + 1),
                 {hit ? "06" : "05", hit ? "05" : "06", "01", "03", "04"}});
  }
  return d;
}

QStringList column(const QList<VerifyRow>& rows,
                   const std::function<rt::Cell(const VerifyRow&)>& f) {
  QStringList out;
  for (const VerifyRow& r : rows) {
    // Null gets a text of its own so that it cannot be mistaken for an empty cell.
    const rt::Cell c = f(r);
    out << (c ? *c : QStringLiteral("<null>"));
  }
  return out;
}
QStringList split(const char* s) { return QString::fromUtf8(s).split(u' '); }

}  // namespace

// In the results 0 means that the condition holds and 1 that it fails; a condition not given
// leaves null. The gap counts misses in a row, and a hit shows 1 here: M M H M gives 1 2 1 1. Only
// the first five conditions decide, so kNever in places six and seven changes no verdict. An
// unknown position fails on each draw, and the gaps run from 1 to 9.
TEST(Verification, HistoryRowsHitsAndGaps) {
  const QList<Draw> draws = fixtureDraws();
  struct Case {
    const char* what;
    QList<Condition> conditions;
    const char* a1;
    const char* a3;
    const char* a4;
    const char* verdicts;
    const char* gaps;
  } cases[] = {
      {"one condition",
       {kFrontA},
       "1 1 0 1 0 0 1 1 1",
       "<null> <null> <null> <null> <null> <null> <null> <null> <null>",
       "<null> <null> <null> <null> <null> <null> <null> <null> <null>",
       "错 错 中 错 中 中 错 错 错",
       "1 2 1 1 1 1 1 2 3"},
      {"three conditions, back pair",
       {kFrontA, kAlways, cond("1****", "A**", "=", "0", "后二")},
       "1 1 0 1 0 0 1 1 1",
       "0 0 0 0 0 0 0 0 0",
       "<null> <null> <null> <null> <null> <null> <null> <null> <null>",
       "错 错 中 错 中 中 错 错 错",
       "1 2 1 1 1 1 1 2 3"},
      {"only five decide",
       {kFrontA, kAlways, kAlways, kAlways, kAlways, kNever, kNever},
       "1 1 0 1 0 0 1 1 1",
       "0 0 0 0 0 0 0 0 0",
       "0 0 0 0 0 0 0 0 0",
       "错 错 中 错 中 中 错 错 错",
       "1 2 1 1 1 1 1 2 3"},
      {"unknown position: empty key",
       {cond("1****", "A**", "=", "1", "个位")},
       "1 1 1 1 1 1 1 1 1",
       "<null> <null> <null> <null> <null> <null> <null> <null> <null>",
       "<null> <null> <null> <null> <null> <null> <null> <null> <null>",
       "错 错 错 错 错 错 错 错 错",
       "1 2 3 4 5 6 7 8 9"},
  };
  for (const Case& c : cases) {
    const Verification v = verifyHistory(draws, c.conditions, directTwoRules());
    ASSERT_TRUE(v.notice.isEmpty()) << c.what;
    ASSERT_EQ(v.rows.size(), 9) << c.what;
    EXPECT_EQ(v.rows[4].issue, "20240101005") << c.what;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.results[0]; }), split(c.a1)) << c.what;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.results[2]; }), split(c.a3)) << c.what;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.results[3]; }), split(c.a4)) << c.what;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.verdict; }), split(c.verdicts)) << c.what;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.gap; }), split(c.gaps)) << c.what;
  }
  EXPECT_EQ(verifyHistory(draws, {}, directTwoRules()).notice, "您还没有设定任何旗鱼的条件！");
  EXPECT_TRUE(verifyHistory({}, {kFrontA}, directTwoRules()).rows.isEmpty());
}

TEST(Verification, NewestDrawsOnly) {
  // One row more than the period is judged, counted back from the newest draw: "3" judges four
  // rows, " 8 " all nine, and an empty text counts as 0 and judges the last row alone. Earlier
  // rows keep their issue but have null verdicts and gaps. Unlike in verifyHistory(), a hit shows
  // the gap 0, so "3" gives 0 1 2 3.
  const QList<Draw> draws = fixtureDraws();
  struct Case {
    const char* period;
    const char* verdicts;
    const char* gaps;
  } cases[] = {
      {"3", "<null> <null> <null> <null> <null> 中 错 错 错",
       "<null> <null> <null> <null> <null> 0 1 2 3"},
      {" 8 ", "错 错 中 错 中 中 错 错 错", "1 2 0 1 0 0 1 2 3"},
      {"", "<null> <null> <null> <null> <null> <null> <null> <null> 错",
       "<null> <null> <null> <null> <null> <null> <null> <null> 1"},
  };
  for (const Case& c : cases) {
    const Verification v = verifyNewest(draws, c.period, {kFrontA}, directTwoRules());
    ASSERT_EQ(v.rows.size(), 9) << c.period;
    EXPECT_EQ(v.rows[0].issue, "20240101001") << c.period;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.verdict; }), split(c.verdicts)) << c.period;
    EXPECT_EQ(column(v.rows, [](auto& r) { return r.gap; }), split(c.gaps)) << c.period;
  }
  EXPECT_EQ(verifyNewest(draws, "3", {kFrontA}, directTwoRules()).rows[4].results[0], std::nullopt);
  const QString tooFew = "数据库中并没有这么多期数据可供验证";
  // Period 9 would need ten rows and there are nine. The amount of data is checked before the
  // conditions: "20" without conditions reports missing data, "5" without conditions reports the
  // missing conditions.
  EXPECT_EQ(verifyNewest(draws, "9", {kFrontA}, directTwoRules()).notice, tooFew);
  EXPECT_EQ(verifyNewest(draws, "20", {}, directTwoRules()).notice, tooFew);
  EXPECT_EQ(verifyNewest(draws, "5", {}, directTwoRules()).notice, "您还没有设定任何旗鱼的条件！");
  EXPECT_EQ(verifyNewest({}, "", {kFrontA}, directTwoRules()).notice, tooFew);
}

TEST(Verification, GridRoundTrip) {
  rt::Grid history(dw_datasj7().columns);
  for (const Draw& d : fixtureDraws()) {
    // insertRow(0) appends and returns the number of the new row, so the draws keep their order
    // and draws[2] is the first hit. The five numbers go to columns 2 to 6.
    const int r = history.insertRow(0);
    history.setItem(r, "ls_issue", d.issue);
    for (int k = 0; k < 5; ++k) history.setItem(r, k + 2, d.numbers[k]);
  }
  const QList<Draw> draws = draws::readDraws(history);
  ASSERT_EQ(draws.size(), 9);
  EXPECT_EQ(draws[2].numbers[0], "06");

  rt::Grid dw_11(dw_yz111().columns);
  dw_11.insertRow(0);  // an old row goes
  const Verification v = verifyNewest(draws, "3", {kFrontA, kAlways}, directTwoRules());
  writeVerification(dw_11, v.rows);
  ASSERT_EQ(dw_11.rowCount(), 9);
  // Row 1 lies before the period and stays null; row 6 is the first one judged. Its ls_a3 is null
  // because only two conditions were given.
  EXPECT_EQ(dw_11.item(1, "ls_a1"), std::nullopt);
  EXPECT_EQ(dw_11.text(6, "ls_issue"), "20240101006");
  EXPECT_EQ(dw_11.text(6, "ls_a1"), "0");
  EXPECT_EQ(dw_11.text(6, "ls_a2"), "0");
  EXPECT_EQ(dw_11.item(6, "ls_a3"), std::nullopt);
  EXPECT_EQ(dw_11.column("ls_a6").mid(5), (QStringList{"中", "错", "错", "错"}));
  EXPECT_EQ(dw_11.column("ls_b3").mid(5), (QStringList{"0", "1", "2", "3"}));
}

TEST(Verification, WorkbookHoldsTheRows) {
  rt::Grid dw_11(dw_yz111().columns);
  writeVerification(dw_11,
                    verifyHistory(fixtureDraws(), {kFrontA, kAlways}, directTwoRules()).rows);
  ASSERT_TRUE(exportVerification(dw_11, "v.xlsx"));
  const QList<QStringList> rows = sheet::sheetRows("v.xlsx");
  ASSERT_EQ(rows.size(), 9);
  // The sheet has no heading row. Columns D to F are absent because conditions three to five were
  // not given, yet the verdict keeps column G and the gap column H.
  EXPECT_EQ(rows[0], (QStringList{"A=20240101001", "B=1", "C=0", "G=错", "H=1"}));
  EXPECT_EQ(rows[2], (QStringList{"A=20240101003", "B=0", "C=0", "G=中", "H=1"}));
  EXPECT_EQ(rows[8], (QStringList{"A=20240101009", "B=1", "C=0", "G=错", "H=3"}));
  EXPECT_FALSE(exportVerification(dw_11, testenv::workDir() + "/no/such/dir/v.xlsx"));

  const SaveDialog front = directTwoVerificationExport(true, false, "20140506023");
  EXPECT_EQ(front.title, "旗鱼多时时彩验证条件");
  EXPECT_EQ(front.name, "[20140506023期], 时时彩前二直选验证条件");
  EXPECT_EQ(directTwoVerificationExport(false, true, "x").name, "[x期], 时时彩后二组选验证条件");
  EXPECT_EQ(directTwoVerificationExport(false, false, "x").name, "");
}

namespace {
QStringList statRows(const Statistics& s) {
  QStringList out;
  for (const StatRow& r : s.rows())
    out << r.label + u'|' + (r.value ? *r.value : QStringLiteral("<null>"));
  return out;
}
QStringList verdicts(const char* pattern) {
  QStringList v;
  // Any character other than H and M, such as the dots used below, gives an empty verdict.
  for (const char* p = pattern; *p; ++p)
    v << (*p == 'H' ? QStringLiteral("中") : *p == 'M' ? QStringLiteral("错") : QString());
  return v;
}
}  // namespace

TEST(Statistics, RowsAndMoney) {
  // Worked example: 6 periods x 10 bets x 2 = 120 staked, 2 hits x 19 = 38 won, 38 - 120 = -82. A
  // run of misses counts once a hit ends it: MM and M give the gaps 2 and 1, and the open M at the
  // end is left out, so four misses alone show a longest gap of 0. Empty verdicts neither count
  // nor break a run: M..MH is a gap of 2. With 0 bets the three money rows are missing.
  struct Case {
    const char* what;
    QStringList verdicts;
    qint64 bets;
    qint64 prize;
    QStringList rows;
  } cases[] = {
      {"worked example",
       verdicts("MMHMHM"),
       10,
       19,
       {"总统计期数|6 期", "中出期数|2 期", "不中期数|4 期", "总投入金额|120 元", "中奖金额|38 元",
        "赢余|-82 元", "|<null>", "最大间隔|2", "间隔 1|1 次", "间隔 2|1 次"}},
      {"only hits",
       verdicts("HHH"),
       1,
       0,
       {"总统计期数|3 期", "中出期数|3 期", "不中期数|0 期", "总投入金额|6 元", "中奖金额|0 元",
        "赢余|-6 元", "|<null>", "最大间隔|0"}},
      {"only misses, no bets",
       verdicts("MMMM"),
       0,
       19,
       {"总统计期数|4 期", "中出期数|0 期", "不中期数|4 期", "|<null>", "最大间隔|0"}},
      {"empty verdicts count nowhere",
       verdicts("M..MH.MH"),
       0,
       0,
       {"总统计期数|5 期", "中出期数|2 期", "不中期数|3 期", "|<null>", "最大间隔|2", "间隔 1|1 次",
        "间隔 2|1 次"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(statRows(verificationStatistics(c.verdicts, c.bets, c.prize)), c.rows) << c.what;
}

TEST(Statistics, WithoutAPrizeTheWinningsStandWithoutValue) {
  // The stake, 4 periods x 4 bets x 2 = 32, does not depend on the prize and stays; winnings and
  // net become null, so an unknown prize is not shown as 0.
  Statistics s = verificationStatistics(verdicts("MHMM"), 4, 0);
  s.prizeKnown = false;
  EXPECT_EQ(statRows(s), (QStringList{"总统计期数|4 期", "中出期数|1 期", "不中期数|3 期",
                                      "总投入金额|32 元", "中奖金额|<null>", "赢余|<null>",
                                      "|<null>", "最大间隔|1", "间隔 1|1 次"}));
  // No bets: no money rows at all, known prize or not.
  s = verificationStatistics(verdicts("MH"), 0, 0);
  s.prizeKnown = false;
  EXPECT_EQ(statRows(s).size(), 6);
}

TEST(Statistics, LongRunsAndWideMoney) {
  // 1500 misses, a hit, 3 misses, a hit, then an open run.
  QStringList v = verdicts(QByteArray(1500, 'M').append("HMMMHMM").constData());
  const Statistics s = verificationStatistics(v, 0, 0);
  EXPECT_EQ(s.longestGap, 1500);
  EXPECT_EQ(s.runs, (std::map<qint32, qint32>{{3, 1}, {1500, 1}}));
  // mid(4) skips the three totals and the separator row; the gap rows follow in rising order of
  // length.
  EXPECT_EQ(statRows(s).mid(4), (QStringList{"最大间隔|1500", "间隔 3|1 次", "间隔 1500|1 次"}));

  // 15000 periods x 100000 bets x 2 overflows 32 bits.
  const Statistics wide =
      verificationStatistics(QStringList(15000, QStringLiteral("中")), 100000, 5000000000);
  // The largest signed 32-bit value is 2147483647. The net is 15000 x 5000000000 - 3000000000 =
  // 74997000000000.
  EXPECT_EQ(wide.stake, 3000000000);
  EXPECT_EQ(wide.prize, 75000000000000);
  EXPECT_EQ(wide.rows()[3].value, QStringLiteral("3000000000 元"));
  EXPECT_EQ(wide.rows()[5].value, QStringLiteral("74997000000000 元"));
}

// Totals past 64 bits are shown as they are, neither wrapped nor negative.
TEST(Statistics, MoneyPast64BitsShowsTheTrueValue) {
  const qint64 top = std::numeric_limits<qint64>::max();  // 9223372036854775807
  const Statistics s = verificationStatistics(verdicts("HHM"), top, top - 7);
  const QStringList rows = statRows(s);
  EXPECT_EQ(rows[3], "总投入金额|55340232221128654842 元");  // 3 x top x 2
  EXPECT_EQ(rows[4], "中奖金额|18446744073709551600 元");    // 2 x (top - 7)
  EXPECT_EQ(rows[5], "赢余|-36893488147419103242 元");
  // The smallest value has no positive counterpart in its type, so it cannot be formatted by
  // negating it first.
  EXPECT_EQ(moneyText(std::numeric_limits<Money>::min()),
            "-170141183460469231731687303715884105728");
  EXPECT_EQ(moneyText(0), "0");
  EXPECT_EQ(moneyText(-5), "-5");
  EXPECT_EQ(prizePerHit("9223372036854775807"), top);
}

TEST(Statistics, PrizeHeadingAndGrid) {
  struct {
    const char* text;
    qint64 value;
  } prizes[] = {{"19", 19},
                {" 19 ", 19},
                {"", 0},
                {"abc", 0},
                {"19.9", 19},
                {"-5", -5},
                {"99999999999999999999999", 0}};
  // Blanks are trimmed and decimals cut off, 19.9 to 19. Text that is no number and values past 64
  // bits give 0, while a negative value passes through.
  for (const auto& p : prizes) EXPECT_EQ(prizePerHit(p.text), p.value) << p.text;

  // The blanks between the parts stay even when a part is empty: no mode leaves two at the end, no
  // pair leaves three at the start.
  EXPECT_EQ(statisticsHeading(true, false, 45, "数据A", "前二统计", "后二统计"),
            "前二统计   注数45  数据A");
  EXPECT_EQ(statisticsHeading(false, true, 0, "", "前二统计", "后二统计"), "后二统计   注数0  ");
  EXPECT_EQ(statisticsHeading(false, false, 3, "数据B", "前二统计", "后二统计"), "   注数3  数据B");

  rt::Grid dw_15(dw_yz222().columns);
  dw_15.insertRow(0);
  writeStatistics(dw_15, verificationStatistics(verdicts("MH"), 0, 0).rows());
  // The old row is replaced, so MH gives six rows. Row 4 is the separator, with an empty label and
  // a null value.
  EXPECT_EQ(dw_15.column("ls_issue"),
            (QStringList{"总统计期数", "中出期数", "不中期数", "", "最大间隔", "间隔 1"}));
  EXPECT_EQ(dw_15.item(4, "ls_a1"), std::nullopt);
  EXPECT_EQ(dw_15.text(6, "ls_a1"), "1 次");
  EXPECT_EQ(dw_15.item(1, "ls_a2"), std::nullopt);
}
