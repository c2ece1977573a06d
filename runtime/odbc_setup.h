#pragma once
// Per-user ODBC data sources through the unixODBC installer API. The user file
// is ~/.odbc.ini unless ODBCINI points elsewhere (tests always redirect it).
#include <QList>
#include <QPair>
#include <QString>

namespace rt {

// True when the driver is registered in odbcinst.ini and its library file
// exists (Debian registers a "SQLite" driver whose library is not shipped).
bool odbcDriverInstalled(const QString& driver);

// How long a statement on a SQLite data source waits for another process's
// lock before it fails with the database's "locked" text: short, so that a
// window is never frozen for long and the user sees why.
inline constexpr int kSqliteBusyTimeoutMs = 2000;

// The SQLite driver's "Timeout" value that makes a statement give up after
// waitMs in all. The driver tries a statement that found the database locked
// once more, with a wait of its own of the same length: each of the two
// waits gets half.
QString sqliteBusyTimeoutAttribute(int waitMs = kSqliteBusyTimeoutMs);

// The SQLite driver's "SyncPragma": the driver otherwise runs the rollback
// journal with synchronous=NORMAL, under which a power loss at the wrong
// moment can corrupt the database.
inline constexpr char kSqliteSync[] = "FULL";

// What every game connection runs with, as data-source attributes (and as
// "key=value;" pairs of a connection string): the lock wait and full sync.
QList<QPair<QString, QString>> sqliteConnectionAttributes(int waitMs = kSqliteBusyTimeoutMs);
QString sqliteConnectionOptions(int waitMs = kSqliteBusyTimeoutMs);

// Registers (or overwrites) the user data source dsn on driver with the given
// attributes (e.g. {"Database", "/path/file.db"}). True on success.
bool writeUserDataSource(const QString& dsn, const QString& driver,
                         const QList<QPair<QString, QString>>& attributes);

// One attribute of a user data source ("Driver" gives the driver); empty when
// the data source or the attribute is missing.
QString userDataSourceAttribute(const QString& dsn, const QString& key);

// The SQLite ODBC driver converts text through the 8-bit locale: without a
// UTF-8 LC_CTYPE Chinese text in SQL is corrupted. Switches LC_CTYPE to
// C.UTF-8 when the current one is not UTF-8.
void ensureUtf8Ctype();

}  // namespace rt
