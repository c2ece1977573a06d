// Speed of the pattern classifiers over a history of 100,000 draws, each
// classified in all five pattern groups, as the pattern tables do.

#include "classify/classify.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <random>

namespace {

// Besides sizing the history, this count enters the items-processed figure of each benchmark
// below, so the lists must keep exactly this many entries for the reported rates to be true.
constexpr int kDraws = 100000;

// The three lists run in parallel: the entries at one index come from the same draw.
struct History {
  QList<QString> pairs;    // first and second number, "01,02"
  QList<QString> triples;  // first three numbers, "01,02,03"
  QList<QString> sums;     // sum of the first three numbers, "06"
};

QString num(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Built on the first call and kept for the whole run. Each benchmark fetches it before its timed
// loop, so the cost of building it is not measured, and the fixed seed gives them all the same
// input.
const History& history() {
  static const History h = [] {
    History h;
    std::mt19937 rng(20140506);
    std::array<int, 11> balls{};
    for (int i = 0; i < 11; ++i) balls[i] = i + 1;
    for (int d = 0; d < kDraws; ++d) {
      // Shuffling the eleven distinct numbers and reading from the front means no number repeats
      // within a draw.
      std::shuffle(balls.begin(), balls.end(), rng);
      h.pairs.append(num(balls[0]) + "," + num(balls[1]));
      h.triples.append(num(balls[0]) + "," + num(balls[1]) + "," + num(balls[2]));
      // Sums run from 6 (1+2+3) to 30 (9+10+11), so two digits suffice; 1+2+3 is stored as "06".
      h.sums.append(num(balls[0] + balls[1] + balls[2]));
    }
    return h;
  }();
  return h;
}

// Made once at start-up, so the loops over the groups do not spend time turning literals into
// strings.
const std::array<QString, 5> kGroups = {"A", "B", "C", "D", "E"};

void BM_NumberItems(benchmark::State& state) {
  const History& h = history();
  // DoNotOptimize keeps each result alive; without it the compiler could drop calls whose value is
  // unused.
  for (auto _ : state)
    for (const QString& item : h.pairs)
      for (const QString& g : kGroups) benchmark::DoNotOptimize(gf_rq1(item, g));
  // An item here is one classifier call, not one draw: 100,000 draws in 5 groups make 500,000 per
  // iteration.
  state.SetItemsProcessed(state.iterations() * kDraws * 5);
}
BENCHMARK(BM_NumberItems)->Unit(benchmark::kMillisecond);

// As callers that write the group letter as a literal.
void BM_NumberItemsLiteralGroups(benchmark::State& state) {
  const History& h = history();
  for (auto _ : state)
    for (const QString& item : h.pairs) {
      benchmark::DoNotOptimize(gf_rq1(item, "A"));
      benchmark::DoNotOptimize(gf_rq1(item, "B"));
      benchmark::DoNotOptimize(gf_rq1(item, "C"));
      benchmark::DoNotOptimize(gf_rq1(item, "D"));
      benchmark::DoNotOptimize(gf_rq1(item, "E"));
    }
  state.SetItemsProcessed(state.iterations() * kDraws * 5);
}
BENCHMARK(BM_NumberItemsLiteralGroups)->Unit(benchmark::kMillisecond);

void BM_PairSymbols(benchmark::State& state) {
  const History& h = history();
  for (auto _ : state)
    for (const QString& item : h.pairs)
      for (const QString& g : kGroups) benchmark::DoNotOptimize(gf_rq4(item, g));
  state.SetItemsProcessed(state.iterations() * kDraws * 5);
}
BENCHMARK(BM_PairSymbols)->Unit(benchmark::kMillisecond);

void BM_TripleSymbols(benchmark::State& state) {
  const History& h = history();
  for (auto _ : state)
    for (const QString& item : h.triples)
      for (const QString& g : kGroups) benchmark::DoNotOptimize(gf_rq5(item, g, 2));
  state.SetItemsProcessed(state.iterations() * kDraws * 5);
}
BENCHMARK(BM_TripleSymbols)->Unit(benchmark::kMillisecond);

void BM_Sums(benchmark::State& state) {
  const History& h = history();
  for (auto _ : state)
    for (const QString& sum : h.sums)
      for (const QString& g : kGroups) benchmark::DoNotOptimize(gf_k3hz(sum, g));
  state.SetItemsProcessed(state.iterations() * kDraws * 5);
}
BENCHMARK(BM_Sums)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
