// Speed of what the user waits for on the database: reading the draw table
// of a real SQLite file through unixODBC into the draw list grid (every
// window that opens or switches to 数据A does this), and the verification
// grid's workbook export.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <map>
#include <random>

#include "bench_db.h"
#include "filter/grid_objects.h"
#include "filter/verification.h"
#include "resources/draw_objects.h"
#include "resources/resources.h"
#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"

namespace {

QTemporaryDir* g_dir = nullptr;
std::map<int, rt::Transaction*> g_open;

// A game database file holding n draws, connected through its own data source.
rt::Transaction& database(int n) {
  if (auto it = g_open.find(n); it != g_open.end()) return *it->second;
  const QString dsn = QStringLiteral("BenchDraws%1").arg(n);
  auto* tr = new rt::Transaction;
  bench::connectDatabase(*tr, dsn, g_dir->filePath(dsn + QStringLiteral(".db")));
  bench::storeDraws(*tr, bench::randomDraws(n));
  g_open[n] = tr;
  return *tr;
}

void retrieveDraws(benchmark::State& state, int n) {
  rt::Transaction& tr = database(n);
  rt::Grid grid;
  grid.setObject(draws::dw_datasj7());
  for (auto _ : state) {
    if (rt::retrieveGrid(grid, tr, draws::dw_datasj7().select) != n) {
      state.SkipWithError("retrieve failed");
      break;
    }
    if (tr.commit() != 0) {
      state.SkipWithError("commit failed");
      break;
    }
    benchmark::DoNotOptimize(grid.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_RetrieveDraws_15000(benchmark::State& state) { retrieveDraws(state, 15000); }
BENCHMARK(BM_RetrieveDraws_15000)->Unit(benchmark::kMillisecond);

void BM_RetrieveDraws_100000(benchmark::State& state) { retrieveDraws(state, 100000); }
BENCHMARK(BM_RetrieveDraws_100000)->Unit(benchmark::kMillisecond);

// A verification over 15,000 draws: each row an issue, five results, the
// verdict and the gap, as the filter windows write it.
void BM_XlsxExport_15000(benchmark::State& state) {
  rt::Grid dw_11;
  dw_11.setObject(filter::dw_yz111());
  QList<filter::VerifyRow> rows;
  std::mt19937 rng(7);
  int gap = 0;
  for (int d = 0; d < 15000; ++d) {
    filter::VerifyRow r;
    r.issue = QStringLiteral("2014%1").arg(d + 1, 7, 10, QLatin1Char('0'));
    bool hit = true;
    for (auto& c : r.results) {
      const bool held = rng() % 4 != 0;
      c = held ? QStringLiteral("0") : QStringLiteral("1");
      hit = hit && held;
    }
    r.verdict = hit ? QStringLiteral("中") : QStringLiteral("错");
    gap = hit ? 0 : gap + 1;
    r.gap = QString::number(gap);
    rows << r;
  }
  filter::writeVerification(dw_11, rows);
  const QString path = g_dir->filePath(QStringLiteral("verify.xlsx"));
  for (auto _ : state) {
    if (!filter::exportVerification(dw_11, path)) {
      state.SkipWithError("export failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_XlsxExport_15000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  g_dir = &dir;
  const int rc = bench::runInTemporaryHome(argc, argv, dir);
  for (auto& [n, tr] : g_open) delete tr;
  return rc;
}
