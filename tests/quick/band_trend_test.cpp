/*
 * Checks how raw rows are cut into bands of a fixed length and how the rows that meet a comparison
 * are counted per category. The tests follow the data: a text becomes a Comparison, bandRows
 * counts with it, writeBandRows puts the counts and their sums into a grid, and markEarnings
 * replaces counts above a limit with the marker. All input is built here, without a window or a
 * database.
 */
#include <gtest/gtest.h>

#include "quick/analysis_stats.h"
#include "quick/band_trend.h"
#include "quick/grid_objects.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

using quick::Comparison;

TEST(QuickBandTrend, Comparisons) {
  // The last text is no known comparison and has to fail for all three values, not fall back to
  // one of the others.
  const struct {
    const char* text;
    bool below, equal, above;  // value 2, 3, 4 against the threshold 3
  } cases[] = {
      {"大于", false, false, true},    {"小于", true, false, false},
      {"等于", false, true, false},    {"不等于", true, false, true},
      {"大于等于", false, true, true}, {"小于等于", true, true, false},
      {"大约", false, false, false},
  };
  for (const auto& c : cases) {
    const Comparison cmp = quick::comparisonOf(QString::fromUtf8(c.text));
    EXPECT_EQ(quick::meets(rt::Cell("2"), cmp, rt::Cell("3")), c.below) << c.text;
    EXPECT_EQ(quick::meets(rt::Cell("3"), cmp, rt::Cell("3")), c.equal) << c.text;
    EXPECT_EQ(quick::meets(rt::Cell("4"), cmp, rt::Cell("3")), c.above) << c.text;
    // A missing value on either side meets nothing, not even 不等于.
    EXPECT_FALSE(quick::meets(rt::Cell(), cmp, rt::Cell("3"))) << c.text;
    EXPECT_FALSE(quick::meets(rt::Cell("3"), cmp, rt::Cell())) << c.text;
  }
}

// n raw rows whose category k holds (row + k) % 6.
struct Raw {
  QStringList issues;
  std::array<std::vector<rt::Cell>, 14> cats;
  explicit Raw(int n) {
    for (int r = 0; r < n; ++r) {
      // Row 1 gets 20140000001; a band label later shows the last seven digits.
      issues << QStringLiteral("2014%1").arg(r + 1, 7, 10, QLatin1Char('0'));
      for (int k = 0; k < 14; ++k) cats[size_t(k)].emplace_back(QString::number((r + k) % 6));
    }
  }
};

TEST(QuickBandTrend, BandsOfNRowsTheLastOneShorter) {
  const struct {
    // 25 rows in tens end at rows 10, 20 and 25, counted from 1. No rows, or a length of 0, give
    // no band.
    int rows, length;
    std::vector<int> lastRows;
  } cases[] = {{25, 10, {10, 20, 25}}, {20, 10, {10, 20}}, {5, 10, {5}}, {0, 10, {}}, {5, 0, {}}};
  for (const auto& c : cases) {
    const Raw raw(c.rows);
    const auto bands =
        quick::bandRows(raw.issues, raw.cats, c.length, Comparison::GreaterEqual, rt::Cell("0"));
    ASSERT_EQ(bands.size(), c.lastRows.size()) << c.rows;
    for (size_t b = 0; b < bands.size(); ++b) {
      // The third band of 25 rows runs from 20 + 1 to 25, so it counts 5 rows.
      const int last = c.lastRows[b], first = b == 0 ? 1 : c.lastRows[b - 1] + 1;
      EXPECT_EQ(bands[b].label, QString::number(b + 1) + " " + raw.issues[last - 1].right(7));
      EXPECT_EQ(bands[b].counts[13], last - first + 1);  // every row meets ">= 0"
    }
  }
}

TEST(QuickBandTrend, CountsAndSumsPerBand) {
  const Raw raw(12);
  const auto bands = quick::bandRows(raw.issues, raw.cats, 6, Comparison::Equal, rt::Cell("5"));
  ASSERT_EQ(bands.size(), 2u);
  // Every value 0..5 occurs once in six consecutive rows.
  for (const auto& b : bands)
    for (int k = 0; k < 14; ++k) EXPECT_EQ(b.counts[size_t(k)], 1);
  quick::BandRow b;
  for (int k = 0; k < 14; ++k) b.counts[size_t(k)] = k + 1;
  // The first four sums take three counts each, from 1+2+3 = 6 to 10+11+12 = 33. The last takes
  // 12, 13 and 14, so the twelfth category is in two sums.
  EXPECT_EQ(b.sums(), (std::array<int, 5>{6, 15, 24, 33, 12 + 13 + 14}));

  rt::Grid g(quick::dw_qyhsfx().columns);
  g.insertRow(0);
  quick::writeBandRows(g, {b}, "24");
  ASSERT_EQ(g.rowCount(), 1);
  EXPECT_EQ(g.text(1, "ls_hm"), "24");
  EXPECT_EQ(g.text(1, "a14"), "14");
  EXPECT_EQ(g.text(1, "a19"), "39");
  EXPECT_FALSE(g.item(1, "a20").has_value());
}

TEST(QuickBandTrend, BreakEvenRoundsHalfUp) {
  // The wanted numbers fit periods * bets * 2 / amount: 10*5*2/19 = 5.26 gives 5, and 10*1*2/8 =
  // 2.5 gives 3.
  const struct {
    int periods, amount, bets, want;
  } cases[] = {{10, 19, 5, 5}, {10, 8, 1, 3}, {100, 19, 2, 21}, {10, 15, 3, 4}, {1, 100, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(quick::breakEven(c.periods, c.amount, c.bets), c.want)
        << c.periods << "/" << c.amount;
  EXPECT_EQ(quick::numberOf("abc"), 0);
  EXPECT_EQ(quick::numberOf(""), 0);
  EXPECT_EQ(quick::numberOf(" 12"), 12);
}

TEST(QuickBandTrend, MarkingKeepsEarlierMarksAndLeavesOtherColumns) {
  rt::Grid g(quick::dw_qyhsfx().columns);
  g.insertRow(0);
  g.setItem(1, "a1", QStringLiteral("3"));
  g.setItem(1, "a2", QStringLiteral("4"));
  g.setItem(1, "a15", QStringLiteral("9"));
  // Only a count above the limit is marked: 4 is, 3 is not. The 9 in a15 stays, as that column
  // holds a sum and no category.
  EXPECT_EQ(quick::markEarnings(g, 3), 1);
  EXPECT_EQ(g.text(1, "a1"), "3");
  EXPECT_EQ(g.text(1, "a2"), quick::kMarker);
  EXPECT_EQ(g.text(1, "a15"), "9");
  EXPECT_FALSE(g.item(1, "a3").has_value());
  EXPECT_EQ(quick::markEarnings(g, 2), 1);  // the marked cell reads 0 and stays
  EXPECT_EQ(g.text(1, "a1"), quick::kMarker);
  EXPECT_EQ(g.text(1, "a2"), quick::kMarker);
}

}  // namespace
