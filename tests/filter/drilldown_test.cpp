#include <gtest/gtest.h>

#include "filter/drilldown.h"
#include "filter/grid_objects.h"
#include "runtime/grid.h"
#include "runtime/grid_object.h"
#include "support/test_env.h"

using namespace filter;

namespace {

// A merge-table row: issue and the fourteen category digits A..N as text
// ("" leaves the cell null, " " a blank).
void addRow(rt::Grid& g, const QString& issue, const QStringList& cats) {
  const int r = g.insertRow(0);
  g.setItem(r, "ls_issue", issue);
  for (int i = 0; i < cats.size(); ++i)
    if (!cats[i].isEmpty()) g.setItem(r, drilldown::detailKeyColumns()[i], cats[i]);
}

QStringList digits(const QString& s) {
  QStringList out;
  for (QChar c : s) out << QString(c);
  return out;
}

TEST(DrillDownCounts, CategoryAndLetterGroupColumns) {
  rt::Grid merge(dw_tj().columns), counts(dw_tj2().columns);
  //                          ABCDEFGHIJKLMN
  addRow(merge, "1", digits("10010000010210"));
  addRow(merge, "2", digits("55511000000000"));
  addRow(merge, "3", digits("00011000000000"));
  // Blank: no value for A; ABC takes it as 0 (only a part without value
  // leaves the draw out of a letter group).
  merge.setItem(3, "ls_a1", QStringLiteral(" "));
  drilldown::valueCounts(merge, counts);

  ASSERT_EQ(counts.rowCount(), 13);
  for (int v = 0; v <= 12; ++v)
    EXPECT_EQ(counts.text(v + 1, "ls_issue"), QStringLiteral("%1出现次数").arg(v));
  struct Case {
    const char* col;
    int value;
    QString count;  // "" = empty cell
  } cases[] = {
      {"ls_a1", 0, ""},  {"ls_a1", 1, "1"}, {"ls_a1", 5, "1"},  // blank row skipped, no "0"
      {"ls_a2", 0, "2"}, {"ls_a2", 5, "1"}, {"ls_b8", 1, "1"},
      {"ls_b8", 0, "1"},  // 15 is shown in no row
      {"ls_b9", 2, "2"}, {"ls_b9", 1, "1"}, {"ls_c2", 3, "1"},
      {"ls_c3", 3, "1"},  // L counts in both groups
      {"ls_c2", 0, "2"}, {"ls_c3", 0, "2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(counts.text(c.value + 1, c.col), c.count) << c.col << " value " << c.value;
  int b8 = 0;
  for (int r = 1; r <= 13; ++r) b8 += counts.text(r, "ls_b8").toInt();
  EXPECT_EQ(b8, 2);
  for (const char* col : {"ls_b6", "ls_b7", "ls_c4", "ls_c5", "ls_c6"})
    for (int r = 1; r <= 13; ++r) EXPECT_FALSE(counts.item(r, col).has_value()) << col;

  // A second count over an emptied merge table starts from nothing.
  merge.reset();
  drilldown::valueCounts(merge, counts);
  ASSERT_EQ(counts.rowCount(), 13);
  EXPECT_FALSE(counts.item(2, "ls_a1").has_value());
}

TEST(DrillDownCounts, LetterGroupTakesTheEmptyTextAsZeroAndDropsAPartWithoutValue) {
  struct Case {
    const char* what;
    rt::Cell a;         // ls_a1 (category A); B and C hold "1"
    QString abcCounts;  // the ABC column's counts in the rows 0..3, "-" for an empty cell
  } cases[] = {
      {"number", QStringLiteral("1"), "---1"},
      {"empty text", QStringLiteral(""), "--1-"},
      {"blank", QStringLiteral("  "), "--1-"},
      {"no value", std::nullopt, "----"},
  };
  for (const Case& c : cases) {
    rt::Grid merge(dw_tj().columns), counts(dw_tj2().columns);
    addRow(merge, "1", digits("01100000000000"));
    merge.setItem(1, "ls_a1", c.a);
    drilldown::valueCounts(merge, counts);
    QString got;
    for (int v = 0; v <= 3; ++v) got += counts.item(v + 1, "ls_b8").value_or("-");
    EXPECT_EQ(got, c.abcCounts) << c.what;
  }
}

TEST(DrillDownNextRow, MatchesListTheRowBelow) {
  rt::Grid g(dw_tj().columns);
  //                  A..D  E..N
  addRow(g, "1",
         digits("1200"
                "0000000000"));
  addRow(g, "2",
         digits("1200"
                "5555555555"));  // same A..D, other E..N
  addRow(g, "3",
         digits("0000"
                "0000000000"));
  addRow(g, "4",
         digits("1200"
                "0000000000"));  // the last row is no candidate
  const auto& k4 = drilldown::mergeKeyColumns();
  const auto& k14 = drilldown::detailKeyColumns();
  EXPECT_EQ(drilldown::patternKey(g, 1, k4), QStringLiteral("1200"));
  EXPECT_EQ(drilldown::patternKey(g, 2, k14), QStringLiteral("12005555555555"));
  struct Case {
    int clicked;
    bool fourteen;
    QList<int> rows;
  } cases[] = {
      {1, false, {2, 3}}, {4, false, {2, 3}}, {3, false, {4}},
      {1, true, {2}},     {2, true, {3}},     {4, true, {2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drilldown::nextRowMatches(g, c.clicked, c.fourteen ? k14 : k4), c.rows)
        << c.clicked << " " << c.fourteen;

  // Keys compare trimmed, as text; a null part leaves the key missing.
  g.setItem(3, "ls_a1", QStringLiteral(" 1"));
  g.setItem(3, "ls_a2", QStringLiteral("2"));
  g.setItem(3, "ls_a4", QStringLiteral("00 "));
  g.setItem(3, "ls_a3", QStringLiteral(""));
  EXPECT_EQ(drilldown::nextRowMatches(g, 1, k4), (QList<int>{2, 3, 4}));
  g.setItem(3, "ls_a2", rt::Cell{});
  EXPECT_FALSE(drilldown::patternKey(g, 3, k4).has_value());
  EXPECT_EQ(drilldown::nextRowMatches(g, 1, k4), (QList<int>{2, 3}));
  EXPECT_TRUE(drilldown::nextRowMatches(g, 3, k4).isEmpty());
}

TEST(DrillDownNextRow, CopiesTheTwentyTwoColumns) {
  rt::Grid src(dw_tj().columns), dst(dw_tj().columns);
  addRow(src, "20140101001", digits("12345012340123"));
  for (int c = 1; c <= src.columnCount(); ++c)
    if (!src.item(1, c)) src.setItem(1, c, QStringLiteral("x%1").arg(c));
  src.setItem(1, "ls_b8", rt::Cell{});
  drilldown::appendCopies(src, {1, 1}, drilldown::copiedColumns(), dst);
  ASSERT_EQ(dst.rowCount(), 2);
  ASSERT_EQ(drilldown::copiedColumns().size(), 22);
  for (const QString& col : drilldown::copiedColumns())
    EXPECT_EQ(dst.item(2, col), src.item(1, col)) << col;
  for (const char* col : {"ls_b6", "ls_c5", "ls_c6"})
    EXPECT_FALSE(dst.item(1, col).has_value()) << col;
}

}  // namespace
