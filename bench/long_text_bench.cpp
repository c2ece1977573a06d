// A repaint of the direct-two filter window's lists, offscreen, after the
// user's own imports: the number list dw_10 after "导入已有大底" of a file
// that is one item without blanks or line breaks, and the condition list
// dw_9 after "导入条件" of a file with one long field. A cell shows a few
// dozen characters, so a list holding a ten-million-character item should
// repaint about as fast as one holding a short item.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdlib>

#include "bench_db.h"
#include "filter/direct_two/w_zx.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "runtime/window.h"

namespace {

w_zx* window() {
  static w_zx* w = bench::openWindowOver<w_zx>(200);
  return w;
}

void repaint(benchmark::State& state, rt::DataWindow* dw) {
  // The first paint lays out the window; the user waits for every later one.
  benchmark::DoNotOptimize(dw->grab());
  for (auto _ : state) benchmark::DoNotOptimize(dw->grab());
}

// Arg: the characters of the one imported item.
void BM_NumberListRepaint(benchmark::State& state) {
  w_zx* w = window();
  w->cb_15_clicked();
  bench::scriptedDialogs()->chooseFile(bench::longItemFile(state.range(0)));
  w->cb_10_clicked();
  if (w->dw_10->rowCount() != 1 || w->dw_10->text(1, "ls_issue").size() != state.range(0)) {
    state.SkipWithError("the item was not imported whole");
    return;
  }
  repaint(state, w->dw_10);
}
BENCHMARK(BM_NumberListRepaint)->Arg(30)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Arg: the characters of the condition's first field.
void BM_ConditionListRepaint(benchmark::State& state) {
  w_zx* w = window();
  w->cb_7_clicked();
  const QString path =
      bench::scratchDir()->filePath(QStringLiteral("cond%1.txt").arg(state.range(0)));
  {
    QFile f(path);
    const QByteArray row =
        QByteArray(state.range(0), '1') + QByteArrayLiteral("\tA**\t>\t0\t\t\r\n");
    if (!f.open(QIODevice::WriteOnly) || f.write(row) != row.size()) std::abort();
  }
  bench::scriptedDialogs()->chooseFile(path);
  w->cb_6_clicked();
  if (w->dw_9->rowCount() != 1 || w->dw_9->text(1, "ls_issue").size() != state.range(0)) {
    state.SkipWithError("the condition was not imported whole");
    return;
  }
  repaint(state, w->dw_9);
}
BENCHMARK(BM_ConditionListRepaint)->Arg(5)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A list box (the main window's menu is one) holding one entry of `chars`
// characters beside a short one.
void BM_ListBoxRepaint(benchmark::State& state) {
  rt::ListBox box;
  box.resize(200, 300);
  box.addItem(QStringLiteral("开奖号码"));
  box.addItem(QString(state.range(0), u'8'));
  box.show();
  QApplication::processEvents();
  benchmark::DoNotOptimize(box.grab());
  for (auto _ : state) benchmark::DoNotOptimize(box.grab());
}
BENCHMARK(BM_ListBoxRepaint)->Arg(30)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWindowBenchmarks(argc, argv); }
