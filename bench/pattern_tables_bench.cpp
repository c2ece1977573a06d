// Pattern tables and merge over a 15,000-draw history.
#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <array>
#include <random>

#include "bench_history.h"
#include "classify/classify.h"
#include "filter/direct_two/direct_two.h"
#include "filter/grid_objects.h"
#include "filter/patterns.h"
#include "runtime/grid.h"

namespace {

// The history is filled and the grids get their columns before the loop, so only building the
// tables and merging them is timed.
void BM_PatternTables_15000(benchmark::State& state) {
  rt::Grid history;
  history.setObject(filter::dw_datasj7());
  bench::fillHistory(history, 15000);
  std::array<rt::Grid, 5> tables;
  for (auto& t : tables) t.setObject(filter::dw_tj());
  rt::Grid merged;
  merged.setObject(filter::dw_tj());
  // Both arrays point at the same five grids: the build fills them through this one and the merge
  // reads them through the next, so the build has to come first.
  const std::array<rt::Grid*, 5> out = {&tables[0], &tables[1], &tables[2], &tables[3], &tables[4]};
  const std::array<const rt::Grid*, 5> in = {&tables[0], &tables[1], &tables[2], &tables[3],
                                             &tables[4]};
  // The grids are reused and not emptied here, so later iterations start with the rows of the one
  // before.
  for (auto _ : state) {
    filter::buildPatternTables(
        history, [](const rt::Grid& g, int r) { return filter::directTwoItem(g, r, true, false); },
        [](const QString& item, const char* group) { return gf_rq1(item, group); }, out);
    filter::mergePatternTables(in, {true, true, true, true, true}, merged);
    benchmark::DoNotOptimize(merged.rowCount());
  }
}
BENCHMARK(BM_PatternTables_15000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
