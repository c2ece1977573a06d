#include "runtime/transaction.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace rt {
namespace {

QAtomicInt g_nextConnection;

// The first keyword of a statement, upper-cased.
QString firstKeyword(const QString& sql) {
  static const QRegularExpression re(QStringLiteral("^\\s*\\(*\\s*([A-Za-z]+)"));
  const auto m = re.match(sql);
  return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

bool isDml(const QString& sql) {
  const QString k = firstKeyword(sql);
  return k == QLatin1String("INSERT") || k == QLatin1String("UPDATE") ||
         k == QLatin1String("DELETE");
}

// A query that only reads.
bool isRead(const QString& sql) { return firstKeyword(sql) == QLatin1String("SELECT"); }

// QODBC binds an invalid QVariant without a type; a typed null is SQL NULL.
QVariant bindable(const QVariant& v) {
  if (!v.isValid()) return QVariant(QMetaType::fromType<QString>());
  return v;
}

QString errorText(const QSqlError& e) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty()) t = e.driverText().trimmed();
  if (t.isEmpty()) t = e.text().trimmed();
  return t;
}

long nativeCode(const QSqlError& e) {
  // QODBC reports "code1;code2"; the first is the driver's own number.
  bool ok = false;
  const long n = e.nativeErrorCode().section(QLatin1Char(';'), 0, 0).toLong(&ok);
  return ok ? n : 0;
}

// The ODBC connection handle under a QODBC connection; null when unknown.
SQLHANDLE connectionHandle(const QSqlDatabase& db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  // Qt's ODBC driver names the handle "SQLHANDLE" in older releases and
  // hands it out as the void* it is in newer ones.
  if (!h.isValid() ||
      (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0))
    return nullptr;
  return *static_cast<const SQLHANDLE*>(h.constData());
}

// The DBMS name that the connected driver reports (SQLGetInfo).
QString dbmsName(const QSqlDatabase& db) {
  SQLHANDLE hdbc = connectionHandle(db);
  if (!hdbc) return QString();
  SQLCHAR buf[256] = {0};
  SQLSMALLINT len = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(hdbc, SQL_DBMS_NAME, buf, sizeof buf - 1, &len))) return QString();
  return QString::fromUtf8(reinterpret_cast<const char*>(buf));
}

// QODBC passes a text naming a driver or server through as it stands, but
// puts "DSN=" in front of anything else. So a DSN connect string is handed
// over as "<dsn>;<other attributes>".
QString qodbcDatabaseName(const QString& cs) {
  static const QRegularExpression direct(QStringLiteral("(^|;)\\s*(DRIVER|SERVER|FILEDSN)\\s*="),
                                         QRegularExpression::CaseInsensitiveOption);
  if (direct.match(cs).hasMatch()) return cs;
  static const QRegularExpression dsnKey(QStringLiteral("(^|;)\\s*DSN\\s*=\\s*([^;]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const auto m = dsnKey.match(cs);
  if (!m.hasMatch()) return cs;
  QString rest = cs;
  rest.remove(m.capturedStart(0), m.capturedLength(0));
  while (rest.startsWith(QLatin1Char(';'))) rest.remove(0, 1);
  const QString dsn = m.captured(2).trimmed();
  return rest.isEmpty() ? dsn : dsn + QLatin1Char(';') + rest;
}

}  // namespace

QString rewriteTopToLimit(const QString& sql) {
  // SELECT [DISTINCT|ALL] TOP n <rest>  ->  SELECT [DISTINCT|ALL] <rest> LIMIT n
  static const QRegularExpression re(
      QStringLiteral("^(\\s*SELECT\\s+(?:(?:DISTINCT|ALL)\\s+)?)TOP\\s*\\(?\\s*(\\d+)\\s*\\)?\\s+"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(sql);
  if (!m.hasMatch()) return sql;
  QString rest = sql.mid(m.capturedEnd(0));
  // Keep a closing semicolon (and the blanks after it) at the very end.
  static const QRegularExpression tail(QStringLiteral("\\s*;?\\s*$"));
  const auto t = tail.match(rest);
  const QString end = t.captured(0).contains(QLatin1Char(';')) ? QStringLiteral(";") : QString();
  rest.truncate(t.capturedStart(0));
  return m.captured(1) + rest + QStringLiteral(" LIMIT ") + m.captured(2) + end;
}

QString connectStringFromDbParm(const QString& dbParm) {
  static const QRegularExpression re(QStringLiteral("ConnectString\\s*=\\s*'"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(dbParm);
  if (!m.hasMatch()) return QString();
  const QString rest = dbParm.mid(m.capturedEnd(0));
  // The value ends at the closing apostrophe; without one it runs to the end.
  // A braced value ({...}) may itself hold apostrophes; inside it "}}" is a
  // brace of the value and a single '}' ends it.
  bool braced = false;
  for (qsizetype i = 0; i < rest.size(); ++i) {
    const QChar c = rest[i];
    if (braced) {
      if (c != QLatin1Char('}')) continue;
      if (i + 1 < rest.size() && rest[i + 1] == QLatin1Char('}'))
        ++i;
      else
        braced = false;
    } else if (c == QLatin1Char('{')) {
      braced = true;
    } else if (c == QLatin1Char('\'')) {
      return rest.left(i);
    }
  }
  return rest;
}

QString odbcBraced(const QString& value) {
  QString v = value;
  v.replace(QLatin1Char('}'), QLatin1String("}}"));
  return QLatin1Char('{') + v + QLatin1Char('}');
}

QString wholeNumberText(const QString& text) {
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) return text;
  const qsizetype first = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
  const QStringView digits = QStringView(text).mid(first, point - first);
  const QStringView fraction = QStringView(text).mid(point + 1);
  const bool whole = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
    return c >= u'0' && c <= u'9';
  }) && std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; });
  return whole ? text.left(point) : text;
}

RowReader::RowReader(QSqlQuery& q) : q_(q) {
  const QSqlRecord rec = q.record();
  cols_.reserve(size_t(rec.count()));
  for (int k = 0; k < rec.count(); ++k) {
    const QSqlField f = rec.field(k);
    Kind kind = Kind::Other;
    if (f.typeID() == SQL_NUMERIC || f.typeID() == SQL_DECIMAL) {
      // Qt's ODBC driver keeps the scale as the field's precision, -1 for 0.
      kind = f.precision() > 0 ? Kind::Exact : Kind::WholeExact;
    } else if (f.metaType().id() == QMetaType::Double) {
      kind = Kind::Approximate;
    }
    if (kind != Kind::Other) plain_ = false;
    cols_.push_back(kind);
  }
}

QVariant RowReader::value(int column) {
  if (plain_ || column < 0 || column >= columnCount()) return q_.value(column);
  // Qt's ODBC driver fetches the columns of a row once each, in order, and
  // takes a NUMERIC, DECIMAL, FLOAT or DOUBLE value as text or as a double
  // by the precision policy in force when it is fetched; so every column up
  // to the one asked for is fetched here under its own policy. Doubles stay
  // doubles as the driver converts them: its text of a double need not give
  // the same double back.
  if (q_.at() != row_) {
    row_ = q_.at();
    fetched_ = 0;
  }
  for (; fetched_ <= column; ++fetched_) {
    const Kind kind = cols_[size_t(fetched_)];
    if (kind != Kind::Other)
      q_.setNumericalPrecisionPolicy(kind == Kind::Approximate ? QSql::LowPrecisionDouble
                                                               : QSql::HighPrecision);
    (void)q_.value(fetched_);
  }
  const QVariant v = q_.value(column);
  if (cols_[size_t(column)] == Kind::WholeExact && v.typeId() == QMetaType::QString)
    return wholeNumberText(v.toString());
  return v;
}

Transaction::Transaction()
    : connName_(QStringLiteral("rt_transaction_%1").arg(g_nextConnection.fetchAndAddRelaxed(1))) {}

Transaction::~Transaction() {
  if (connected_) {
    // Uncommitted work is not kept when the object goes away.
    disconnect();
  }
}

bool Transaction::isConnected() const { return connected_; }

QSqlDatabase Transaction::database() const {
  if (!connected_) return QSqlDatabase();
  return QSqlDatabase::database(connName_, false);
}

bool Transaction::isSqlServer() const { return connected_ && sqlServer_; }

QString Transaction::prepareSql(const QString& sql) const {
  return isSqlServer() ? sql : rewriteTopToLimit(sql);
}

void Transaction::setError(long code, long dbCode, const QString& text) {
  SQLCode = code;
  SQLDBCode = dbCode;
  SQLErrText = text;
  SQLNRows = 0;
}

void Transaction::setOk(long code, long rows) {
  SQLCode = code;
  SQLDBCode = 0;
  SQLErrText.clear();
  SQLNRows = rows;
}

int Transaction::connect() {
  if (connected_) {
    setError(-1, 0, QStringLiteral("Transaction already connected"));
    return -1;
  }
  QString cs = connectStringFromDbParm(DBParm).trimmed();
  QString user, pass;
  if (cs.isEmpty()) {
    const QString dsn = !Database.trimmed().isEmpty() ? Database.trimmed() : ServerName.trimmed();
    if (dsn.isEmpty()) {
      setError(-1, 0, QStringLiteral("No data source given"));
      return -1;
    }
    cs = dsn;
    user = LogId;
    pass = LogPass;
  }
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
    setError(-1, 0, QStringLiteral("The ODBC database driver of Qt is not available"));
    return -1;
  }
  QString err;
  long dbCode = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connName_);
    // The connection keeps Qt's default precision, so that a plain query
    // reads DOUBLE columns as doubles; RowReader chooses per column.
    db.setDatabaseName(qodbcDatabaseName(cs));
    if (!user.isEmpty()) db.setUserName(user);
    if (!pass.isEmpty()) db.setPassword(pass);
    if (db.open()) {
      connected_ = true;
      inTransaction_ = false;
      const QString dbms = dbmsName(db);
      sqlServer_ =
          dbms.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive) ||
          (dbms.isEmpty() && (cs.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive) ||
                              cs.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive)));
    } else {
      err = errorText(db.lastError());
      dbCode = nativeCode(db.lastError());
    }
  }
  if (!connected_) {
    QSqlDatabase::removeDatabase(connName_);
    setError(-1, dbCode, err.isEmpty() ? QStringLiteral("Connection failed") : err);
    return -1;
  }
  setOk();
  return 0;
}

int Transaction::disconnect() {
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  {
    QSqlDatabase db = QSqlDatabase::database(connName_, false);
    if (inTransaction_) db.rollback();
    db.close();
  }
  QSqlDatabase::removeDatabase(connName_);
  connected_ = false;
  inTransaction_ = false;
  sqlServer_ = false;
  setOk();
  return 0;
}

bool Transaction::beginIfNeeded() {
  if (AutoCommit || inTransaction_) return true;
  QSqlDatabase db = database();
  if (!db.transaction()) {
    setError(-1, nativeCode(db.lastError()), errorText(db.lastError()));
    return false;
  }
  inTransaction_ = true;
  return true;
}

int Transaction::commit() {
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  if (inTransaction_) {
    QSqlDatabase db = database();
    if (!db.commit()) {
      setError(-1, nativeCode(db.lastError()), errorText(db.lastError()));
      // Nothing of a transaction that failed to commit may reach a later one.
      if (!db.rollback()) recoverFromFailedEnd();
      inTransaction_ = false;
      return -1;
    }
    inTransaction_ = false;
  }
  setOk();
  return 0;
}

int Transaction::rollback() {
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  if (inTransaction_) {
    QSqlDatabase db = database();
    if (!db.rollback()) {
      setError(-1, nativeCode(db.lastError()), errorText(db.lastError()));
      recoverFromFailedEnd();
      inTransaction_ = false;
      return -1;
    }
    inTransaction_ = false;
  }
  setOk();
  return 0;
}

void Transaction::recoverFromFailedEnd() {
  // A database that gave the transaction up by itself (SQLite does on a full
  // disk or an I/O error) refuses the rollback, while the driver still
  // believes a transaction open: it would send no BEGIN before the next
  // statement, so every later statement would commit on its own and every
  // later COMMIT fail. Opening a transaction in the database itself gives the
  // driver's rollback something to end, and both agree again. (Turning
  // auto-commit on instead would make the driver commit what it holds.)
  QSqlDatabase db = database();
  {
    QSqlQuery q(db);
    (void)q.exec(QStringLiteral("BEGIN TRANSACTION"));
  }
  (void)db.rollback();
}

int Transaction::execute(const QString& sql, const QVariantList& params) {
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  if (!isRead(sql) && !beginIfNeeded()) return -1;
  long rows = 0;
  {
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(prepareSql(sql))) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return -1;
    }
    for (const QVariant& p : params) q.addBindValue(bindable(p));
    if (!q.exec()) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return -1;
    }
    if (q.isSelect()) {
      while (q.next()) ++rows;
    } else {
      rows = q.numRowsAffected();
      if (rows < 0) rows = 0;
    }
  }
  setOk(isDml(sql) && rows == 0 ? 100 : 0, rows);
  return int(SQLCode);
}

QList<QVariantList> Transaction::select(const QString& sql, const QVariantList& params) {
  QList<QVariantList> out;
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return out;
  }
  {
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(prepareSql(sql))) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return out;
    }
    for (const QVariant& p : params) q.addBindValue(bindable(p));
    if (!q.exec()) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return out;
    }
    RowReader reader(q);
    const int cols = reader.columnCount();
    while (q.next()) {
      QVariantList row;
      row.reserve(cols);
      for (int c = 0; c < cols; ++c) row.append(reader.value(c));
      out.append(std::move(row));
    }
    if (q.lastError().isValid()) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return {};
    }
  }
  setOk(out.isEmpty() ? 100 : 0, long(out.size()));
  return out;
}

std::optional<QVariantList> Transaction::selectInto(const QString& sql,
                                                    const QVariantList& params) {
  if (!connected_) {
    setError(-1, 0, QStringLiteral("Transaction not connected"));
    return std::nullopt;
  }
  QVariantList row;
  bool found = false;
  {
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(prepareSql(sql))) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return std::nullopt;
    }
    for (const QVariant& p : params) q.addBindValue(bindable(p));
    if (!q.exec()) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return std::nullopt;
    }
    RowReader reader(q);
    if (q.next()) {
      found = true;
      for (int c = 0; c < reader.columnCount(); ++c) row.append(reader.value(c));
    } else if (q.lastError().isValid()) {
      setError(-1, nativeCode(q.lastError()), errorText(q.lastError()));
      return std::nullopt;
    }
  }
  if (!found) {
    setOk(100, 0);
    return std::nullopt;
  }
  setOk(0, 1);
  return row;
}

}  // namespace rt
