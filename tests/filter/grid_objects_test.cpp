/*
 * Checks the display rules a grid object carries for its columns: backgrounds that depend on row,
 * column, cell text and the current-row flag, and computed fields such as a row number. Each test
 * builds a grid from the object's own columns, inserts rows and then asks the object directly.
 */
#include <gtest/gtest.h>

#include "filter/grid_objects.h"
#include "runtime/grid.h"
#include "runtime/grid_object.h"
#include "support/test_env.h"

using namespace filter;

namespace {

std::optional<QColor> back(const rt::GridObject& o, const rt::Grid& g, int row, int col,
                           bool current = false) {
  return o.background(g, row, col, current);
}

TEST(GridObjects, VerificationRowColours) {
  const rt::GridObject& o = dw_yz111();
  rt::Grid g(o.columns);
  for (int r = 0; r < 3; ++r) g.insertRow(0);
  g.setItem(1, "ls_a6", QStringLiteral("中"));
  g.setItem(2, "ls_a6", QStringLiteral("错"));
  g.setItem(1, "ls_b3", QStringLiteral("6"));
  // 5 is the highest gap that stays white and 6 the first that turns red; the x in row 3 is no
  // number and stays white as well.
  g.setItem(2, "ls_b3", QStringLiteral("5"));
  g.setItem(3, "ls_b3", QStringLiteral("x"));
  const QColor white(Qt::white), pink(252, 218, 213), yellow(255, 255, 0), red(255, 0, 0);
  struct Case {
    int row, col;
    QColor colour;
  } cases[] = {
      {1, 1, white},  {2, 1, pink},  {2, 6, pink},  {3, 6, white},  // issue and results alternate
      {1, 7, yellow}, {2, 7, white}, {3, 7, white},                 // the hit column does not
      {1, 8, red},    {2, 8, white}, {3, 8, white},                 // a gap above 5
  };
  for (const Case& c : cases)
    EXPECT_EQ(back(o, g, c.row, c.col), c.colour) << c.row << "," << c.col;
  EXPECT_EQ(o.columns[0].header, "   期号");
  EXPECT_EQ(o.columns[1].header, "1");
  // The columns list counts from 0 but grid columns count from 1, so this is column 8, the gap
  // column.
  EXPECT_TRUE(o.columns[7].bold);
}

TEST(GridObjects, StatisticsAndConditionList) {
  const rt::GridObject& stats = dw_yz222();
  rt::Grid g(stats.columns);
  g.insertRow(0);
  EXPECT_EQ(back(stats, g, 1, 2, true), QColor(255, 126, 0));
  EXPECT_EQ(back(stats, g, 1, 2, false), QColor(255, 251, 205));

  // The condition list shows each row's number in its sixth place.
  const rt::GridObject& list = dw_sstj();
  rt::Grid c(list.columns);
  c.setObject(list);
  for (int r = 0; r < 3; ++r) c.insertRow(0);
  // The index counts from 1, so it must be above 0 before t1 - 1 is used.
  const int t1 = list.computedIndex(u"t_1");
  ASSERT_GT(t1, 0);
  EXPECT_EQ(list.computed[t1 - 1].covers, "ls_a5");
  EXPECT_EQ(list.computed[t1 - 1].value(c, 3), "3");
}

}  // namespace
