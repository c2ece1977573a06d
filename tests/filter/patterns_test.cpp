/*
 * Follows the category flags of drawn numbers from a history grid into five pattern tables, one
 * per letter A to E, and on into their merged sum. Building takes two callables, one that picks
 * the item from a history row and one that classifies it. Merging adds the ticked tables cell by
 * cell. The remaining tests cover the totals and colours of the grid objects, and the columns that
 * building leaves null.
 */
#include <gtest/gtest.h>

#include "classify/classify.h"
#include "filter/direct_two/direct_two.h"
#include "filter/grid_objects.h"
#include "filter/patterns.h"
#include "runtime/grid.h"
#include "runtime/grid_object.h"
#include "support/test_env.h"

namespace {

using filter::kCategoryColumns;

// Five grids with the dw_tj layout, one per pattern. The arrays hold plain pointers into this
// object, so it has to outlive any use of them: ptrs() serves building, which writes, and cptrs()
// serves merging, which only reads.
struct Tables {
  rt::Grid g[5];
  Tables() {
    for (auto& t : g) t.setObject(filter::dw_tj());
  }
  std::array<rt::Grid*, 5> ptrs() { return {&g[0], &g[1], &g[2], &g[3], &g[4]}; }
  std::array<const rt::Grid*, 5> cptrs() { return {&g[0], &g[1], &g[2], &g[3], &g[4]}; }
};

// insertRow(0) appends and returns the new row's number, so draws keep the order in which they are
// added. The list must hold at least five numbers.
void addDraw(rt::Grid& h, const QString& issue, const QStringList& nums) {
  const int r = h.insertRow(0);
  h.setItem(r, "ls_issue", issue);
  for (int i = 0; i < 5; ++i) h.setItem(r, QStringLiteral("ls_a%1").arg(i + 1), nums[i]);
}

// Strings the category cells together in column order, the same layout in which gf_rq1 returns its
// flags.
QString rowFlags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : kCategoryColumns) s += t.text(r, c);
  return s;
}

TEST(PatternTables, BuildClassifiesTheFrontOrBackPair) {
  rt::Grid h;
  h.setObject(filter::dw_datasj7());
  addDraw(h, "20140506001", {"03", "07", "01", "11", "05"});
  addDraw(h, "20140506002", {"10", "02", "09", "04", "08"});
  Tables t;
  const char* letters[5] = {"A", "B", "C", "D", "E"};
  // The second pass builds into tables that are already filled. The row count must still be 2, so
  // building replaces the old rows and does not add to them.
  for (bool front : {true, false}) {
    filter::buildPatternTables(
        h, [&](const rt::Grid& g, int r) { return filter::directTwoItem(g, r, front, !front); },
        [](const QString& i, const char* g) { return gf_rq1(i, g); }, t.ptrs());
    for (int p = 0; p < 5; ++p) {
      ASSERT_EQ(t.g[p].rowCount(), 2);
      EXPECT_EQ(t.g[p].text(2, "ls_issue"), "20140506002");
      EXPECT_EQ(rowFlags(t.g[p], 1), gf_rq1(front ? "03,07" : "11,05", letters[p]));
      EXPECT_EQ(rowFlags(t.g[p], 2), gf_rq1(front ? "10,02" : "04,08", letters[p]));
      // Building writes the issue and the categories only. A later column such as ls_c4 stays
      // null, which differs from holding an empty string.
      EXPECT_FALSE(t.g[p].item(1, "ls_c4").has_value());
    }
  }
  // An empty history empties the tables.
  rt::Grid empty;
  empty.setObject(filter::dw_datasj7());
  filter::buildPatternTables(
      empty, [](const rt::Grid&, int) { return QString(); },
      [](const QString& i, const char* g) { return gf_rq1(i, g); }, t.ptrs());
  // The tables still held two rows each from the loop above, so a count of 0 shows they were
  // cleared.
  for (auto& g : t.g) EXPECT_EQ(g.rowCount(), 0);
}

TEST(PatternTables, DirectTwoItem) {
  rt::Grid h;
  h.setObject(filter::dw_datasj7());
  addDraw(h, "1", {"07", "03", "01", "11", "05"});
  EXPECT_EQ(filter::directTwoItem(h, 1, true, false), "07,03");  // as drawn, unsorted
  EXPECT_EQ(filter::directTwoItem(h, 1, false, true), "11,05");
  // With both flags set the back pair is taken, and with neither the item is empty.
  EXPECT_EQ(filter::directTwoItem(h, 1, true, true), "11,05");
  EXPECT_EQ(filter::directTwoItem(h, 1, false, false), "");
}

// Table p, row r, category k holds bit (r + k + p) of a fixed pattern.
void fill(Tables& t, int rows) {
  // Gives a repeatable mix of flags that differs between tables. In table 0, row 1, category 0
  // gives 7 % 4 = 3 and so "0", while category 3 gives 16 % 4 = 0 and so "1". The tables must be
  // empty beforehand, because row r is assumed to be the one just appended.
  for (int p = 0; p < 5; ++p)
    for (int r = 1; r <= rows; ++r) {
      t.g[p].insertRow(0);
      t.g[p].setItem(r, "ls_issue", QStringLiteral("i%1").arg(r));
      for (int k = 0; k < 14; ++k)
        t.g[p].setItem(r, kCategoryColumns[k], ((r * 7 + k * 3 + p * 5) % 4 == 0) ? "1" : "0");
    }
}

TEST(PatternMerge, SumsTheTickedTablesPerCell) {
  Tables t;
  fill(t, 6);
  // The choices run from no table to all five. With none ticked the merge still succeeds and
  // writes every row with zeros.
  const std::array<bool, 5> combos[] = {
      {false, false, false, false, false}, {false, false, true, false, false},
      {true, true, false, false, false},   {true, false, true, false, true},
      {true, true, true, true, true},
  };
  for (const auto& ticked : combos) {
    rt::Grid out;
    out.setObject(filter::dw_tj());
    ASSERT_TRUE(filter::mergePatternTables(t.cptrs(), ticked, out));
    ASSERT_EQ(out.rowCount(), 6);
    for (int r = 1; r <= 6; ++r) {
      EXPECT_EQ(out.text(r, "ls_issue"), QStringLiteral("i%1").arg(r));
      for (int k = 0; k < 14; ++k) {
        int want = 0;
        for (int p = 0; p < 5; ++p)
          if (ticked[p]) want += t.g[p].text(r, kCategoryColumns[k]).toInt();
        EXPECT_EQ(out.text(r, kCategoryColumns[k]), QString::number(want));
      }
    }
    EXPECT_FALSE(out.item(1, "ls_c4").has_value());
  }
}

TEST(PatternMerge, EmptyFirstTableGivesNothing) {
  Tables t;
  fill(t, 3);
  // Only the first table is emptied while the others keep three rows. That alone makes the merge
  // return false.
  t.g[0].reset();
  rt::Grid out;
  out.setObject(filter::dw_tj());
  // A row is put in first, so that the final count shows the output is cleared even when the merge
  // fails.
  out.insertRow(0);
  EXPECT_FALSE(filter::mergePatternTables(t.cptrs(), {true, true, true, true, true}, out));
  EXPECT_EQ(out.rowCount(), 0);
}

TEST(PatternGridObject, GroupSumsTotalsAndColours) {
  rt::Grid g;
  g.setObject(filter::dw_tj());
  // Row 1: only L flagged; row 2: A and C; row 3: merge counts 3,0,2 in A..C.
  for (int r = 1; r <= 3; ++r) {
    g.insertRow(0);
    for (const char* c : kCategoryColumns) g.setItem(r, c, "0");
  }
  g.setItem(1, "ls_b3", "1");
  g.setItem(2, "ls_a1", "1");
  g.setItem(2, "ls_a3", "1");
  g.setItem(3, "ls_a1", "3");
  g.setItem(3, "ls_a3", "2");
  const rt::GridObject& o = filter::dw_tj();
  auto sum = [&](const char* name, int row) {
    // computedIndex() counts from one and the vector from zero, hence the minus one.
    return o.computed[o.computedIndex(QString::fromLatin1(name)) - 1].value(g, row);
  };
  EXPECT_EQ(sum("t_21", 1), "1");  // JKL
  EXPECT_EQ(sum("t_22", 1), "1");  // LMN: L counts in both
  EXPECT_EQ(sum("t_1", 1), "0");
  EXPECT_EQ(sum("t_1", 2), "2");
  // The group sum adds the counts themselves, 3 + 0 + 2 = 5, and not the number of categories hit.
  EXPECT_EQ(sum("t_1", 3), "5");
  EXPECT_EQ(rt::summaryText(g, u"t_4"), "3");
  EXPECT_EQ(rt::summaryText(g, u"t_3"), "总统计期");
  // A totals 0 + 1 + 3 = 4 over the rows. With B at 0 and C at 0 + 1 + 2 = 3, the ABC total below
  // is 7.
  EXPECT_EQ(rt::summaryText(g, u"t_2"), "4");   // total of A
  EXPECT_EQ(rt::summaryText(g, u"t_23"), "7");  // ABC = A + B + C totals
  EXPECT_EQ(rt::summaryText(g, u"t_26"), "1");  // JKL
  const int abcPlace = g.columnIndex("ls_b8");
  // The colour of the ABC cell follows the computed sum, as ls_b8 itself is never set here: row 1
  // has sum 0 and row 2 has sum 2, and they differ.
  EXPECT_EQ(o.background(g, 1, abcPlace, false), QColor(229, 70, 70));
  EXPECT_EQ(o.background(g, 2, abcPlace, false), QColor(254, 235, 208));
  EXPECT_EQ(o.background(g, 3, g.columnIndex("ls_a1"), false), QColor(249, 244, 0));
  EXPECT_EQ(o.background(g, 3, g.columnIndex("ls_a2"), false), QColor(Qt::white));

  // dw_tj2 totals its letter-group columns themselves.
  rt::Grid g2;
  g2.setObject(filter::dw_tj2());
  g2.insertRow(0);
  // The two cells get different values on purpose. A total of 4 can come only from ls_b8, whereas
  // summing the single categories would give 1.
  g2.setItem(1, "ls_a1", "1");
  g2.setItem(1, "ls_b8", "4");
  EXPECT_EQ(rt::summaryText(g2, u"t_23"), "4");
  const rt::GridObject& o2 = filter::dw_tj2();
  // The same cell is asked for twice, so the last argument alone decides between the two colours.
  EXPECT_EQ(o2.background(g2, 1, 1, true), QColor(255, 126, 0));
  EXPECT_EQ(o2.background(g2, 1, 1, false), QColor(255, 251, 205));
}

}  // namespace

namespace {

// Table rows end at their last category: the columns after it must still
// read, write, save and keep their retrieved values like any other cell.
TEST(PatternTables, ColumnsPastTheCategoriesBehaveAsNull) {
  rt::Grid h;
  h.setObject(filter::dw_datasj7());
  addDraw(h, "20140506001", {"03", "07", "01", "11", "05"});
  Tables t;
  filter::buildPatternTables(
      h, [](const rt::Grid& g, int r) { return filter::directTwoItem(g, r, true, false); },
      [](const QString& i, const char* g) { return gf_rq1(i, g); }, t.ptrs());
  rt::Grid& g = t.g[0];
  // Columns count from one, so this is the last valid column. The index after it must also read as
  // null and not fail.
  const int last = g.columnCount();
  EXPECT_EQ(g.item(1, last), std::nullopt);
  EXPECT_EQ(g.item(1, last + 1), std::nullopt);
  // A single row has one tab between neighbouring cells, so the null columns at its end still take
  // their places in the saved text.
  EXPECT_EQ(g.toText().count(u'\t'), last - 1);
  EXPECT_EQ(g.column("ls_c6"), QStringList{QString()});

  // Writing past the stored part of the row must extend it. The new cell reads back and marks the
  // row as modified, its original value stays null, the issue keeps its original value, and the
  // skipped neighbour ls_c5 is still null.
  ASSERT_EQ(g.setItem(1, "ls_c6", QStringLiteral("x")), 1);
  EXPECT_EQ(g.text(1, "ls_c6"), "x");
  EXPECT_EQ(g.rowStatus(1), rt::RowStatus::DataModified);
  EXPECT_EQ(g.originalItem(1, g.columnIndex("ls_c6")), std::nullopt);
  EXPECT_EQ(g.originalItem(1, 1), "20140506001");
  EXPECT_EQ(g.item(1, "ls_c5"), std::nullopt);
}

}  // namespace
