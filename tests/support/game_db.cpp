/*
 * Sets up a game's SQLite database for tests and fills it through the global sqlca.
 * connectGameDatabase comes first: it registers the data source, connects and creates the schema,
 * and insertDraws then writes over that same connection. writeFromSecondConnection looks up the
 * registered file and writes to it through a connection of its own, which shows whether sqlca
 * still holds a lock. Functions that build the file path use the current folder at the time of the
 * call, so a test must not change it in between.
 */
#include "support/game_db.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <array>
#include <random>

#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"

namespace testenv {

bool connectGameDatabase(const QString& game, int busyTimeoutMs) {
  const QString dsn =
      game == QLatin1String("2") ? QStringLiteral("Wqy11x5_2") : QStringLiteral("Wqy11x5");
  // SQLite creates the file but not its folder.
  QDir().mkpath(QStringLiteral("data"));
  const QString file = QDir::current().absoluteFilePath(QStringLiteral("data/") + dsn + ".db");
  if (!rt::writeUserDataSource(dsn, QStringLiteral("SQLite3"),
                               QList<QPair<QString, QString>>{{QStringLiteral("Database"), file}} +
                                   rt::sqliteConnectionAttributes(busyTimeoutMs)))
    return false;
  marlinapp::setGame(game);
  // connect refuses an object that is already connected, so a connection from an earlier test is
  // closed first.
  sqlca.disconnect();
  sqlca.DBMS = QStringLiteral("ODBC");
  sqlca.AutoCommit = false;
  sqlca.DBParm = QStringLiteral("ConnectString='DSN=") + dsn + QStringLiteral(";UID=admin;PWD=x");
  if (sqlca.connect() != 0) return false;
  // Only -1 is a failure; a statement that affects no rows may return 100.
  for (const QString& stmt : resources::schemaStatements())
    if (sqlca.execute(stmt) == -1) return false;
  return sqlca.commit() == 0;
}

QString gameDatabaseFile(const QString& game) {
  const QString dsn =
      game == QLatin1String("2") ? QStringLiteral("Wqy11x5_2") : QStringLiteral("Wqy11x5");
  return QDir::current().absoluteFilePath(QStringLiteral("data/") + dsn + ".db");
}

// The first eight characters of firstIssue are the date and the rest is the number within the day.
// Three draws from 20140101077 get 20140101077, 20140101078 and 20140102001. The same seed repeats
// the draws with the same standard library, since std::shuffle may differ between libraries.
QList<Draw> syntheticDraws(int n, const QString& firstIssue, std::uint32_t seed) {
  std::mt19937 rng(seed);
  QDate day = QDate::fromString(firstIssue.left(8), QStringLiteral("yyyyMMdd"));
  int no = firstIssue.mid(8).toInt();
  QList<Draw> out;
  out.reserve(n);
  std::array<int, 11> pool{};
  for (int i = 0; i < n; ++i) {
    // Starting each shuffle from 1 to 11 and taking the first five keeps the numbers of a draw
    // distinct.
    for (int k = 0; k < 11; ++k) pool[k] = k + 1;
    std::shuffle(pool.begin(), pool.end(), rng);
    Draw d;
    d.issue = day.toString(QStringLiteral("yyyyMMdd")) + QString::number(no).rightJustified(3, '0');
    for (int k = 0; k < 5; ++k) d.numbers << QString::number(pool[k]).rightJustified(2, '0');
    out << d;
    if (++no > 78) {
      no = 1;
      day = day.addDays(1);
    }
  }
  return out;
}

// All draws go in as one transaction, so a failure leaves none of them; the rollback also drops
// anything sqlca had pending before the call. Each draw needs exactly five numbers to fill the six
// placeholders together with its issue.
bool insertDraws(const QList<Draw>& draws) {
  for (const Draw& d : draws) {
    QVariantList params{d.issue};
    for (const QString& n : d.numbers) params << n;
    if (sqlca.execute(QStringLiteral("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, "
                                     "ls_a4, ls_a5) VALUES (?, ?, ?, ?, ?, ?)"),
                      params) == -1) {
      (void)sqlca.rollback();  // the failed insert is what the caller sees
      return false;
    }
  }
  return sqlca.commit() == 0;
}

QString writeFromSecondConnection(const QString& game) {
  const QString dsn =
      game == QLatin1String("2") ? QStringLiteral("Wqy11x5_2") : QStringLiteral("Wqy11x5");
  // The path comes from the registration, so the game must have been connected once before.
  const QString file = rt::userDataSourceAttribute(dsn, QStringLiteral("Database"));
  if (file.isEmpty()) return QStringLiteral("no data source ") + dsn;
  // A data source of its own on the same file, with a short busy time-out.
  const QString probe = dsn + QStringLiteral("_probe");
  if (!rt::writeUserDataSource(
          probe, QStringLiteral("SQLite3"),
          {{QStringLiteral("Database"), file}, {QStringLiteral("Timeout"), QStringLiteral("300")}}))
    return QStringLiteral("cannot register ") + probe;
  rt::Transaction other;
  other.AutoCommit = false;
  other.DBParm =
      QStringLiteral("ConnectString='DSN=") + probe + QStringLiteral(";UID=admin;PWD=x'");
  if (other.connect() != 0) return other.SQLErrText;
  QString err;
  // The chain stops at the first step that fails. The insert is committed before the delete, so
  // two separate write transactions must get the lock; the probe table stays behind, empty.
  if (other.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS t_probe (ls_n VARCHAR(10))")) ==
          -1 ||
      other.execute(QStringLiteral("INSERT INTO t_probe (ls_n) VALUES (?)"),
                    {QStringLiteral("1")}) == -1 ||
      other.commit() != 0 || other.execute(QStringLiteral("DELETE FROM t_probe")) == -1 ||
      other.commit() != 0) {
    // Copied before the rollback, which can replace the text.
    err = other.SQLErrText.isEmpty() ? QStringLiteral("write failed") : other.SQLErrText;
    (void)other.rollback();  // the failed write's text is the one returned
  }
  other.disconnect();
  return err;
}

void disconnectGameDatabase() {
  sqlca.disconnect();
  sqlca.DBParm.clear();
}

}  // namespace testenv
