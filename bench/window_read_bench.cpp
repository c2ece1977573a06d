// The user actions that read the draw table, in the real windows offscreen
// over a real SQLite file through unixODBC: opening the draw history window,
// choosing "数据A" in the direct-two filter window, opening the quick
// analysis window (no saved settings: every draw is loaded).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <random>

#include "bench_db.h"
#include "filter/direct_two/w_zx.h"
#include "history/w_data.h"
#include "quick/w_qyhsfx.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "runtime/window.h"

namespace {

int g_stored = -1;

// The game database of game "1" holding n draws, sqlca connected to it.
void storeDraws(int n) {
  if (g_stored == n) return;
  bench::openGameDatabase(bench::randomDraws(n));
  g_stored = n;
}

template <typename W>
void openAndClose(benchmark::State& state) {
  storeDraws(int(state.range(0)));
  for (auto _ : state) {
    W* w = rt::openWindow<W>();
    if (!w) {
      state.SkipWithError("window did not open");
      break;
    }
    state.PauseTiming();
    delete w;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_HistoryOpen(benchmark::State& state) { openAndClose<w_data>(state); }
BENCHMARK(BM_HistoryOpen)->Arg(15000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QuickOpen(benchmark::State& state) { openAndClose<w_qyhsfx>(state); }
BENCHMARK(BM_QuickOpen)->Arg(15000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DirectTwoDataModeA(benchmark::State& state) {
  storeDraws(int(state.range(0)));
  w_zx* w = rt::openWindow<w_zx>();
  if (!w) {
    state.SkipWithError("window did not open");
    return;
  }
  for (auto _ : state) {
    w->ddlb_1->setText(QStringLiteral("数据A"));
    w->ddlb_1_selectionchanged(w->ddlb_1->selectedIndex());
  }
  delete w;
  QApplication::processEvents();
}
BENCHMARK(BM_DirectTwoDataModeA)->Arg(15000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWindowBenchmarks(argc, argv); }
