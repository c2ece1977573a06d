/*
 * Checks how five drawn numbers become a row of the raw analysis. A play type text gives a code,
 * the code picks and orders numbers into an item such as "03,01", and the item is classified once
 * per ticked group to fill 14 counts, five sums and a total. The early tests pin these steps by
 * hand-written values; the later ones build whole rows and write or append them to a grid as text.
 * Each case makes its own input, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "classify/classify.h"
#include "quick/grid_objects.h"
#include "quick/raw_rows.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

using quick::DrawNumbers;

// The flags of every ticked group added per category, as the row must hold them.
std::array<int, 14> expectedCounts(const QString& item, const quick::Groups& g) {
  // Worked out straight from gf_rq1, whose result is read as 14 characters; a category flagged
  // under two ticked groups counts 2.
  std::array<int, 14> c{};
  const char* letters[5] = {"A", "B", "C", "D", "E"};
  for (int k = 0; k < 5; ++k) {
    if (!g[size_t(k)]) continue;
    const QString f = gf_rq1(item, letters[k]);
    for (int j = 0; j < 14; ++j) c[size_t(j)] += f[j] == u'1';
  }
  return c;
}

TEST(QuickNumberItem, EachPlayTypePicksAndOrdersItsNumbers) {
  const DrawNumbers draw = {"03", "01", "11", "10", "09"};
  const DrawNumbers padded = {" 3", "01 ", "11", " 10", "9"};
  // The plain three-number types keep only the outer two: from 03 01 11 10 09, 前三 takes the first
  // and third as "03,11" and 后三 the third and fifth as "11,09". The 组选 types take every number in
  // their range and sort them.
  const struct {
    const char* type;
    const char* item;
  } cases[] = {{"前二", "03,01"},        {"后二", "10,09"},       {"前三", "03,11"},
               {"后三", "11,09"},        {"组选前二", "01,03"},   {"组选后二", "09,10"},
               {"组选前三", "01,03,11"}, {"组选后三", "09,10,11"}};
  for (const auto& c : cases) {
    const int code = quick::playTypeCode(QString::fromUtf8(c.type));
    ASSERT_GT(code, 0) << c.type;
    EXPECT_EQ(quick::numberItem(code, draw), c.item) << c.type;
    // Blanks and single digits give the same two-digit item.
    EXPECT_EQ(quick::numberItem(code, padded), c.item) << c.type;
  }
}

TEST(QuickNumberItem, GroupTypesSortByValueInEveryOrder) {
  const int front3 = quick::playTypeCode("组选前三"), back3 = quick::playTypeCode("组选后三");
  const DrawNumbers orders[] = {{"03", "07", "11", "01", "02"},
                                {"11", "07", "03", "01", "02"},
                                {"07", "11", "03", "01", "02"},
                                {"10", "09", "02", "01", "04"}};
  EXPECT_EQ(quick::numberItem(front3, orders[0]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[1]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[2]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[3]), "02,09,10");  // values, not texts
  const struct {
    DrawNumbers d;
    const char* item;
  } back[] = {
      {{"03", "01", "11", "10", "09"}, "09,10,11"}, {{"07", "02", "09", "03", "05"}, "03,05,09"},
      {{"01", "02", "06", "03", "10"}, "03,06,10"}, {{"08", "10", "05", "09", "02"}, "02,05,09"},
      {{"04", "01", "02", "11", "07"}, "02,07,11"}, {{"01", "04", "02", "06", "11"}, "02,06,11"}};
  for (const auto& c : back) EXPECT_EQ(quick::numberItem(back3, c.d), c.item);
}

TEST(QuickNumberItem, MissingOrInvalidNumberOrNoTypeGivesEmptyItem) {
  const int front2 = quick::playTypeCode("前二");
  EXPECT_EQ(quick::numberItem(front2, {"03", "", "01", "02", "04"}), "");
  // Numbers run from 01 to 11, so 12 and 00 are refused like blanks and non-digits, and one bad
  // number empties the whole item.
  EXPECT_EQ(quick::numberItem(front2, {"03", "12", "01", "02", "04"}), "");
  EXPECT_EQ(quick::numberItem(front2, {"00", "05", "01", "02", "04"}), "");
  EXPECT_EQ(quick::numberItem(front2, {"0x", "05", "01", "02", "04"}), "");
  // Only the numbers the type uses count.
  EXPECT_EQ(quick::numberItem(front2, {"03", "05", "", "", ""}), "03,05");
  EXPECT_EQ(quick::numberItem(0, {"03", "05", "01", "02", "04"}), "");
  EXPECT_EQ(quick::playTypeCode(" 前二"), 0);
  EXPECT_EQ(quick::playTypeCode("前 二"), 0);
  EXPECT_EQ(quick::playTypeCode(""), 0);
  EXPECT_EQ(quick::playTypeCode("组选后三"), 8);
}

// Dropping the commas joins the digits and leading zeros vanish, so "01,03,11" reads 010311 and
// gives 10311. A blank, a sign, no digits at all or a value beyond 64 bits gives 0.
TEST(QuickWholeNumber, DigitsWithoutCommasAs64Bit) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {{"03,07", 307},
               {"01,03,11", 10311},
               {"20140506023", 20140506023LL},
               {"", 0},
               {",", 0},
               {" 307", 0},
               {"3-7", 0},
               {"-5", 0},
               {"99999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(quick::wholeNumber(c.text), c.value) << c.text;
}

TEST(QuickGroups, DigitsAndLetters) {
  EXPECT_EQ(quick::groupDigits({true, false, true, false, true}), "135");
  EXPECT_EQ(quick::groupLetters({false, true, false, false, true}), "BE");
  EXPECT_EQ(quick::groupDigits({}), "");
}

TEST(QuickRawRows, RowValuesForEveryPlayType) {
  // One list per number position, one entry per draw: the first draw is 03 01 11 10 09 and the
  // second 05 11 02 07 04. The items below are indexed by code - 1, then by draw.
  const std::array<QStringList, 5> numbers = {QStringList{"03", "05"}, QStringList{"01", "11"},
                                              QStringList{"11", "02"}, QStringList{"10", "07"},
                                              QStringList{"09", "04"}};
  const quick::Groups groups = {true, false, true, true, false};
  const char* items[8][2] = {{"03,01", "05,11"},       {"10,09", "07,04"},      {"03,11", "05,02"},
                             {"11,09", "02,04"},       {"01,03", "05,11"},      {"09,10", "04,07"},
                             {"01,03,11", "02,05,11"}, {"09,10,11", "02,04,07"}};
  for (int code = 1; code <= 8; ++code) {
    const quick::RawRows rows = quick::buildRawRows(numbers, code, groups);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.digits, "134");
    for (int r = 0; r < 2; ++r) {
      const QString item = QString::fromLatin1(items[code - 1][r]);
      const quick::RawRow& row = rows.rows[size_t(r)];
      const std::array<int, 14> c = expectedCounts(item, groups);
      EXPECT_EQ(row.counts, c) << item.toStdString();
      int all = 0;
      for (int k : c) all += k;
      // Category 12 belongs to both the fourth and the fifth sum, so the sums may add up to more
      // than the counts do; the total uses the counts and takes it once.
      const std::array<int, 5> sums = {c[0] + c[1] + c[2], c[3] + c[4] + c[5], c[6] + c[7] + c[8],
                                       c[9] + c[10] + c[11], c[11] + c[12] + c[13]};
      EXPECT_EQ(row.sums, sums);
      EXPECT_EQ(row.total, all + quick::wholeNumber(item)) << item.toStdString();
    }
  }
}

TEST(QuickRawRows, WithoutGroupsOrPlayTypeNothingIsCounted) {
  const std::array<QStringList, 5> numbers = {QStringList{"03"}, QStringList{"07"},
                                              QStringList{"01"}, QStringList{"09"},
                                              QStringList{"11"}};
  // The item still counts towards the total without groups: "03,07" adds 307. Code 0 gives an
  // empty item, so even five ticked groups count nothing, while the digits still list them.
  const quick::RawRows none = quick::buildRawRows(numbers, 1, {});
  ASSERT_EQ(none.size(), 1);
  EXPECT_EQ(none.digits, "");
  EXPECT_EQ(none.rows[0].counts, (std::array<int, 14>{}));
  EXPECT_EQ(none.rows[0].total, 307);
  const quick::RawRows noType = quick::buildRawRows(numbers, 0, {true, true, true, true, true});
  EXPECT_EQ(noType.rows[0].counts, (std::array<int, 14>{}));
  EXPECT_EQ(noType.rows[0].sums, (std::array<int, 5>{}));
  EXPECT_EQ(noType.rows[0].total, 0);
  EXPECT_EQ(noType.digits, "12345");
}

TEST(QuickRawRows, RowsWrittenAndAppendedAsText) {
  rt::Grid g(quick::dw_qyhsfx().columns);
  g.setColumn("ls_issue", {"20140101001", "20140101002"});
  quick::RawRows rows;
  rows.digits = "25";
  quick::RawRow a;
  a.counts = {2, 1, 0, 1, 0, 0, 2, 1, 0, 0, 0, 2, 1, 1};
  a.sums = {3, 1, 3, 2, 4};
  // The counts add up to 11 and an item "03,07" is worth 307, hence 318 in a21.
  a.total = 11 + 307;
  quick::RawRow b;
  b.total = 20140506023LL;
  rows.rows = {a, b};
  quick::writeRawRows(g, rows);
  rows.rows = {b};
  quick::appendRawRows(g, {" 20140101003"}, rows);
  ASSERT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.column("ls_issue"), QStringList({"20140101001", "20140101002", " 20140101003"}));
  EXPECT_EQ(g.column("ls_hm"), QStringList({"25", "25", "25"}));
  QStringList first;
  // Columns 1 and 2 hold the issue and the digits, so 3 to 23 are a1 to a21: 14 counts, five sums,
  // a20 left null and read as empty text, then the total.
  for (int c = 3; c <= 23; ++c) first << g.text(1, c);
  EXPECT_EQ(first, QStringList({"2", "1", "0", "1", "0", "0", "2", "1", "0", "0",  "0",
                                "2", "1", "1", "3", "1", "3", "2", "4", "",  "318"}));
  EXPECT_EQ(g.text(2, "a21"), "20140506023");
  EXPECT_EQ(g.text(3, "a1"), "0");
  EXPECT_EQ(g.text(3, "a21"), "20140506023");
  for (int r = 1; r <= 3; ++r) EXPECT_FALSE(g.item(r, "a20").has_value()) << r;
}

TEST(QuickRawRows, NewerDrawsByIssueValue) {
  const QStringList issues = {"20140101077", "20140101078", " 20140102001 ", "x", "20140102002"};
  // Results are indexes from 0 into the list. Blanks round an issue are ignored, "x" is skipped as
  // not numeric, and the latest issue itself is not newer.
  EXPECT_EQ(quick::newerDraws(issues, " 20140101078"), QList<int>({2, 4}));
  EXPECT_EQ(quick::newerDraws(issues, "20140102002"), QList<int>());
  // No analysed row yet: every numeric issue is newer.
  EXPECT_EQ(quick::newerDraws(issues, ""), QList<int>({0, 1, 2, 4}));
}

}  // namespace
