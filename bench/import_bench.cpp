// Speed of the six-column import the user waits for: a draw file read,
// checked line by line against the (empty) table and stored, committed, in
// a real SQLite file through unixODBC. The row-by-row save of a grid that
// the import used before is kept beside it for comparison.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <random>

#include "bench_db.h"
#include "history/draws.h"
#include "resources/draw_objects.h"
#include "resources/draw_table.h"
#include "resources/resources.h"
#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/odbc_setup.h"
#include "runtime/textfile.h"
#include "runtime/transaction.h"

namespace {

QTemporaryDir* g_dir = nullptr;

// The text of a six-column file of n draws, one a day's draw after another.
QString drawFile(int n) {
  QString text;
  for (const draws::Draw& d : bench::randomDraws(n, QDate(2000, 1, 1)))
    text += d.issue + u'\t' + d.numbers.join(u'\t') + QStringLiteral("\r\n");
  return text;
}

rt::Transaction& database() {
  static rt::Transaction* tr = [] {
    auto* t = new rt::Transaction;
    bench::connectDatabase(*t, QStringLiteral("BenchImport"), g_dir->filePath("BenchImport.db"));
    return t;
  }();
  return *tr;
}

void emptyTable(rt::Transaction& tr) {
  if (!draws::deleteAll(tr)) std::abort();
}

void importDraws(benchmark::State& state, int n) {
  rt::Transaction& tr = database();
  const QString path = g_dir->filePath(QStringLiteral("draws%1.txt").arg(n));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(drawFile(n).toLatin1()) < 0) std::abort();
  }
  for (auto _ : state) {
    state.PauseTiming();
    emptyTable(tr);
    state.ResumeTiming();
    const std::optional<QByteArray> bytes = rt::readFile(path);
    if (!bytes) std::abort();
    const QString text = rt::decodeText(*bytes);
    const history::ImportPlan plan = history::planSixColumnImport(text, {});
    if (plan.refusedAt != 0 || plan.added.size() != n || !draws::insertDraws(tr, plan.added)) {
      state.SkipWithError("import failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_ImportDraws_15000(benchmark::State& state) { importDraws(state, 15000); }
BENCHMARK(BM_ImportDraws_15000)->Unit(benchmark::kMillisecond);

void BM_ImportDraws_100000(benchmark::State& state) { importDraws(state, 100000); }
BENCHMARK(BM_ImportDraws_100000)->Unit(benchmark::kMillisecond);

// The file read and checked line by line, nothing stored: the part of the
// import that is not the database's.
void BM_PlanSixColumnImport_15000(benchmark::State& state) {
  const QString text = drawFile(15000);
  for (auto _ : state) {
    const history::ImportPlan plan = history::planSixColumnImport(text, {});
    benchmark::DoNotOptimize(plan.added.size());
  }
  state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_PlanSixColumnImport_15000)->Unit(benchmark::kMillisecond);

// The earlier import: the file's rows appended to the draw grid, which saves
// them with one single-row INSERT each.
void BM_ImportDrawsRowByRow_15000(benchmark::State& state) {
  rt::Transaction& tr = database();
  const QString text = drawFile(15000);
  for (auto _ : state) {
    state.PauseTiming();
    emptyTable(tr);
    rt::Grid grid;
    grid.setObject(draws::dw_datasj7());
    state.ResumeTiming();
    if (grid.importString(text, 1) != 15000 || !draws::saveGrid(grid, tr)) {
      state.SkipWithError("import failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_ImportDrawsRowByRow_15000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  g_dir = &dir;
  return bench::runInTemporaryHome(argc, argv, dir);
}
