/*
 * Pins down how number items are listed, scored, selected by letter and checked against draws.
 * Most tests hand small literal inputs to the verify functions and compare exact text, so order,
 * separators and trailing blanks are part of what is fixed. The check tests read results out of
 * grid cells, where a cell without a value differs from one holding 0. One rule recurs: an item's
 * 1-based position picks its letter by its last digit, A for 1 up to J for 0.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "support/test_env.h"
#include "verify/numbers.h"

namespace {

// Builds a draw from up to five numbers; places left out or passed as a null string stay unset,
// which is how the tests make an incomplete draw.
draws::Draw draw(const QString& issue, QStringList n) {
  draws::Draw d{issue, QStringList(5)};
  for (int k = 0; k < 5; ++k)
    if (k < n.size() && !n[k].isNull()) d.numbers[size_t(k)] = n[k];
  return d;
}

// The counts follow from eleven numbers without repeats: 11*10 = 110 and 11*10*9 = 990 ordered
// items, 55 and 165 once order no longer matters. The group types list each item in ascending
// order, so their last one is 10,11 and not 11,10.
TEST(NumberList, CountsOrderAndBounds) {
  struct Case {
    const char* type;
    int count;
    const char* first;
    const char* second;
    const char* last;
  } cases[] = {
      {"前二", 110, "01,02", "01,03", "11,10"},
      {"后二", 110, "01,02", "01,03", "11,10"},
      {"前三", 990, "01,02,03", "01,02,04", "11,10,09"},
      {"后三", 990, "01,02,03", "01,02,04", "11,10,09"},
      {"组选前二", 55, "01,02", "01,03", "10,11"},
      {"组选后二", 55, "01,02", "01,03", "10,11"},
      {"组选前三", 165, "01,02,03", "01,02,04", "09,10,11"},
      {"组选后三", 165, "01,02,03", "01,02,04", "09,10,11"},
  };
  for (const Case& c : cases) {
    const QStringList items = verify::listItems(QString::fromUtf8(c.type));
    ASSERT_EQ(items.size(), c.count) << c.type;
    EXPECT_EQ(items[0], c.first);
    EXPECT_EQ(items[1], c.second);
    EXPECT_EQ(items.last(), c.last);
    // A set as large as the list proves that no item occurs twice.
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), c.count) << c.type;
  }
  EXPECT_TRUE(verify::listItems("直选二").isEmpty());
  EXPECT_EQ(verify::listItems("前二")[10], "02,01");  // 01,11 is the tenth
}

TEST(Production, KeepsCandidatesWhoseScoreIsAHandedScore) {
  // An item's number is its digits read together: 01,02 gives 102 and 10,11 gives 1011. The 999
  // belongs to no item and must select nothing.
  const QStringList two = verify::listItems("前二");
  // No pattern groups: the score is the item's own whole number.
  verify::Production p = verify::produce(two, "前二", "", {"1011", "102", "999"});
  EXPECT_TRUE(p.ran);
  EXPECT_EQ(p.items, QStringList({"01,02", "10,11"}));
  EXPECT_EQ(p.text, "01,02\r\n10,11\r\n");
  // The group twin of a two-number type produces the same.
  EXPECT_EQ(verify::produce(two, "组选前二", "", {"1011", "102"}).items, p.items);

  const QStringList three = verify::listItems("前三");
  // Direct three scores the pair of first and third number: 01,x,03.
  p = verify::produce(three, "前三", "", {"103"});
  // The middle number is free but differs from 01 and 03, which leaves 11 - 2 = 9 items.
  EXPECT_EQ(p.items.size(), 9);
  for (const QString& i : p.items) EXPECT_TRUE(i.startsWith("01,") && i.endsWith(",03")) << i;
  // Group three scores the whole item.
  p = verify::produce(verify::listItems("组选前三"), "组选前三", "", {"10203", "91011"});
  EXPECT_EQ(p.items, QStringList({"01,02,03", "09,10,11"}));
  // Group three puts a blank after each line break, unlike the two-number text above.
  EXPECT_EQ(p.text, "01,02,03\r\n 09,10,11\r\n ");

  // An unknown type reports that it did not run; a known type with no scores just yields no items.
  EXPECT_FALSE(verify::produce(two, "直选二", "", {"102"}).ran);
  EXPECT_TRUE(verify::produce(two, "前二", "", {}).items.isEmpty());
}

// With pattern groups, an item's score is its number plus the count of '1' flags from each named
// group. The expected sum is taken from classify itself, so the test holds whatever flags 03,07
// has. A letter given twice counts once.
TEST(Production, PatternGroupsAddTheirFlags) {
  const QString item = "03,07";
  int a = 0, c = 0;
  for (QChar f : classify::gf_rq1(item, "A")) a += f == '1';
  for (QChar f : classify::gf_rq1(item, "C")) c += f == '1';
  EXPECT_EQ(verify::categoryTotal(item, "AC"), a + c);
  EXPECT_EQ(verify::categoryTotal(item, "AXC"), a + c);  // unknown letter adds nothing
  EXPECT_EQ(verify::categoryTotal(item, "ABCDEA"), verify::categoryTotal(item, "ABCDE"));
  const QString score = QString::number(307 + a + c);
  EXPECT_TRUE(verify::produce({item}, "前二", "AC", {score}).items.contains(item));
  // Without at least one flag the score would still be 307 and the next expectation could not
  // hold.
  ASSERT_GT(a + c, 0);
  EXPECT_TRUE(verify::produce({item}, "前二", "AC", {"307"}).items.isEmpty());
}

// Of 100 scores, the entries at index 30 to 99 are compared, so a match at 29 is ignored and one
// at 30 counts. The same edge shows with 70 entries: the first still counts until one more is
// appended.
TEST(Production, ComparesOnlyTheLastSeventyScores) {
  for (int at : {29, 30}) {  // 0-based: entry 30 or entry 31 of 100
    QStringList refs(100, "1");
    refs[at] = "102";
    const auto p = verify::produce({"01,02"}, "前二", "", refs);
    EXPECT_EQ(p.items.size(), at == 30 ? 1 : 0) << at;
  }
  QStringList seventy(70, "1");
  seventy[0] = "102";
  EXPECT_EQ(verify::produce({"01,02"}, "前二", "", seventy).items.size(), 1);
  seventy.append("1");
  EXPECT_EQ(verify::produce({"01,02"}, "前二", "", seventy).items.size(), 0);
}

// With 25 items, A takes positions 1, 11 and 21, and J takes 10 and 20. The result follows item
// order, not letter order, so BA equals AB, while a repeated letter repeats its items. Other
// characters are skipped, so A-C means A and C and not a range; lower case selects nothing.
TEST(Confirmation, SelectsItemsByTheLastDigitOfTheirPosition) {
  QStringList items;
  for (int i = 1; i <= 25; ++i) items << QStringLiteral("i%1").arg(i);
  QStringList all;
  for (const QString& i : items) all << i + ' ';
  struct Case {
    const char* letters;
    QString want;
  } cases[] = {
      {"A", "i1 i11 i21 "},
      {"BA", "i1 i2 i11 i12 i21 i22 "},
      {"AB", "i1 i2 i11 i12 i21 i22 "},
      {"AA", "i1 i1 i11 i11 i21 i21 "},
      {"A-C", "i1 i3 i11 i13 i21 i23 "},
      {"A, C", "i1 i3 i11 i13 i21 i23 "},
      {"J", "i10 i20 "},
      {"K", ""},
      {"a", ""},
      {"5", ""},
      {"ABCDEFGHIJ", all.join(QString())},
  };
  for (const Case& c : cases)
    EXPECT_EQ(verify::confirmNumbers(items, c.letters), c.want) << c.letters;
  // Nine items have no position ending in 0, so J finds nothing.
  EXPECT_EQ(verify::confirmNumbers(items.mid(0, 9), "J"), "");
  EXPECT_EQ(verify::confirmNumbers({}, "A"), "");
  // The letter index is zero-based: position 101 ends in 1 and gives 0 for A, position 110 gives 9
  // for J.
  EXPECT_EQ(verify::letterOf(101), 0);
  EXPECT_EQ(verify::letterOf(110), 9);
}

// The front types read the draw from its start and the back types from its end: 11,05 for back
// two. Group types sort what they read, giving 05,11. An unknown type, or a missing number among
// those needed, gives an empty text.
TEST(Check, PlayTypeNumbersAreNumberItems) {
  const draws::Draw d = draw("x", {"03", "07", "01", "11", "05"});
  struct Case {
    const char* type;
    const char* want;
  } cases[] = {{"前二", "03,07"},        {"后二", "11,05"},        {"前三", "03,07,01"},
               {"后三", "01,11,05"},     {"组选前二", "03,07"},    {"组选后二", "05,11"},
               {"组选前三", "01,03,07"}, {"组选后三", "01,05,11"}, {"直选", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(verify::playTypeNumbers(QString::fromUtf8(c.type), d.numbers), c.want) << c.type;
  EXPECT_EQ(verify::playTypeNumbers("前二", draw("x", {"03", QString()}).numbers), "");
}

TEST(Check, MarksHitsLetterGroupsAndTheOverallMark) {
  // 12 items: position 12 belongs to B, position 10 to J.
  QStringList items(12, "09,09");
  items[11] = " 03,07 ";  // blanks around an item do not matter
  items[9] = "11,05";
  items[0] = "07,03";  // the reverse order is no direct hit
  rt::Grid g(filter::dw_tj2().columns);
  // Front two of the new draw is 03,07, found at position 12 alone, so only the second hit column
  // is set. The old draw matches nothing and its marks stay without a value.
  verify::fillCheck(
      g, {draw("new", {"03", "07", "01", "11", "05"}), draw("old", {"01", "02", "03", "04", "06"})},
      items, "前二");
  ASSERT_EQ(g.rowCount(), 2);
  EXPECT_EQ(g.text(1, "ls_issue"), "new");
  EXPECT_EQ(g.text(1, "ls_c6"), "03,07");
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(g.item(1, verify::kHitColumns[k]).has_value(), k == 1) << k;
  EXPECT_EQ(g.text(1, "ls_b8"), "1");
  EXPECT_FALSE(g.item(1, "ls_b9").has_value());
  EXPECT_FALSE(g.item(1, "ls_c2").has_value());
  EXPECT_EQ(g.text(1, "ls_c4"), "中");
  EXPECT_FALSE(g.item(1, "ls_c3").has_value());
  EXPECT_EQ(g.text(2, "ls_c6"), "01,02");
  EXPECT_FALSE(g.item(2, "ls_c4").has_value());

  // Back two: the J item hits and marks the J group.
  verify::fillCheck(g, {draw("new", {"03", "07", "01", "11", "05"})}, items, "后二");
  ASSERT_EQ(g.rowCount(), 1);
  EXPECT_EQ(g.text(1, "ls_b1"), "1");
  EXPECT_EQ(g.text(1, "ls_c2"), "1");
  EXPECT_FALSE(g.item(1, "ls_a2").has_value());

  // Group types compare sorted items: 07,03 now hits as A, 03,07 as B.
  verify::fillCheck(g, {draw("new", {"07", "03", "01", "11", "05"})}, items, "组选前二");
  EXPECT_EQ(g.text(1, "ls_c6"), "03,07");
  EXPECT_EQ(g.text(1, "ls_a1"), "1");
  EXPECT_EQ(g.text(1, "ls_a2"), "1");
  EXPECT_EQ(g.text(1, "ls_c4"), "中");
  // Both sides are sorted before comparing: the draw 09,02,05 and the item 05,09,02 both become
  // 02,05,09.
  verify::fillCheck(g, {draw("new", {"09", "02", "05", "11", "07"})}, {"05,09,02", "02,09,11"},
                    "组选前三");
  EXPECT_EQ(g.text(1, "ls_a1"), "1");
  EXPECT_FALSE(g.item(1, "ls_a2").has_value());

  // No items: the draws are listed unmarked; a draw with a missing number too.
  verify::fillCheck(g, {draw("a", {"01", "02", "03", "04", "05"}), draw("b", {"01"})}, {}, "前二");
  // Draw b has only its first number, so front two cannot be formed and its cell stays unset, yet
  // the row is still listed.
  ASSERT_EQ(g.rowCount(), 2);
  EXPECT_FALSE(g.item(1, "ls_c4").has_value());
  EXPECT_FALSE(g.item(2, "ls_c6").has_value());
}

// Each of the five conditions fills one count column with how many of its letters hit in that row,
// repeats included. Row 1 hits on all ten letters, so AAA gives 3; row 2 hits on A alone, so HIJ
// gives 0 and the full alphabet 1. Row 3 shows that no hit is written as 0, not left blank.
TEST(CustomAnalysis, CountsTheLettersOfEachConditionThatHit) {
  rt::Grid check(filter::dw_tj2().columns);
  for (int r = 1; r <= 3; ++r) check.insertRow(0);
  check.setItem(1, "ls_issue", "i1");
  for (const char* c : verify::kHitColumns) check.setItem(1, c, "1");
  check.setItem(1, "ls_b8", "1");  // summary marks are not copied
  check.setItem(1, "ls_c4", "中");
  check.setItem(1, "ls_c6", "03,07");
  check.setItem(2, "ls_issue", "i2");
  check.setItem(2, "ls_a1", "1");
  check.setItem(3, "ls_issue", "i3");
  rt::Grid out(filter::dw_tj2().columns);
  out.insertRow(0);  // rebuilt, not appended to
  verify::fillCustom(out, check, {"A", "AAA", "HIJ", "ABCDEFGHIJ", "a, K"});
  ASSERT_EQ(out.rowCount(), 3);
  const char* counts[] = {"ls_b8", "ls_b9", "ls_c1", "ls_c2", "ls_c3"};
  const char* want[3][5] = {
      {"1", "3", "3", "10", "0"}, {"1", "3", "0", "1", "0"}, {"0", "0", "0", "0", "0"}};
  for (int r = 1; r <= 3; ++r)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(out.text(r, counts[k]), want[r - 1][k]) << r << k;
  EXPECT_EQ(out.text(1, "ls_c6"), "03,07");
  EXPECT_EQ(out.text(2, "ls_issue"), "i2");
  EXPECT_FALSE(out.item(1, "ls_c4").has_value());
  EXPECT_FALSE(out.item(3, "ls_a1").has_value());
  // Row 2 hits on A but not on B, and the comma and blank add nothing.
  EXPECT_EQ(verify::conditionCount(check, 2, "A, B"), 1);
}

// Surrounding blanks are trimmed and, of the eleven digits here, the last five stay behind a
// leading %; a short issue is kept whole. Issues with %, _ or a quote give no pattern: the first
// two are wildcards in SQL LIKE and the quote ends an SQL string.
TEST(SamePeriod, PatternOfTheIssueTail) {
  EXPECT_EQ(verify::samePeriodPattern(" 20140506023 "), "%06023");
  EXPECT_EQ(verify::samePeriodPattern("023"), "%023");
  EXPECT_EQ(verify::samePeriodPattern(""), "%");
  EXPECT_EQ(verify::samePeriodPattern("2014050%023"), std::nullopt);
  EXPECT_EQ(verify::samePeriodPattern("201405'6023"), std::nullopt);
  EXPECT_EQ(verify::samePeriodPattern("2014050_023"), std::nullopt);
}

// Letters turn into digits by their place, A to 1 and E to 5. In AXBCDE the X adds no digit and
// the closing E no longer counts, which leaves 1234.
TEST(Groups, DigitsOfTheLetters) {
  EXPECT_EQ(verify::groupDigits("ACE"), "135");
  EXPECT_EQ(verify::groupDigits("BD"), "24");
  EXPECT_EQ(verify::groupDigits("AXBCDE"), "1234");
  EXPECT_EQ(verify::groupDigits(""), "");
}

}  // namespace
