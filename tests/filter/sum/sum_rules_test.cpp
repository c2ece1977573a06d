/*
 * Checks the sum filter's rules on plain values, with no window or database. Lists of two-digit
 * sums and hand-built draws go through sumRules, whose argument picks the sum type: 1 front two, 2
 * back two, 3 front three, 4 back three, 0 none. Those rules turn a draw or a list entry into the
 * text that is classified, and both the filter run and the verification take them as a parameter.
 * Further tests turn sums back into ordered numbers and name the target of the hand-off. The tests
 * share constant conditions and draws, so they do not depend on their order.
 */
#include <gtest/gtest.h>

#include "classify/classify.h"
#include "filter/filter_run.h"
#include "filter/sum/sum_expand.h"
#include "filter/sum/sum_rules.h"
#include "filter/verification.h"

using namespace filter;
using namespace filter::sum;

namespace {

// Comparison and digits are taken as cells because a missing value and an empty one behave
// differently: an empty digit field reads as 0, while a missing one makes the condition
// unmeetable. The default position is the one under which a draw is tested by its sum.
Condition cond(const char* pattern, const char* letters, rt::Cell comparison, rt::Cell digits,
               const char* position = "和值") {
  return {QString::fromUtf8(pattern),
          QString::fromUtf8(letters),
          comparison,
          digits,
          QString::fromUtf8(position),
          std::nullopt};
}

// Both ends are included, and values below ten get a leading zero (3 becomes "03") because entries
// are compared as text.
QStringList sumList(int first, int last) {
  QStringList s;
  for (int v = first; v <= last; ++v) s << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
  return s;
}

// Numbers must be separated by exactly one blank, since a double blank would yield an empty
// number. At most five are kept.
Draw draw(const char* issue, const char* numbers) {
  Draw d;
  d.issue = QString::fromLatin1(issue);
  const QStringList n = QString::fromLatin1(numbers).split(u' ');
  d.numbers = n.mid(0, 5);
  return d;
}

// Index 0 to 4 picks the result of that condition, 5 the verdict and anything else the gap. A
// missing cell shows as "<null>", so it cannot pass for an empty text.
QStringList column(const QList<VerifyRow>& rows, int which) {
  QStringList out;
  for (const VerifyRow& r : rows) {
    const rt::Cell& c = which < 5 ? r.results[size_t(which)] : which == 5 ? r.verdict : r.gap;
    out << c.value_or(QStringLiteral("<null>"));
  }
  return out;
}

// Group A category A holds the sums 03, 16, 18 and 21 only.
const Condition kCategoryA = cond("1****", "A**", ">", "0");

}  // namespace

// An empty number counts 0, but a null one leaves the draw without a sum if the type adds it. Two
// digits are a minimum width: 11 + 11 + 99999 gives "100021". A position other than 和值 gives an
// empty draw key, while the item key stays the entry itself, blanks included.
TEST(SumRules, ADrawStandsForItsSum) {
  const struct {
    std::array<QString, 5> numbers;
    int type;
    QString text;
  } cases[] = {
      {{"03", "07", "01", "11", "05"}, 1, "10"},
      {{"03", "07", "01", "11", "05"}, 2, "16"},
      {{"03", "07", "01", "11", "05"}, 3, "11"},
      {{"03", "07", "01", "11", "05"}, 4, "17"},
      {{"01", "02", "03", "04", "05"}, 1, "03"},
      {{"04", "05", "03", "04", "05"}, 1, "09"},
      {{"09", "10", "11", "04", "05"}, 3, "30"},
      {{"xx", "", "03", "04", "05"}, 1, "00"},     // no number counts 0
      {{" 1", "02 ", "+3", "04", "05"}, 3, "06"},  // read as the program reads numbers
      {{"11", "11", "99999", "04", "05"}, 3, "100021"},
      {{"01", "02", "03", "04", "05"}, 0, "00"},       // no sum type
      {{"01", QString(), "03", "04", "05"}, 1, ""},    // a number without value
      {{"01", QString(), "03", "04", "05"}, 2, "09"},  // ... not added here
  };
  for (const auto& c : cases) {
    Draw d;
    d.numbers = QStringList(c.numbers.begin(), c.numbers.end());
    EXPECT_EQ(sumRules(c.type).drawKey(d, "和值"), c.text)
        << c.numbers[0].toStdString() << " " << c.type;
    EXPECT_EQ(sumRules(c.type).drawKey(d, "前二"), "");
    EXPECT_EQ(sumRules(c.type).itemKey(" 07", "前二"), " 07");
  }
}

TEST(SumRules, FilterRunOverTheSumsOfFrontThree) {
  const FilterRun r = runFilter(sumList(3, 30), {kCategoryA}, sumRules(3), ResultLayout::Blanks);
  ASSERT_TRUE(r.kept);
  EXPECT_EQ(*r.kept, (QStringList{"03", "16", "18", "21"}));
  EXPECT_EQ(r.text, "03 16 18 21 ");
  EXPECT_EQ(r.notices, QStringList{"旗鱼过后的结果还有4注"});
}

// The expected lists come from sums 03 to 21. Category A holds four of these 19, so "< 1" keeps
// the other 15. A condition that cannot be evaluated rejects each sum; it is not skipped.
TEST(SumRules, FilterRunCases) {
  const QStringList two = sumList(3, 21);
  struct Case {
    const char* what;
    QStringList sums;
    QList<Condition> conditions;
    QStringList kept;
  } cases[] = {
      {"two conditions under back two",
       two,
       {cond("12***", "B**", ">", "0"), cond("4****", "ABC", "<", "1")},
       {"04", "07", "12"}},
      {"a position other than 和值 tests the entry itself",
       two,
       {cond("1****", "A**", ">", "0", "前二")},
       {"03", "16", "18", "21"}},
      {"an entry with blanks is classified and kept trimmed", {" 16 ", "17"}, {kCategoryA}, {"16"}},
      {"a sum listed twice survives twice", {"18", "04", "18"}, {kCategoryA}, {"18", "18"}},
      {"an empty digit field reads as 0",
       two,
       {cond("1****", "A**", ">", "")},
       {"03", "16", "18", "21"}},
      {"blanks around the digit are ignored",
       two,
       {cond("1****", "A**", "<", " 1 ")},
       {"04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "17", "19", "20"}},
      {"no operator: met by nothing", two, {cond("1****", "A**", std::nullopt, "0")}, {}},
      {"no digit field: met by nothing", two, {cond("1****", "A**", "<", std::nullopt)}, {}},
      {"an operator outside the six", two, {cond("1****", "A**", "==", "0")}, {}},
      // "=" reads the field as one number: 10, which no single flag reaches
      // (under the any-digit rule "10" would take the counts 1 and 0).
      {"= compares with the whole number", two, {cond("1****", "A**", "=", "10")}, {}},
      {"= with one digit", two, {cond("1****", "A**", "=", "1")}, {"03", "16", "18", "21"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filterItems(c.sums, c.conditions, sumRules(2)), c.kept) << c.what;

  // Nothing kept: the zero notice.
  const FilterRun none =
      runFilter(two, {cond("1****", "A**", "=", "10")}, sumRules(2), ResultLayout::Blanks);
  // With no survivor, kept is unset and the notice reports zero, so a caller can tell this from a
  // result to put in its list.
  EXPECT_FALSE(none.kept);
  EXPECT_EQ(none.notices,
            QStringList{"您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!"});
}

TEST(SumRules, TheLargestCountIsFifteen) {
  // The count adds the flags of the named letters over every named group.
  const PreparedCondition p(cond("12345", "ABC", ">=", "0"), EqualsRule::WholeNumber);
  // Five groups with 14 set flags each, one per letter A to N. Three named letters over five
  // groups give 3 × 5 = 15.
  const QList<QString> allSet(5, QString(14, u'1'));
  EXPECT_EQ(p.count(allSet), 15);
  for (const QString& s : sumList(3, 30)) {
    // The expected count is added up straight from the classifier: flags 0 to 2 are the letters A,
    // B and C of each group.
    int expected = 0;
    for (const char* g : {"A", "B", "C", "D", "E"})
      for (int k = 0; k < 3; ++k) expected += classify::gf_k3hz(s, g)[k] == u'1';
    EXPECT_EQ(p.count(s, sumRules(3).classify), expected) << s.toStdString();
  }
}

// Items come sum by sum in list order, and within a sum in ascending order of the first number,
// then the second. Numbers run from 01 to 11 without repeats, so pairs reach 3 to 21 and triples 6
// to 30; a sum outside that range adds nothing.
TEST(SumExpansion, ItemsInLoopOrder) {
  struct Case {
    const char* what;
    QStringList sums;
    const char* type;
    QStringList items;
  } cases[] = {
      {"03 and 18 under front two",
       {"03", "18"},
       "前二和值",
       {"01,02", "02,01", "07,11", "08,10", "10,08", "11,07"}},
      {"the same under back two", {"03"}, "后二和值", {"01,02", "02,01"}},
      {"no pair repeats a number", {"04"}, "前二和值", {"01,03", "03,01"}},
      {"row order decides",
       {"05", "03"},
       "后二和值",
       {"01,04", "02,03", "03,02", "04,01", "01,02", "02,01"}},
      {"a sum twice gives its items twice",
       {"03", "03"},
       "前二和值",
       {"01,02", "02,01", "01,02", "02,01"}},
      {"06 under front three",
       {"06"},
       "前三和值",
       {"01,02,03", "01,03,02", "02,01,03", "02,03,01", "03,01,02", "03,02,01"}},
      {"30 under back three",
       {"30"},
       "后三和值",
       {"09,10,11", "09,11,10", "10,09,11", "10,11,09", "11,09,10", "11,10,09"}},
      {"out of range for pairs", {"25", "02", "xx", ""}, "前二和值", {}},
      {"out of range for triples", {"04", "31"}, "后三和值", {}},
      {"no sum type", {"03"}, "", {}},
      {"a text with blanks around", {" 03 "}, " 前二和值 ", {"01,02", "02,01"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expandSums(c.sums, QString::fromUtf8(c.type)), c.items) << c.what;

  // Every sum: every ordered pair and triple once, 12 giving ten pairs.
  EXPECT_EQ(expandSums(sumList(3, 21), "前二和值").size(), 110);
  // 11 × 10 × 9 ordered triples. The sums 03 to 05 are in the list but contribute none.
  EXPECT_EQ(expandSums(sumList(3, 30), "前三和值").size(), 990);
  const QStringList twelve = expandSums({"12"}, "后二和值");
  // First numbers 01 to 11 each have a partner for 12, but 06 would pair with itself, which leaves
  // ten.
  EXPECT_EQ(twelve.size(), 10);
  EXPECT_EQ(twelve.first(), "01,11");
  EXPECT_EQ(twelve.last(), "11,01");
  EXPECT_FALSE(twelve.contains("06,06"));
  // Thirteen sets of three different numbers add up to 18, each in six orders.
  EXPECT_EQ(expandSums({"18"}, "前三和值").size(), 78);
}

// The flag is true for three numbers and false for two. Without a sum type there is no target at
// all, so a caller must test the result before using it.
TEST(SumRules, HandOffTargets) {
  EXPECT_EQ(handOffTarget("前二和值"), (HandOffTarget{false, PlayPosition::Front}));
  EXPECT_EQ(handOffTarget("后二和值"), (HandOffTarget{false, PlayPosition::Back}));
  EXPECT_EQ(handOffTarget(" 前三和值"), (HandOffTarget{true, PlayPosition::Front}));
  EXPECT_EQ(handOffTarget("后三和值"), (HandOffTarget{true, PlayPosition::Back}));
  EXPECT_EQ(handOffTarget(""), std::nullopt);
}

// Four draws whose first two numbers add up to 3, 11, 12 and 16.
const QList<Draw> kFour = {
    draw("20140101001", "01 02 05 06 07"), draw("20140101002", "05 06 01 02 03"),
    draw("20140101003", "04 08 01 02 03"), draw("20140101004", "07 09 01 02 03")};

// A result of "0" means the condition is met and "1" that it failed: sums 3 and 16 are in category
// A, 11 and 12 are not. Results past the last condition stay null. The gap counts consecutive
// misses, and a hit shows "1".
TEST(SumVerification, OverTheHistory) {
  const Verification v = verifyHistory(kFour, {kCategoryA}, sumRules(1));
  ASSERT_TRUE(v.notice.isEmpty());
  EXPECT_EQ(column(v.rows, 0), (QStringList{"0", "1", "1", "0"}));
  EXPECT_EQ(column(v.rows, 1), (QStringList{"<null>", "<null>", "<null>", "<null>"}));
  EXPECT_EQ(column(v.rows, 5), (QStringList{"中", "错", "错", "中"}));
  EXPECT_EQ(column(v.rows, 6), (QStringList{"1", "1", "2", "1"}));

  // The stake covers 4 periods of 4 items at 2 each, hence 32. Clearing prizeKnown leaves prize
  // and surplus without a value but keeps their labels. The two misses in a row give the largest
  // gap of 2, seen once.
  Statistics s = verificationStatistics(column(v.rows, 5), 4, 0);
  s.prizeKnown = false;
  QStringList rows;
  for (const StatRow& r : s.rows()) rows << r.label + u'|' + r.value.value_or("<null>");
  EXPECT_EQ(rows, (QStringList{"总统计期数|4 期", "中出期数|2 期", "不中期数|2 期",
                               "总投入金额|32 元", "中奖金额|<null>", "赢余|<null>", "|<null>",
                               "最大间隔|2", "间隔 2|1 次"}));
}

// An empty sum text counts 0, which fails "> 0" but meets "< 1". The second run mixes both
// positions to show that the draw key is worked out for each condition and not carried over from
// the one before.
TEST(SumVerification, PositionsOtherThanTheSumAndNoSumType) {
  // Under another position the draw gives the empty sum text: no category.
  Verification v = verifyHistory(kFour, {cond("1****", "A**", ">", "0", "前二")}, sumRules(1));
  EXPECT_EQ(column(v.rows, 5), (QStringList{"错", "错", "错", "错"}));
  EXPECT_EQ(column(v.rows, 6), (QStringList{"1", "2", "3", "4"}));
  // A later row of its own position is not misled by it.
  v = verifyHistory(kFour, {cond("1****", "A**", "<", "1", "前二"), kCategoryA}, sumRules(1));
  EXPECT_EQ(column(v.rows, 0), (QStringList{"0", "0", "0", "0"}));
  EXPECT_EQ(column(v.rows, 1), (QStringList{"0", "1", "1", "0"}));

  // No sum type: every draw is "00", in no category.
  EXPECT_EQ(sumRules(0).drawKey(kFour[0], "和值"), "00");
  for (const char* g : {"A", "B", "C", "D", "E"})
    EXPECT_EQ(classify::gf_k3hz("00", g), QString(14, u'0')) << g;
  v = verifyHistory(kFour, {kCategoryA}, sumRules(0));
  EXPECT_EQ(column(v.rows, 5), (QStringList{"错", "错", "错", "错"}));
  // The count of 0 equals 0 here, so the same "00" draws hit. The misses above come from the
  // comparison, not from verification refusing a draw without a sum type.
  v = verifyHistory(kFour, {cond("12345", "ABC", "=", "0")}, sumRules(0));
  EXPECT_EQ(column(v.rows, 5), (QStringList{"中", "中", "中", "中"}));
}

// Draws are ordered oldest first, so the last one is the newest. Rows outside the checked range
// keep their issue but have null cells. Unlike the run over the history, a hit here shows gap "0".
TEST(SumVerification, OverTheNewest) {
  // No period chosen: the newest draw alone, a hit with gap "0".
  Verification v = verifyNewest(kFour, "", {kCategoryA}, sumRules(1));
  ASSERT_TRUE(v.notice.isEmpty());
  EXPECT_EQ(column(v.rows, 5), (QStringList{"<null>", "<null>", "<null>", "中"}));
  EXPECT_EQ(column(v.rows, 6), (QStringList{"<null>", "<null>", "<null>", "0"}));
  EXPECT_EQ(v.rows[0].issue, "20140101001");
  // Three periods: all four draws.
  v = verifyNewest(kFour, "3", {kCategoryA}, sumRules(1));
  // A period count of 3 checks one draw more than it says, so 4 would need five draws and is
  // refused with a notice.
  EXPECT_EQ(column(v.rows, 6), (QStringList{"0", "1", "2", "0"}));
  // Too few draws, even without conditions.
  EXPECT_EQ(verifyNewest(kFour, "4", {}, sumRules(1)).notice, "数据库中并没有这么多期数据可供验证");
}
