// The verification window's "确认出号" as the user clicks it again and again,
// offscreen, until its result edit mle_1 is painted: each click sets the
// same items again over the text the last one left. A click that keeps one
// long item without blanks should cost about what the first one did.

#include <benchmark/benchmark.h>

#include <QPixmap>

#include <cstdlib>

#include "bench_db.h"
#include "runtime/controls.h"
#include "verify/w_hm_yz.h"

namespace {

// Arg: the characters of the long item, handed over with a short one.
void BM_ConfirmAgainShowsALongItem(benchmark::State& state) {
  static bool opened = false;
  if (!opened) {
    bench::openGameDatabase(bench::randomDraws(200));
    opened = true;
  }
  QString item;
  item.reserve(state.range(0) + 6);
  while (item.size() < state.range(0)) item += QStringLiteral("01,02,");
  item.truncate(state.range(0));
  st_yz.ls_issue = QStringLiteral("20140101004");
  st_yz.ls_xz = QStringLiteral("前二");
  st_yz.ls_hm = {item, QStringLiteral("01,02")};
  w_hm_yz* w = w_hm_yz::handOff();
  if (!w) std::abort();
  w->sle_16->setText(QStringLiteral("A"));
  w->mle_1->setText(QString());
  for (auto _ : state) {
    w->cb_4->click();
    benchmark::DoNotOptimize(w->mle_1->grab());
  }
  if (w->mle_1->text().size() != item.size() + 1) state.SkipWithError("the result is not whole");
}
BENCHMARK(BM_ConfirmAgainShowsALongItem)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWindowBenchmarks(argc, argv); }
