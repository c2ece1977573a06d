#pragma once
// A transaction object: one database connection over Qt's QODBC driver with
// the result fields that the program's scripts read after every statement.
//
// DBParm carries the ODBC connect string as ConnectString='...'; the closing
// apostrophe may be missing (the value then runs to the end of the text).
// The connect string may name a data source (DSN=...;UID=...;PWD=...) or be a
// full driver string (Driver={PostgreSQL Unicode};Server=...;Database=...),
// which serves remote databases as well. When DBParm holds no ConnectString
// the fields ServerName, Database, LogId and LogPass are used: Database (or
// ServerName) as the DSN, LogId/LogPass as user and password.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

class QSqlQuery;

namespace rt {

// "SELECT TOP n ..." (SQL Server) becomes "SELECT ... LIMIT n" for servers that
// know LIMIT. Text without a leading TOP is returned unchanged.
QString rewriteTopToLimit(const QString& sql);

// The connect string held in a DBParm text (empty when there is none). A
// braced value ({...}, "}}" standing for "}") may hold apostrophes.
QString connectStringFromDbParm(const QString& dbParm);

// A value for an ODBC connect string that may hold ';', '\'', '{', '}' or
// blanks (a password): braced, with every '}' doubled, as ODBC reads it.
QString odbcBraced(const QString& value);

// A whole number (NUMERIC or DECIMAL of scale 0) as a driver may write it,
// without a point and zeros after the digits: "12.0" and "12." become "12".
// Any other text is returned as it stands.
QString wholeNumberText(const QString& text);

// Reads the rows of a query on a transaction's connection, its columns in
// any order, choosing the precision per column: the connection keeps Qt's
// default, so a plain query reads as Qt's driver always has. NUMERIC and
// DECIMAL values come as the digits the server holds (as doubles, numbers
// past 2^53 would merge with their neighbours), those of scale 0 without a
// decimal point. Columns the driver types as doubles (FLOAT and DOUBLE)
// come as the doubles it makes of them. Every other column comes as Qt's
// driver gives it under any policy: PostgreSQL's REAL, for one, as text
// ("1.5").
class RowReader {
 public:
  // q has been executed and is read with next() as usual.
  explicit RowReader(QSqlQuery& q);
  int columnCount() const { return int(cols_.size()); }
  QVariant value(int column);

 private:
  enum class Kind : unsigned char { Other, Exact, WholeExact, Approximate };
  QSqlQuery& q_;
  std::vector<Kind> cols_;
  bool plain_ = true;  // no column whose reading depends on the policy
  int row_ = -1;       // the row whose first fetched_ columns are fetched
  int fetched_ = 0;
};

class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  QString DBMS, DBParm, ServerName, Database, LogId, LogPass;
  bool AutoCommit = false;
  long SQLCode = 0;    // 0 ok, 100 nothing found/affected, -1 error
  long SQLDBCode = 0;  // the driver's native error code
  long SQLNRows = 0;   // rows affected or returned by the last statement
  QString SQLErrText;  // the driver's message of the last failure

  [[nodiscard]] int connect();   // 0 ok, -1 error (also: already connected)
  int disconnect();              // 0 ok, -1 when not connected
  [[nodiscard]] int commit();    // 0 ok, -1 error
  [[nodiscard]] int rollback();  // 0 ok, -1 error
  bool isConnected() const;
  QSqlDatabase database() const;

  // True when the connected server is SQL Server (TOP stays as written).
  bool isSqlServer() const;
  // The statement as it is sent to the connected server (TOP rewritten when needed).
  QString prepareSql(const QString& sql) const;

  // Reads (select, selectInto, a SELECT through execute, and the grid
  // retrieve) never open a transaction: outside one they run in the
  // connection's auto-commit and hold no lock once they return, so a handler
  // that only reads leaves nothing open for other programs to wait on
  // (SQLite lets no one write while a read transaction stays open; a
  // server's session would sit idle in transaction). Inside a transaction a
  // statement opened they join it and see its changes.

  // A statement with ? placeholders bound to params in order. A null QVariant
  // binds SQL NULL. SQLNRows = rows affected; SQLCode 100 when none were.
  [[nodiscard]] int execute(const QString& sql, const QVariantList& params = {});
  // The first row of a query; std::nullopt with SQLCode 100 when there is none,
  // -1 on error.
  std::optional<QVariantList> selectInto(const QString& sql, const QVariantList& params = {});
  // Every row of a query (SQLCode 100 when none, -1 on error; SQLNRows = rows).
  QList<QVariantList> select(const QString& sql, const QVariantList& params = {});

  // Sets the result fields from a failure of the given error (for callers
  // such as the grid binding that run their own queries).
  void setError(long code, long dbCode, const QString& text);
  void setOk(long code = 0, long rows = 0);

  // With AutoCommit off, opens the transaction that the next commit or
  // rollback ends, unless one is open already. Every statement that writes
  // calls it; callers writing through their own QSqlQuery on database() call
  // it first.
  bool beginIfNeeded();
  // True while a transaction opened by a write is waiting for commit or rollback.
  bool inTransaction() const { return inTransaction_; }

 private:
  // After a commit or rollback the driver refused: no transaction is left
  // open, in the database or in the driver's idea of it.
  void recoverFromFailedEnd();

  QString connName_;
  bool connected_ = false;
  bool sqlServer_ = false;
  bool inTransaction_ = false;
};

}  // namespace rt
