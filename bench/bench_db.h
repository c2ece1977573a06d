#pragma once
// What the database benchmarks share: the same random history, a game
// database made from the schema, and a run in a temporary home.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

#include "bench_history.h"
#include "resources/draw_table.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "runtime/window.h"

namespace bench {

// Connects `tr` to the SQLite file through a user data source of its own and
// creates the tables; a benchmark without its database cannot run at all.
inline void connectDatabase(rt::Transaction& tr, const QString& dsn, const QString& file) {
  // The program's own connection settings (lock wait, full sync), so that
  // what is measured is what the user waits for.
  if (!rt::writeUserDataSource(dsn, QStringLiteral("SQLite3"),
                               QList<QPair<QString, QString>>{{QStringLiteral("Database"), file}} +
                                   rt::sqliteConnectionAttributes()))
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

// The game database of game "1" in data/ made afresh holding `draws`, with
// sqlca connected to it as the windows expect.
inline void openGameDatabase(const QList<draws::Draw>& draws) {
  sqlca.disconnect();
  QDir().mkpath(QStringLiteral("data"));
  const QString file = QDir::current().absoluteFilePath(QStringLiteral("data/Wqy11x5.db"));
  QFile::remove(file);
  marlinapp::setGame(QStringLiteral("1"));
  sqlca.DBMS = QStringLiteral("ODBC");
  sqlca.AutoCommit = false;
  connectDatabase(sqlca, QStringLiteral("Wqy11x5"), file);
  storeDraws(sqlca, draws);
}

// The window W opened over a fresh game database of `draws` random draws;
// a benchmark without its window has nothing to measure.
template <class W>
W* openWindowOver(int draws) {
  openGameDatabase(randomDraws(draws));
  W* w = rt::openWindow<W>();
  if (!w) std::abort();
  return w;
}

// The temporary folder a window benchmark runs in, and its scripted dialogs.
inline QTemporaryDir*& scratchDir() {
  static QTemporaryDir* dir = nullptr;
  return dir;
}
inline rt::ScriptedDialogs*& scriptedDialogs() {
  static rt::ScriptedDialogs* dialogs = nullptr;
  return dialogs;
}

// A base file of `chars` characters in the temporary folder: the pairs
// "01," … "11," over and over, no blank and no line break, so one item.
inline QString longItemFile(qsizetype chars) {
  const QString path = scratchDir()->filePath(QStringLiteral("item%1.txt").arg(chars));
  if (QFile::exists(path)) return path;
  QByteArray bytes;
  bytes.reserve(chars);
  for (int k = 0; bytes.size() < chars; k = (k + 1) % 11)
    bytes += QByteArray::number(k + 1).rightJustified(2, '0') + ',';
  bytes.truncate(chars);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  return path;
}

// Runs the registered benchmarks of the program's windows as the program
// runs them, offscreen: the data sources, settings and data/ in a temporary
// folder (never the real home), the program's look, scripted dialogs.
inline int runWindowBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  scratchDir() = &dir;
  qputenv("ODBCINI", dir.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
  QDir::setCurrent(dir.path());
  rt::ensureUtf8Ctype();
  QApplication app(argc, argv);
  rt::applyUiLook();
  scriptedDialogs() = rt::installScriptedDialogs();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sqlca.disconnect();
  scratchDir() = nullptr;
  return 0;
}

}  // namespace bench
