/*
 * Checks the search for rows that follow a matching row: cells are joined into a key, followers
 * are picked by a test on the row index, and whole rows are copied between grids. A missing cell
 * has to stay missing throughout, since a key that lacks one matches nothing.
 */
#include <gtest/gtest.h>

#include "quick/drill_down.h"
#include "quick/grid_objects.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

// A row of the raw-row layout with its issue and a15..a19.
std::vector<rt::Cell> row(const QString& issue, std::vector<rt::Cell> groups) {
  // The issue is cell 0 and a1 is cell 2, which puts a15 at 16. The 23 cells leave room for seven
  // groups at most.
  std::vector<rt::Cell> r(23);
  r[0] = issue;
  for (size_t k = 0; k < groups.size(); ++k) r[16 + k] = groups[k];
  return r;
}

TEST(QuickDrillDown, KeysJoinAsTheyStandAndNeedEveryCell) {
  const auto r =
      row("1", {rt::Cell(" 1"), rt::Cell("2"), rt::Cell("3"), rt::Cell("4"), rt::Cell("5 ")});
  EXPECT_EQ(quick::groupKey(r), rt::Cell(" 12345 "));
  EXPECT_TRUE(quick::sameKey(quick::groupKey(r), rt::Cell("12345")));
  EXPECT_FALSE(quick::sameKey(rt::Cell("1 2345"), rt::Cell("12345")));  // blanks inside count
  EXPECT_FALSE(quick::sameKey(rt::Cell(), rt::Cell()));
  EXPECT_FALSE(quick::groupKey(row("1", {rt::Cell("1"), rt::Cell(), rt::Cell("3"), rt::Cell("4"),
                                         rt::Cell("5")}))
                   .has_value());
  std::vector<rt::Cell> cats(23, rt::Cell("0"));
  // Cell 15 is a14, the last of the fourteen categories, so the 1 ends the key.
  cats[15] = rt::Cell("1");
  EXPECT_EQ(quick::categoryKey(cats), rt::Cell("00000000000001"));
}

TEST(QuickDrillDown, FollowersOfMatchingRowsTheLastRowNeverTested) {
  quick::GridRows rows;
  for (int i = 1; i <= 5; ++i) rows.push_back(row(QString::number(i), {}));
  const struct {
    // Indexes count from 0: 1 and 3 are the rows "2" and "4", followed by "3" and "5". With 2 and
    // 3, row "4" is both a follower and a match.
    std::vector<size_t> matching;
    std::vector<QString> want;
  } cases[] = {{{1, 3}, {"3", "5"}}, {{4}, {}}, {{2, 3}, {"4", "5"}}, {{}, {}}, {{0}, {"2"}}};
  for (const auto& c : cases) {
    const quick::GridRows got = quick::followers(rows, [&](size_t i) {
      return std::find(c.matching.begin(), c.matching.end(), i) != c.matching.end();
    });
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k][0], rt::Cell(c.want[k]));
  }
}

TEST(QuickDrillDown, SnapshotAndReplaceKeepCellsWithoutAValue) {
  rt::Grid g(quick::dw_qyhsfx().columns);
  g.insertRow(0);
  g.setItem(1, "a21", QStringLiteral("7"));
  const quick::GridRows rows = quick::snapshotRows(g);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0][0].has_value());
  rt::Grid t(quick::dw_qyhsfx().columns);
  t.insertRow(0);
  t.insertRow(0);
  quick::replaceRows(t, rows);
  ASSERT_EQ(t.rowCount(), 1);
  EXPECT_EQ(t.text(1, "a21"), "7");
  EXPECT_FALSE(t.item(1, "ls_issue").has_value());
}

}  // namespace
