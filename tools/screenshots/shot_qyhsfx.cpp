#include <QDir>
#include <QStringList>

#include <algorithm>
#include <array>
#include <random>

#include "quick/w_qyhsfx.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/odbc_setup.h"
#include "runtime/window.h"
#include "shots.h"

namespace {

// The quick analysis window after a raw analysis and its statistics over
// 1,000 draws.
shots::Registrar qyhsfx("w_qyhsfx", [](const QString& dir) -> QWidget* {
  QDir(dir).mkpath("data");
  rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", dir + "/data/Wqy11x5.db"}});
  marlinapp::setGame("1");
  sqlca.DBMS = "ODBC";
  sqlca.AutoCommit = false;
  sqlca.DBParm = "ConnectString='DSN=Wqy11x5;UID=admin;PWD=x'";
  if (sqlca.connect() != 0) return nullptr;
  QStringList lines;
  for (const QString& l : resources::schemaSql().split('\n'))
    if (!l.trimmed().startsWith("--")) lines << l;
  for (const QString& stmt : lines.join('\n').split(';'))
    if (!stmt.trimmed().isEmpty()) sqlca.execute(stmt.trimmed());
  std::mt19937 rng(20140506);
  std::array<int, 11> balls{};
  for (int d = 0; d < 1200; ++d) {
    for (int k = 0; k < 11; ++k) balls[size_t(k)] = k + 1;
    std::shuffle(balls.begin(), balls.end(), rng);
    const QString issue = QString("201405%1%2")
                              .arg(1 + d / 78, 2, 10, QChar('0'))
                              .arg(1 + d % 78, 3, 10, QChar('0'));
    QVariantList row{issue};
    for (int k = 0; k < 5; ++k) row << QString("%1").arg(balls[size_t(k)], 2, 10, QChar('0'));
    sqlca.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  row);
  }
  sqlca.commit();
  rt::setProfileString("yu.ini", "yuche", "t1", "1000");
  rt::setProfileString("yu.ini", "yuche", "t2", "前二");
  rt::setProfileString("yu.ini", "yuche", "t3", "1");
  rt::setProfileString("yu.ini", "yuche", "t5", "1");
  w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
  if (!w) return nullptr;
  w->cb_2->click();
  w->cb_5->click();
  return w;
});

}  // namespace
