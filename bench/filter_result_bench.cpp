// The direct-two window's filter run as the user starts it with "旗鱼并出号",
// offscreen, until its result edit mle_1 is painted: the run over the base
// set imported with "导入已有大底", the result text set, the verification
// after it and the paint. The condition keeps every item, so each run keeps
// the list the last one left. A base file of one item without blanks (the
// pairs "01," … run together) should show in about the time of a file of as
// many bytes of short items.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdlib>

#include "bench_db.h"
#include "filter/direct_two/w_zx.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/dialogs.h"
#include "runtime/window.h"

namespace {

// The window over 200 draws with "数据A" and "前二" chosen and one condition
// that holds for every item.
w_zx* window() {
  static w_zx* w = [] {
    w_zx* opened = bench::openWindowOver<w_zx>(200);
    opened->ddlb_1->setText(QStringLiteral("数据A"));
    opened->ddlb_1_selectionchanged(opened->ddlb_1->selectedIndex());
    opened->cbx_1->click();
    for (rt::CheckBox* b : opened->patternBoxes()) b->setChecked(true);
    opened->ddlb_5->setText(QStringLiteral("LMN"));
    opened->ddlb_5_selectionchanged(opened->ddlb_5->selectedIndex());
    opened->ddlb_3->setText(QStringLiteral(">="));
    opened->ddlb_3_selectionchanged(opened->ddlb_3->selectedIndex());
    opened->ddlb_4->setText(QStringLiteral("0"));
    opened->cb_4->click();
    if (opened->dw_9->rowCount() != 1) std::abort();
    return opened;
  }();
  return w;
}

// A base file of `bytes` bytes of the items "01,02 03,04 …", a blank after each.
QString shortItemsFile(qsizetype bytes) {
  const QString path = bench::scratchDir()->filePath(QStringLiteral("short%1.txt").arg(bytes));
  if (QFile::exists(path)) return path;
  QByteArray text;
  for (int k = 0; text.size() < bytes; ++k)
    text += QByteArray::number(k % 11 + 1).rightJustified(2, '0') + ',' +
            QByteArray::number((k + 3) % 11 + 1).rightJustified(2, '0') + ' ';
  text.truncate(bytes);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) std::abort();
  return path;
}

void runShowsResult(benchmark::State& state, const QString& baseFile, qsizetype resultChars) {
  w_zx* w = window();
  w->cb_15_clicked();
  bench::scriptedDialogs()->chooseFile(baseFile);
  w->cb_10_clicked();
  for (auto _ : state) {
    bench::scriptedDialogs()->boxes.clear();
    w->cb_23->click();
    benchmark::DoNotOptimize(w->mle_1->grab());
  }
  if (w->mle_1->text().size() != resultChars) state.SkipWithError("the result is not whole");
  state.counters["items"] = double(w->dw_10->rowCount());
}

// Arg: the bytes of the base file.
void BM_FilterRunShowsResult_ShortItems(benchmark::State& state) {
  // Every item of five characters comes back with its blank.
  runShowsResult(state, shortItemsFile(state.range(0)), state.range(0) / 6 * 6);
}
BENCHMARK(BM_FilterRunShowsResult_ShortItems)->Arg(300'000)->Unit(benchmark::kMillisecond);

// Arg: the characters of the one item.
void BM_FilterRunShowsResult_LongItem(benchmark::State& state) {
  runShowsResult(state, bench::longItemFile(state.range(0)), state.range(0) + 1);
}
BENCHMARK(BM_FilterRunShowsResult_LongItem)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWindowBenchmarks(argc, argv); }
