#include <gtest/gtest.h>

#include "quick/analysis_stats.h"
#include "quick/grid_objects.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

// One column written as characters: M the marker, x another count, - no value,
// a digit that value.
std::vector<rt::Cell> cells(const char* rows) {
  std::vector<rt::Cell> c;
  for (const char* p = rows; *p; ++p) {
    if (*p == '-')
      c.emplace_back();
    else if (*p == 'M')
      c.emplace_back(quick::kMarker);
    else if (*p == 'x')
      c.emplace_back(QStringLiteral("7"));
    else
      c.emplace_back(QString(QChar(*p)));
  }
  return c;
}

QString cellText(const quick::GapStats& s) { return quick::statCell(s); }

TEST(QuickAnalysisGaps, MarkerRunsWithNoValueEndingARun) {
  const struct {
    const char* rows;
    const char* want;
  } cases[] = {
      {"xxMxMxxx", "2┌2└3"}, {"M", "1┌0└0"},     {"x", "0┌0└1"},      {"xxxx", "0┌0└4"},
      {"xxxM", "1┌3└0"},     {"MMxx", "2┌0└2"},  {"xxMxxM", "2┌2└0"},  // equal runs
      {"xx-xx", "0┌2└2"},    {"xxx-M", "1┌3└0"},  // no value ends a run, counts nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(cellText(quick::cellGaps(cells(c.rows), quick::kMarker)), QString::fromUtf8(c.want))
        << c.rows;
  // Only the whole text is the marker.
  EXPECT_EQ(
      quick::cellGaps({rt::Cell(quick::kMarker + "1"), rt::Cell(quick::kMarker)}, quick::kMarker)
          .longest,
      1);
}

class QuickAnalysisStatistics : public ::testing::Test {
 protected:
  rt::Grid stats{quick::dw_qyhsfx_tj().columns};
  quick::CellColumns cols;
  void rows(const char* all) {
    for (auto& c : cols) c = cells(all);
  }
};

TEST_F(QuickAnalysisStatistics, CategoryAndGroupRows) {
  rows("000000");
  cols[1] = cells("xxMxM-");   // B: marked twice, a cell without a value at the end
  cols[14] = cells("202210");  // ABC, the worked example of the letter-group rows
  cols[16] = cells("44-44M");  // GHI: no value and a marker
  quick::fillAnalysisStatistics(stats, cols, "135");
  ASSERT_EQ(stats.rowCount(), 19);
  for (int r = 1; r <= 19; ++r) {
    EXPECT_EQ(stats.text(r, 1), "135");
    EXPECT_EQ(stats.text(r, 2), QString::fromLatin1(quick::kStatLabels[r - 1]));
  }
  EXPECT_EQ(stats.text(1, "a1"), "0┌0└6");
  EXPECT_EQ(stats.text(1, "a2"), "6┌0└0");
  EXPECT_EQ(stats.text(2, "a1"), "2┌2└0");
  EXPECT_EQ(stats.text(2, "a2"), "4┌0└0");  // the cell without a value is unmarked
  for (const char* c : {"a3", "a4", "a5"}) EXPECT_EQ(stats.text(2, c), "0┌0└0");
  EXPECT_FALSE(stats.item(2, "a6").has_value());
  EXPECT_EQ(stats.text(15, "a1"), "2┌3└0");
  EXPECT_EQ(stats.text(15, "a2"), "1┌4└1");
  EXPECT_EQ(stats.text(15, "a3"), "3┌1└2");
  EXPECT_EQ(stats.text(15, "a15"), "0┌0└6");
  EXPECT_FALSE(stats.item(15, "a16").has_value());
  EXPECT_EQ(stats.text(17, "a5"), "4┌0└1");
  EXPECT_EQ(stats.text(17, "a1"), "0┌2└3");  // the marker holds no value
}

TEST_F(QuickAnalysisStatistics, ValuesAboveFourteenAndRepeatedRuns) {
  for (auto& c : cols) c = {rt::Cell("15"), rt::Cell("15"), rt::Cell("15")};
  quick::fillAnalysisStatistics(stats, cols, "");
  quick::fillAnalysisStatistics(stats, cols, "");
  ASSERT_EQ(stats.rowCount(), 19);
  for (int v = 1; v <= 15; ++v) EXPECT_EQ(stats.text(19, 2 + v), "0┌0└3");
  EXPECT_EQ(stats.text(19, 1), "");
}

TEST_F(QuickAnalysisStatistics, NoRowsLeavesTheGridEmpty) {
  stats.insertRow(0);
  quick::fillAnalysisStatistics(stats, cols, "1");
  EXPECT_EQ(stats.rowCount(), 0);
}

TEST(QuickAnalysisColumns, KeepCellsWithoutAValue) {
  rt::Grid g(quick::dw_qyhsfx().columns);
  g.insertRow(0);
  g.insertRow(0);
  g.setItem(1, "a1", QStringLiteral("挣"));
  g.setItem(2, "a19", QStringLiteral("3"));
  const quick::CellColumns c = quick::cellColumns(g);
  ASSERT_EQ(c[0].size(), 2u);
  EXPECT_EQ(c[0][0], rt::Cell("挣"));
  EXPECT_FALSE(c[0][1].has_value());
  EXPECT_EQ(c[18][1], rt::Cell("3"));
}

}  // namespace
