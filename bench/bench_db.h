#pragma once
// What the database benchmarks share: the same random history, a game
// database made from the schema, and a run in a temporary home.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <random>

#include "resources/draw_table.h"
#include "resources/resources.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"

namespace bench {

// n draws of 78 a day from `first` on, the numbers shuffled from one seed, so
// that every benchmark reads and writes the same history.
inline QList<draws::Draw> randomDraws(int n, QDate first = QDate(2014, 1, 1)) {
  std::mt19937 rng(20140506);
  std::array<int, 11> balls{};
  for (int i = 0; i < 11; ++i) balls[size_t(i)] = i + 1;
  QList<draws::Draw> out;
  out.reserve(n);
  QDate day = first;
  int no = 1;
  for (int d = 0; d < n; ++d) {
    std::shuffle(balls.begin(), balls.end(), rng);
    draws::Draw draw;
    draw.issue = day.toString(QStringLiteral("yyyyMMdd")) + QString::number(no).rightJustified(3, u'0');
    for (int k = 0; k < 5; ++k)
      draw.numbers << QString::number(balls[size_t(k)]).rightJustified(2, u'0');
    out << draw;
    if (++no > 78) {
      no = 1;
      day = day.addDays(1);
    }
  }
  return out;
}

// Connects `tr` to the SQLite file through a user data source of its own and
// creates the tables; a benchmark without its database cannot run at all.
inline void connectDatabase(rt::Transaction& tr, const QString& dsn, const QString& file) {
  if (!rt::writeUserDataSource(dsn, QStringLiteral("SQLite3"), {{QStringLiteral("Database"), file}}))
    std::abort();
  tr.DBParm = QStringLiteral("ConnectString='DSN=") + dsn + QStringLiteral(";UID=admin;PWD=x'");
  if (tr.connect() != 0) std::abort();
  for (const QString& stmt : resources::schemaStatements())
    if (tr.execute(stmt) == -1) std::abort();
  if (tr.commit() != 0) std::abort();
}

// Stores the draws through the draw table module (which commits them).
inline void storeDraws(rt::Transaction& tr, const QList<draws::Draw>& list) {
  if (!draws::insertDraws(tr, list)) std::abort();
}

// Runs the registered benchmarks with the data sources in a temporary folder,
// never in the real home.
inline int runInTemporaryHome(int& argc, char** argv, QTemporaryDir& dir) {
  qputenv("ODBCINI", dir.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
  rt::ensureUtf8Ctype();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
