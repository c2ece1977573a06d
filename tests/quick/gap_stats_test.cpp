#include <gtest/gtest.h>

#include "quick/gap_stats.h"
#include "quick/grid_objects.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

// Rows written as H (the value) and x (another value), oldest first.
quick::GapStats ofPattern(const char* rows) {
  QStringList col;
  for (const char* p = rows; *p; ++p) col << (*p == 'H' ? "2" : "0");
  return quick::valueGaps(col, 6)[2];
}

TEST(QuickGapStats, CountLongestAndCurrentGap) {
  // Kept as written: the formatter would move these line breaks on every pass.
  // clang-format off
  const struct {
    const char* rows;
    int hits, longest, current;
  } cases[] = {
      {"xHxxHx", 2, 2, 1},
      {"Hxxxxx", 1, 0, 5},
      {"xxxxxH", 1, 5, 0},
      {"xxxxxx", 0, 0, 6},
      {"HHHHHH", 6, 0, 0},
      {"", 0, 0, 0},
      {"xHxxxx", 1, 1, 4},  // the run after the last hit is no longest gap
      {"xxHxxH", 2, 2, 0},  // equal runs
  };
  // clang-format on
  for (const auto& c : cases) {
    const quick::GapStats s = ofPattern(c.rows);
    EXPECT_EQ(s.hits, c.hits) << c.rows;
    EXPECT_EQ(s.longest, c.longest) << c.rows;
    EXPECT_EQ(s.current, c.current) << c.rows;
  }
}

TEST(QuickGapStats, TextsThatAreNoNumberAreMissesForEveryValue) {
  const std::vector<quick::GapStats> s = quick::valueGaps({"1", "", "挣", " 1", "1"}, 3);
  EXPECT_EQ(s[1].hits, 2);
  EXPECT_EQ(s[1].longest, 3);
  EXPECT_EQ(s[0].hits, 0);
  EXPECT_EQ(s[0].current, 5);
  EXPECT_EQ(quick::cellValue("12"), 12);
  EXPECT_EQ(quick::cellValue("-1"), -1);
}

TEST(QuickGapStats, CountersAreNotSixteenBit) {
  QStringList col;
  for (int i = 0; i < 40000; ++i) col << "0";
  col << "1";
  const std::vector<quick::GapStats> s = quick::valueGaps(col, 2);
  EXPECT_EQ(s[0].hits, 40000);
  EXPECT_EQ(s[1].longest, 40000);
  EXPECT_EQ(quick::statCell(s[1]), QString::fromUtf8("1┌40000└0"));
}

TEST(QuickStatistics, NineteenRowsWithLabelsAndShownValues) {
  // Four rows, oldest first: A holds 1,0,1,5; ABC 15,0,3,3; others 0.
  quick::PatternColumns cols;
  for (std::vector<int>& c : cols) c = {0, 0, 0, 0};
  cols[0] = {1, 0, 1, 5};
  cols[14] = {15, 0, 3, 3};
  rt::Grid g(quick::dw_qyhsfx_tj().columns);
  g.insertRow(0);  // an earlier run's row goes
  quick::fillStatistics(g, cols, "13");
  ASSERT_EQ(g.rowCount(), 19);
  for (int r = 1; r <= 19; ++r) {
    EXPECT_EQ(g.text(r, 1), "13");
    EXPECT_EQ(g.text(r, 2), quick::kStatLabels[r - 1]);
  }
  const auto cell = [&](int row, int value) { return g.text(row, 3 + value); };
  EXPECT_EQ(cell(1, 0), QString::fromUtf8("1┌1└2"));
  EXPECT_EQ(cell(1, 1), QString::fromUtf8("2┌1└1"));
  EXPECT_EQ(cell(1, 2), QString::fromUtf8("0┌0└4"));
  EXPECT_EQ(cell(1, 4), QString::fromUtf8("0┌0└4"));
  // Value 5 of a category and 15 of a letter group are counted, not shown.
  EXPECT_FALSE(g.item(1, 8).has_value());
  EXPECT_EQ(cell(2, 0), QString::fromUtf8("4┌0└0"));
  EXPECT_EQ(cell(15, 0), QString::fromUtf8("1┌1└2"));
  EXPECT_EQ(cell(15, 3), QString::fromUtf8("2┌2└0"));
  EXPECT_EQ(cell(15, 14), QString::fromUtf8("0┌0└4"));
  EXPECT_FALSE(g.item(15, 18).has_value());
  for (int c = 18; c <= 23; ++c) EXPECT_FALSE(g.item(19, c).has_value()) << c;
}

TEST(QuickStatistics, ColumnsReadFromRawRowsAsValues) {
  rt::Grid raw(quick::dw_qyhsfx().columns);
  raw.setColumn("a1", {"3", "", "挣"});
  raw.setColumn("a19", {"12", "0", "x"});
  const quick::PatternColumns cols = quick::patternColumns(raw);
  EXPECT_EQ(cols[0], (std::vector<int>{3, -1, -1}));
  EXPECT_EQ(cols[18], (std::vector<int>{12, 0, -1}));
  EXPECT_EQ(cols[5], (std::vector<int>{-1, -1, -1}));  // cells without a value
}

TEST(QuickStatistics, EmptyRowsGiveZeroCells) {
  rt::Grid g(quick::dw_qyhsfx_tj().columns);
  quick::fillStatistics(g, {}, "");
  ASSERT_EQ(g.rowCount(), 19);
  EXPECT_EQ(g.text(1, 1), "");
  EXPECT_EQ(g.text(14, 7), QString::fromUtf8("0┌0└0"));
  EXPECT_EQ(g.text(19, 17), QString::fromUtf8("0┌0└0"));
}

}  // namespace
