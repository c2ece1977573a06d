// Speed of the quick analysis pages over the largest history the window
// loads (90,000 draws, all five pattern groups): the band trend, the month
// analysis and the raw-row drill-down, each from the filled raw grid to the
// filled result grid, as their handlers do it.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <random>

#include "quick/band_trend.h"
#include "quick/drill_down.h"
#include "quick/analysis_stats.h"
#include "quick/grid_objects.h"
#include "quick/month_day.h"
#include "quick/raw_drill_down.h"
#include "quick/raw_rows.h"
#include "runtime/grid.h"

namespace {

constexpr int kDraws = 90000;
const quick::Groups kAll = {true, true, true, true, true};

// 90,000 draws of 81 a day from 1 January 2000 on, oldest first, in the raw grid.
rt::Grid& rawGrid() {
  static rt::Grid* raw = [] {
    auto* g = new rt::Grid(quick::dw_qyhsfx().columns);
    std::array<QStringList, 5> cols;
    QStringList issues;
    std::mt19937 rng(20140506);
    std::array<int, 11> balls{};
    for (int i = 0; i < 11; ++i) balls[size_t(i)] = i + 1;
    QDate day(2000, 1, 1);
    for (int d = 0; d < kDraws; ++d) {
      if (d > 0 && d % 81 == 0) day = day.addDays(1);
      issues << day.toString("yyyyMMdd") + QString::number(d % 81 + 1).rightJustified(3, u'0');
      std::shuffle(balls.begin(), balls.end(), rng);
      for (int k = 0; k < 5; ++k)
        cols[size_t(k)] << QString::number(balls[size_t(k)]).rightJustified(2, u'0');
    }
    g->setColumn("ls_issue", issues);
    quick::writeRawRows(*g, quick::buildRawRows(cols, 1, kAll));
    return g;
  }();
  return *raw;
}

void BM_QuickBandTrend_90000(benchmark::State& state) {
  const rt::Grid& raw = rawGrid();
  rt::Grid analysis(quick::dw_qyhsfx().columns);
  for (auto _ : state) {
    const auto bands =
        quick::bandTrend(raw, 10, quick::Comparison::GreaterEqual, rt::Cell(QString("2")));
    quick::writeBandRows(analysis, bands, quick::groupDigits(kAll));
    benchmark::DoNotOptimize(analysis.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_QuickBandTrend_90000)->Unit(benchmark::kMillisecond);

void BM_QuickMonth_90000(benchmark::State& state) {
  const rt::Grid& raw = rawGrid();
  rt::Grid analysis(quick::dw_qyhsfx().columns);
  for (auto _ : state) {
    quick::writeBandRows(analysis, quick::monthDay(raw, 6), quick::groupDigits(kAll));
    benchmark::DoNotOptimize(analysis.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_QuickMonth_90000)->Unit(benchmark::kMillisecond);

// A double-click on a late raw row: the followers of its letter-group key
// into one grid and of its issue tail into another.
void BM_QuickRawDrillDown_90000(benchmark::State& state) {
  const rt::Grid& raw = rawGrid();
  rt::Grid byKey(quick::dw_qyhsfx().columns), byTail(quick::dw_qyhsfx().columns);
  const int row = raw.rowCount() - 40;
  for (auto _ : state) {
    const quick::RawFollowers found = quick::rawFollowers(raw, row);
    quick::replaceRows(byKey, found.byKey);
    quick::replaceRows(byTail, found.byTail);
    benchmark::DoNotOptimize(byKey.rowCount() + byTail.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_QuickRawDrillDown_90000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
