#include <QVariantList>

#include <random>

#include "history/w_data.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/odbc_setup.h"
#include "runtime/window.h"
#include "shots.h"

namespace {

// A game database with a few hundred draws of consecutive days.
bool fillDraws(const QString& dir, int n) {
  rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", dir + "/Wqy11x5.db"}});
  marlinapp::setGame("1");
  sqlca.DBMS = "ODBC";
  sqlca.AutoCommit = false;
  sqlca.DBParm = "ConnectString='DSN=Wqy11x5;UID=admin;PWD=x'";
  if (sqlca.connect() != 0) return false;
  QStringList body;
  for (const QString& l : resources::schemaSql().split('\n'))
    if (!l.trimmed().startsWith("--")) body << l;
  for (const QString& stmt : body.join('\n').split(';'))
    if (!stmt.trimmed().isEmpty()) sqlca.execute(stmt.trimmed());
  std::mt19937 rng(3);
  QDate day(2014, 8, 18);
  for (int i = 0, no = 1; i < n; ++i) {
    std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::shuffle(pool.begin(), pool.end(), rng);
    QVariantList row = {day.toString("yyyyMMdd") + QString::number(no).rightJustified(3, '0')};
    for (int k = 0; k < 5; ++k) row << QString::number(pool[k]).rightJustified(2, '0');
    sqlca.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  row);
    if (++no > 78) {
      no = 1;
      day = day.addDays(1);
    }
  }
  return sqlca.commit() == 0;
}

shots::Registrar data("w_data", [](const QString& dir) -> QWidget* {
  if (!fillDraws(dir, 350)) return nullptr;
  return rt::openWindow<w_data>();
});

}  // namespace
