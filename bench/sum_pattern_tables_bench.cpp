// The sum window's pattern tables and merge over 15,000 arranged draws, once
// per sum type (modes F to H keep every match, so a table can be that long).
#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <array>
#include <random>

#include "bench_history.h"
#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/patterns.h"
#include "filter/sum/sum_text.h"
#include "runtime/grid.h"

namespace {

void BM_SumPatternTables_15000(benchmark::State& state) {
  const int type = int(state.range(0));
  rt::Grid history;
  history.setObject(filter::dw_datasj7());
  bench::fillHistory(history, 15000);
  std::array<rt::Grid, 5> tables;
  for (auto& t : tables) t.setObject(filter::dw_tj());
  rt::Grid merged;
  merged.setObject(filter::dw_tj());
  const std::array<rt::Grid*, 5> out = {&tables[0], &tables[1], &tables[2], &tables[3], &tables[4]};
  const std::array<const rt::Grid*, 5> in = {&tables[0], &tables[1], &tables[2], &tables[3],
                                             &tables[4]};
  for (auto _ : state) {
    filter::buildPatternTables(
        history, filter::sum::drawSums(type),
        [](const QString& item, const char* group) { return gf_k3hz(item, group); }, out);
    filter::mergePatternTables(in, {true, true, true, true, true}, merged);
    benchmark::DoNotOptimize(merged.rowCount());
  }
}
BENCHMARK(BM_SumPatternTables_15000)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
