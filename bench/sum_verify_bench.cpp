// Speed of the sum window's verification over the newest draws, as its
// second verify button does it: rows written and the statistics after.

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <random>

#include "bench_history.h"
#include "filter/grid_objects.h"
#include "filter/sum/sum_rules.h"
#include "filter/verification.h"

namespace {

using namespace filter;

Condition cond(const char* letters, const char* comparison, const char* digits) {
  return {QStringLiteral("12345"),   QString::fromUtf8(letters), QString::fromUtf8(comparison),
          QString::fromUtf8(digits), QStringLiteral("和值"),     std::nullopt};
}

// The newest 10,001 of 15,000 draws under "前三和值", five conditions that
// each name all five pattern groups.
void BM_Verify_Sum_10001x5(benchmark::State& state) {
  const QList<Draw> history = bench::randomDraws(15000);
  const QList<Condition> c = {cond("ABC", "<=", "9"), cond("DEF", ">=", "0"),
                              cond("GHI", "<>", "15"), cond("JKL", "<", "12"),
                              cond("M**", "<=", "5")};
  const PlayRules& rules = sum::sumRules(3);
  rt::Grid dw_11(dw_yz111().columns), dw_15(dw_yz222().columns);
  for (auto _ : state) {
    Verification v = verifyNewest(history, QStringLiteral("10000"), c, rules);
    writeVerification(dw_11, std::move(v.rows));
    Statistics s = verificationStatistics(dw_11.column("ls_a6"), 28, 0);
    s.prizeKnown = false;
    writeStatistics(dw_15, s.rows());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Verify_Sum_10001x5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
