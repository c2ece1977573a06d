// Speed of the quick analysis over the largest history the window loads:
// raw rows for 90,000 draws in all five pattern groups written into the raw
// grid, then the hit and gap statistics over that grid.

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <random>

#include "quick/gap_stats.h"
#include "quick/grid_objects.h"
#include "quick/raw_rows.h"
#include "runtime/grid.h"

namespace {

constexpr int kDraws = 90000;

const std::array<QStringList, 5>& history() {
  static const std::array<QStringList, 5> h = [] {
    std::array<QStringList, 5> cols;
    std::mt19937 rng(20140506);
    std::array<int, 11> balls{};
    for (int i = 0; i < 11; ++i) balls[size_t(i)] = i + 1;
    for (int d = 0; d < kDraws; ++d) {
      std::shuffle(balls.begin(), balls.end(), rng);
      for (int k = 0; k < 5; ++k)
        cols[size_t(k)] << QString::number(balls[size_t(k)]).rightJustified(2, u'0');
    }
    return cols;
  }();
  return h;
}

void BM_QuickRawRows_90000(benchmark::State& state) {
  const std::array<QStringList, 5>& h = history();
  const quick::Groups all = {true, true, true, true, true};
  int code = 1;
  for (auto _ : state) {
    rt::Grid raw(quick::dw_qyhsfx().columns);
    rt::Grid stats(quick::dw_qyhsfx_tj().columns);
    const quick::RawRows rows = quick::buildRawRows(h, code, all);
    quick::writeRawRows(raw, rows);
    quick::fillStatistics(stats, quick::patternColumns(raw), quick::groupDigits(all));
    benchmark::DoNotOptimize(stats.rowCount());
    code = code % quick::kPlayTypes + 1;  // every play type in turn
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_QuickRawRows_90000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
