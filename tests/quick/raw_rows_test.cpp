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
  const struct {
    const char* type;
    const char* item;
  } cases[] = {{"前二", "03,01"},         {"后二", "10,09"},         {"前三", "03,11"},
               {"后三", "11,09"},         {"组选前二", "01,03"},     {"组选后二", "09,10"},
               {"组选前三", "01,03,11"},  {"组选后三", "09,10,11"}};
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
  const DrawNumbers orders[] = {{"03", "07", "11", "01", "02"}, {"11", "07", "03", "01", "02"},
                                {"07", "11", "03", "01", "02"}, {"10", "09", "02", "01", "04"}};
  EXPECT_EQ(quick::numberItem(front3, orders[0]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[1]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[2]), "03,07,11");
  EXPECT_EQ(quick::numberItem(front3, orders[3]), "02,09,10");  // values, not texts
  const struct {
    DrawNumbers d;
    const char* item;
  } back[] = {{{"03", "01", "11", "10", "09"}, "09,10,11"}, {{"07", "02", "09", "03", "05"}, "03,05,09"},
              {{"01", "02", "06", "03", "10"}, "03,06,10"}, {{"08", "10", "05", "09", "02"}, "02,05,09"},
              {{"04", "01", "02", "11", "07"}, "02,07,11"}, {{"01", "04", "02", "06", "11"}, "02,06,11"}};
  for (const auto& c : back) EXPECT_EQ(quick::numberItem(back3, c.d), c.item);
}

TEST(QuickNumberItem, MissingOrInvalidNumberOrNoTypeGivesEmptyItem) {
  const int front2 = quick::playTypeCode("前二");
  EXPECT_EQ(quick::numberItem(front2, {"03", "", "01", "02", "04"}), "");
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

TEST(QuickWholeNumber, DigitsWithoutCommasAs64Bit) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {{"03,07", 307},       {"01,03,11", 10311},   {"20140506023", 20140506023LL},
               {"", 0},              {",", 0},              {" 307", 0},
               {"3-7", 0},           {"-5", 0},             {"99999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(quick::wholeNumber(c.text), c.value) << c.text;
}

TEST(QuickGroups, DigitsAndLetters) {
  EXPECT_EQ(quick::groupDigits({true, false, true, false, true}), "135");
  EXPECT_EQ(quick::groupLetters({false, true, false, false, true}), "BE");
  EXPECT_EQ(quick::groupDigits({}), "");
}

TEST(QuickRawRows, RowValuesForEveryPlayType) {
  const std::array<QStringList, 5> numbers = {QStringList{"03", "05"}, QStringList{"01", "11"},
                                              QStringList{"11", "02"}, QStringList{"10", "07"},
                                              QStringList{"09", "04"}};
  const quick::Groups groups = {true, false, true, true, false};
  const char* items[8][2] = {{"03,01", "05,11"}, {"10,09", "07,04"}, {"03,11", "05,02"},
                             {"11,09", "02,04"}, {"01,03", "05,11"}, {"09,10", "04,07"},
                             {"01,03,11", "02,05,11"}, {"09,10,11", "02,04,07"}};
  for (int code = 1; code <= 8; ++code) {
    const quick::RawColumns cols = quick::buildRawColumns(numbers, code, groups);
    ASSERT_EQ(cols.size(), 2);
    for (int r = 0; r < 2; ++r) {
      const QString item = QString::fromLatin1(items[code - 1][r]);
      const std::array<int, 14> c = expectedCounts(item, groups);
      int all = 0;
      for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(cols.a[size_t(k)][r], QString::number(c[size_t(k)])) << code << " " << k;
        all += c[size_t(k)];
      }
      const int sums[5] = {c[0] + c[1] + c[2], c[3] + c[4] + c[5], c[6] + c[7] + c[8],
                           c[9] + c[10] + c[11], c[11] + c[12] + c[13]};
      for (int s = 0; s < 5; ++s) EXPECT_EQ(cols.a[size_t(14 + s)][r], QString::number(sums[s]));
      EXPECT_EQ(cols.hm[r], "134");
      EXPECT_EQ(cols.a21[r], QString::number(all + quick::wholeNumber(item))) << item;
    }
  }
}

TEST(QuickRawRows, WithoutGroupsOrPlayTypeNothingIsCounted) {
  const std::array<QStringList, 5> numbers = {QStringList{"03"}, QStringList{"07"}, QStringList{"01"},
                                              QStringList{"09"}, QStringList{"11"}};
  const quick::RawColumns none = quick::buildRawColumns(numbers, 1, {});
  ASSERT_EQ(none.size(), 1);
  EXPECT_EQ(none.hm[0], "");
  for (const QStringList& col : none.a) EXPECT_EQ(col[0], "0");
  EXPECT_EQ(none.a21[0], "307");
  const quick::RawColumns noType = quick::buildRawColumns(numbers, 0, {true, true, true, true, true});
  for (const QStringList& col : noType.a) EXPECT_EQ(col[0], "0");
  EXPECT_EQ(noType.a21[0], "0");
  EXPECT_EQ(noType.hm[0], "12345");
}

TEST(QuickRawRows, ColumnsWrittenAndAppendedIntoTheRawLayout) {
  rt::Grid g;
  g.setObject(quick::dw_qyhsfx());
  g.setColumns(quick::dw_qyhsfx().columns);
  g.setColumn("ls_issue", {"20140101001", "20140101002"});
  const std::array<QStringList, 5> numbers = {QStringList{"03", "05"}, QStringList{"01", "11"},
                                              QStringList{"11", "02"}, QStringList{"10", "07"},
                                              QStringList{"09", "04"}};
  const quick::RawColumns cols = quick::buildRawColumns(numbers, 1, {true, true, true, true, true});
  quick::writeRawColumns(g, cols);
  quick::appendRawRows(g, {"20140101003"}, quick::buildRawColumns(
                                               {QStringList{"02"}, QStringList{"06"}, QStringList{"01"},
                                                QStringList{"03"}, QStringList{"04"}},
                                               1, {true, true, true, true, true}));
  ASSERT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.column("ls_issue"), QStringList({"20140101001", "20140101002", "20140101003"}));
  EXPECT_EQ(g.text(2, "a19"), cols.a[18][1]);
  EXPECT_EQ(g.text(1, "a21"), cols.a21[0]);
  EXPECT_EQ(g.text(3, "a21"),
            QString::number(quick::rawRow("02,06", {true, true, true, true, true}).total));
  for (int r = 1; r <= 3; ++r) EXPECT_FALSE(g.item(r, "a20").has_value()) << r;
}

TEST(QuickRawRows, NewerDrawsByIssueValue) {
  const QStringList issues = {"20140101077", "20140101078", " 20140102001 ", "x", "20140102002"};
  EXPECT_EQ(quick::newerDraws(issues, " 20140101078"), QList<int>({2, 4}));
  EXPECT_EQ(quick::newerDraws(issues, "20140102002"), QList<int>());
  // No analysed row yet: every numeric issue is newer.
  EXPECT_EQ(quick::newerDraws(issues, ""), QList<int>({0, 1, 2, 4}));
}

}  // namespace
