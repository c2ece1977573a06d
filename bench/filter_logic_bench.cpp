// Speed of the direct-two filter run over the full set and of the
// verification over the newest draws, as the run and verify buttons do them.

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <random>

#include "bench_history.h"
#include "filter/direct_two/direct_two.h"
#include "filter/filter_run.h"
#include "filter/grid_objects.h"
#include "filter/number_pool.h"
#include "filter/verification.h"

namespace {

using namespace filter;

Condition cond(const char* pattern, const char* letters, const char* comparison, const char* digits,
               const char* position = "前二") {
  return {QString::fromUtf8(pattern), QString::fromUtf8(letters),  QString::fromUtf8(comparison),
          QString::fromUtf8(digits),  QString::fromUtf8(position), std::nullopt};
}

// Conditions that let most items through, so that every one is tested.
QList<Condition> conditions(int n) {
  const QList<Condition> all = {
      cond("12345", "ABC", "<=", "9"),        cond("13***", "DEF", ">=", "0"),
      cond("245**", "GHI", "<>", "9"),        cond("1234*", "JKL", "<", "9"),
      cond("12345", "LMN", "=", "012345678"), cond("1****", "A**", "<=", "1"),
      cond("2****", "B**", ">=", "0"),        cond("35***", "C**", "<", "3"),
      cond("4****", "N**", "=", "01"),        cond("12345", "M**", "<=", "5")};
  return all.mid(0, n);
}

void BM_FilterRun_DirectTwo_110x10(benchmark::State& state) {
  const QList<Condition> c = conditions(10);
  for (auto _ : state) {
    FilterRun run = runFilter(directTwoItems(), c, directTwoRules(), ResultLayout::Blanks);
    benchmark::DoNotOptimize(run);
  }
}
BENCHMARK(BM_FilterRun_DirectTwo_110x10)->Unit(benchmark::kMillisecond);

// The newest 10,001 of 15,000 draws, five conditions, rows written to the
// verification grid and the statistics to theirs.
void BM_Verify_DirectTwo_10001x5(benchmark::State& state) {
  const QList<Draw> history = bench::randomDraws(15000);
  const QList<Condition> c = conditions(5);
  rt::Grid dw_11(dw_yz111().columns), dw_15(dw_yz222().columns);
  for (auto _ : state) {
    Verification v = verifyNewest(history, QStringLiteral("10000"), c, directTwoRules());
    writeVerification(dw_11, std::move(v.rows));
    const Statistics s = verificationStatistics(dw_11.column("ls_a6"), 110, 19);
    writeStatistics(dw_15, s.rows());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Verify_DirectTwo_10001x5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
