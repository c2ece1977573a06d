#include "runtime/grid_db.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <langinfo.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "runtime/grid.h"
#include "runtime/grid_object.h"
#include "runtime/transaction.h"

namespace rt {
namespace {

// Table and column names come from grid definitions, never from input, but
// they are still checked since they go into the SQL text.
bool isIdentifier(const QString& s) {
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
  return re.match(s).hasMatch();
}

QVariant toParam(const Cell& c) {
  return c ? QVariant(*c) : QVariant(QMetaType::fromType<QString>());
}

QString dbError(const QSqlError& e) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty()) t = e.driverText().trimmed();
  return t.isEmpty() ? e.text() : t;
}

long dbCode(const QSqlError& e) {
  bool ok = false;
  const long n = e.nativeErrorCode().section(QLatin1Char(';'), 0, 0).toLong(&ok);
  return ok ? n : 0;
}

// " WHERE k1 = ? AND k2 = ?" over the original key values; a null key value
// is matched with IS NULL since "= NULL" matches nothing.
QString whereKey(const QList<int>& keyCols, const QStringList& keyNames,
                 const std::function<Cell(int col)>& original, QVariantList& params) {
  QStringList parts;
  for (int i = 0; i < keyCols.size(); ++i) {
    const Cell v = original(keyCols[i]);
    if (v) {
      parts << keyNames[i] + QStringLiteral(" = ?");
      params << *v;
    } else {
      parts << keyNames[i] + QStringLiteral(" IS NULL");
    }
  }
  return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

}  // namespace

namespace {

using Rows = std::vector<std::vector<Cell>>;

// Result column k goes to grid column target[k] (0-based, -1 = dropped):
// by name when every result column names a grid column, else by position.
std::vector<int> targetColumns(const Grid& grid, const QSqlRecord& rec) {
  const int ncols = grid.columnCount();
  std::vector<int> target(size_t(rec.count()), -1);
  for (int k = 0; k < rec.count(); ++k) {
    const int c = grid.columnIndex(rec.fieldName(k));
    if (c == 0) {
      for (int j = 0; j < rec.count(); ++j) target[size_t(j)] = j < ncols ? j : -1;
      return target;
    }
    target[size_t(k)] = c - 1;
  }
  return target;
}

bool prepareAndExec(QSqlQuery& q, Transaction& tr, const QString& sql, const QVariantList& args) {
  q.setForwardOnly(true);
  if (!q.prepare(tr.prepareSql(sql))) {
    tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
    return false;
  }
  for (const QVariant& a : args)
    q.addBindValue(a.isValid() ? a : QVariant(QMetaType::fromType<QString>()));
  if (!q.exec()) {
    tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
    return false;
  }
  return true;
}

// Row by row through Qt's driver: serves every column type and any length.
bool fetchRowByRow(QSqlQuery& q, Transaction& tr, const std::vector<int>& target, int ncols,
                   Rows& rows) {
  const int n = int(target.size());
  RowReader reader(q);
  while (q.next()) {
    std::vector<Cell> cells(static_cast<size_t>(ncols));
    for (int k = 0; k < n; ++k) {
      const int c = target[size_t(k)];
      if (c < 0) continue;
      const QVariant v = reader.value(k);
      if (!v.isNull()) cells[size_t(c)] = v.toString();
    }
    rows.push_back(std::move(cells));
  }
  if (q.lastError().isValid()) {
    tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
    return false;
  }
  return true;
}

enum class Bulk { Done, Unsuitable, Failed };

SQLHANDLE statementHandle(const QSqlQuery& q) {
  const QVariant h = q.result() ? q.result()->handle() : QVariant();
  // Qt's ODBC driver hands it out as "SQLHANDLE" or, in newer releases, as
  // the void* it is.
  if (!h.isValid() ||
      (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0))
    return nullptr;
  return *static_cast<const SQLHANDLE*>(h.constData());
}

// The driver's message of a failed call on the statement.
void statementError(SQLHANDLE stmt, Transaction& tr) {
  SQLWCHAR state[6] = {0};
  SQLINTEGER native = 0;
  SQLWCHAR msg[1024] = {0};
  SQLSMALLINT len = 0;
  QString text;
  if (SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_STMT, stmt, 1, state, &native, msg,
                                   SQLSMALLINT(std::size(msg) - 1), &len)))
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(msg),
                              qMin<qsizetype>(len, qsizetype(std::size(msg) - 1)));
  tr.setError(-1, long(native), text.isEmpty() ? QStringLiteral("Fetch failed") : text.trimmed());
}

// Texts of one or two ASCII characters (the draw numbers, digits, flags)
// repeat in nearly every row: one shared copy each keeps the grid small.
class ShortTexts {
 public:
  explicit ShortTexts(bool utf8) : utf8_(utf8), table_(128 + 128 * 128) {}
  // The text of `bytes` bytes at `p`, UTF-8 or UTF-16 as bound.
  QString text(const char* p, qsizetype bytes) {
    const qsizetype units = utf8_ ? bytes : bytes / qsizetype(sizeof(char16_t));
    if (units == 0) return empty_;
    if (units <= 2) {
      const unsigned u0 = unit(p, 0), u1 = units == 2 ? unit(p, 1) : 0;
      if (u0 < 128 && u1 < 128) {
        QString& s = table_[units == 1 ? u0 : 128 + u0 * 128 + u1];
        if (s.isNull()) s = decode(p, units);
        return s;
      }
    }
    return decode(p, units);
  }

 private:
  unsigned unit(const char* p, qsizetype i) const {
    if (utf8_) return static_cast<unsigned char>(p[i]);
    char16_t c;
    std::memcpy(&c, p + i * qsizetype(sizeof c), sizeof c);
    return c;
  }
  QString decode(const char* p, qsizetype units) const {
    if (utf8_) return QString::fromUtf8(p, units);
    QString s(units, Qt::Uninitialized);
    std::memcpy(s.data(), p, size_t(units) * sizeof(char16_t));
    return s;
  }
  bool utf8_;
  std::vector<QString> table_;
  const QString empty_ = QStringLiteral("");
};

// The drivers convert text for SQL_C_CHAR into the locale's character set;
// the program runs in a UTF-8 one (rt::ensureUtf8Ctype), where narrow text
// is the cheaper read. In any other locale text is read as UTF-16.
bool narrowTextIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (qstricmp(cs, "UTF-8") == 0 || qstricmp(cs, "UTF8") == 0);
}

// Reads the executed result with bound columns in row arrays on the
// statement Qt's driver holds. Columns of text or integer types only;
// anything else (NUMERIC and DECIMAL too, which the row-by-row path reads as
// the server's digits), or a value longer than its buffer, leaves the result
// to the row-by-row path (which then executes the statement afresh).
Bulk fetchBulk(QSqlQuery& q, Transaction& tr, const std::vector<int>& target, int ncols,
               Rows& rows) {
  if (tr.database().driverName() != QLatin1String("QODBC")) return Bulk::Unsuitable;
  SQLHANDLE stmt = statementHandle(q);
  if (!stmt) return Bulk::Unsuitable;
  const int n = int(target.size());
  if (n == 0) return Bulk::Unsuitable;

  struct Col {
    bool integer = false;
    SQLLEN units = 0;  // code units the buffer holds, terminator not counted
    std::vector<char> text;
    std::vector<SQLBIGINT> ints;
    std::vector<SQLLEN> ind;
  };
  std::vector<Col> cols(static_cast<size_t>(n));
  // Buffers are sized from the column description; a value the driver does
  // not know the size of gets a generous buffer and is checked as it comes.
  constexpr SQLULEN kUnknownChars = 512;
  constexpr SQLULEN kMaxChars = 8192;
  const bool utf8 = narrowTextIsUtf8();
  // A character takes up to four UTF-8 bytes; the column size counts characters.
  const SQLLEN perChar = utf8 ? 4 : 1;
  const SQLLEN unitBytes = utf8 ? 1 : SQLLEN(sizeof(char16_t));
  size_t rowBytes = 0;
  for (int k = 0; k < n; ++k) {
    SQLSMALLINT type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (!SQL_SUCCEEDED(SQLDescribeColW(stmt, SQLUSMALLINT(k + 1), nullptr, 0, nullptr, &type, &size,
                                       &digits, &nullable))) {
      return Bulk::Unsuitable;
    }
    Col& c = cols[size_t(k)];
    switch (type) {
      case SQL_CHAR:
      case SQL_VARCHAR:
      case SQL_LONGVARCHAR:
      case SQL_WCHAR:
      case SQL_WVARCHAR:
      case SQL_WLONGVARCHAR:
        c.units = perChar * SQLLEN(size == 0 || size > kMaxChars ? kUnknownChars : size);
        rowBytes += size_t((c.units + 1) * unitBytes);
        break;
      case SQL_TINYINT:
      case SQL_SMALLINT:
      case SQL_INTEGER:
      case SQL_BIGINT:
        c.integer = true;
        rowBytes += sizeof(SQLBIGINT);
        break;
      default: return Bulk::Unsuitable;
    }
  }
  // A few hundred rows per fetch, fewer when rows are wide.
  const SQLULEN arrayRows =
      std::clamp<SQLULEN>(SQLULEN((4u << 20) / qMax<size_t>(rowBytes, 1)), 16, 256);
  SQLULEN fetched = 0;
  std::vector<SQLUSMALLINT> status(arrayRows);

  // The statement goes back to Qt's driver as it found it.
  struct Restore {
    SQLHANDLE stmt;
    ~Restore() {
      SQLFreeStmt(stmt, SQL_UNBIND);
      SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
      SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
      SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
      SQLFreeStmt(stmt, SQL_CLOSE);
    }
  } restore{stmt};

  if (!SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE,
                                    reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_BIND_BY_COLUMN)),
                                    0)) ||
      !SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE,
                                    reinterpret_cast<SQLPOINTER>(arrayRows), 0)) ||
      !SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0)) ||
      !SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, status.data(), 0)))
    return Bulk::Unsuitable;
  SQLULEN granted = 0;
  if (!SQL_SUCCEEDED(SQLGetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, &granted, 0, nullptr)) ||
      granted != arrayRows)
    return Bulk::Unsuitable;

  for (int k = 0; k < n; ++k) {
    Col& c = cols[size_t(k)];
    c.ind.assign(arrayRows, 0);
    SQLRETURN rc;
    if (c.integer) {
      c.ints.assign(arrayRows, 0);
      rc = SQLBindCol(stmt, SQLUSMALLINT(k + 1), SQL_C_SBIGINT, c.ints.data(), 0, c.ind.data());
    } else {
      c.text.assign(arrayRows * size_t((c.units + 1) * unitBytes), '\0');
      rc = SQLBindCol(stmt, SQLUSMALLINT(k + 1), utf8 ? SQL_C_CHAR : SQL_C_WCHAR, c.text.data(),
                      (c.units + 1) * unitBytes, c.ind.data());
    }
    if (!SQL_SUCCEEDED(rc)) return Bulk::Unsuitable;
  }

  ShortTexts shortTexts(utf8);
  for (;;) {
    fetched = 0;
    const SQLRETURN rc = SQLFetch(stmt);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) {
      statementError(stmt, tr);
      return Bulk::Failed;
    }
    for (SQLULEN i = 0; i < fetched; ++i) {
      if (status[i] == SQL_ROW_ERROR) {
        statementError(stmt, tr);
        return Bulk::Failed;
      }
      if (status[i] == SQL_ROW_NOROW) continue;
      std::vector<Cell> cells(static_cast<size_t>(ncols));
      for (int k = 0; k < n; ++k) {
        const int t = target[size_t(k)];
        if (t < 0) continue;
        const Col& c = cols[size_t(k)];
        const SQLLEN len = c.ind[i];
        if (len == SQL_NULL_DATA) continue;  // NULL stays no value
        if (c.integer) {
          cells[size_t(t)] = QString::number(qint64(c.ints[i]));
          continue;
        }
        // A value cut to its buffer (or of a length the driver cannot tell)
        // is never taken: the whole result is read again row by row.
        if (len == SQL_NO_TOTAL || len < 0 || len / unitBytes > c.units) return Bulk::Unsuitable;
        const char* p = c.text.data() + i * size_t((c.units + 1) * unitBytes);
        cells[size_t(t)] = shortTexts.text(p, len);
      }
      rows.push_back(std::move(cells));
    }
  }
  return Bulk::Done;
}

}  // namespace

int retrieveGrid(Grid& grid, Transaction& tr, const QString& sql, const QVariantList& args) {
  if (!tr.isConnected()) {
    tr.setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  const int ncols = grid.columnCount();
  Rows rows;
  Bulk bulk = Bulk::Unsuitable;
  {
    QSqlQuery q(tr.database());
    if (!prepareAndExec(q, tr, sql, args)) return -1;
    const std::vector<int> target = targetColumns(grid, q.record());
    bulk = fetchBulk(q, tr, target, ncols, rows);
    if (bulk == Bulk::Failed) return -1;
  }
  if (bulk == Bulk::Unsuitable) {
    rows.clear();
    QSqlQuery q(tr.database());
    if (!prepareAndExec(q, tr, sql, args)) return -1;
    if (!fetchRowByRow(q, tr, targetColumns(grid, q.record()), ncols, rows)) return -1;
  }
  {
    Grid::BulkUpdate update(grid);
    grid.reset();
    for (auto& r : rows) grid.appendRetrievedRow(std::move(r));
    if (const GridObject* obj = grid.object(); obj && !obj->sort.trimmed().isEmpty()) {
      if (grid.setSort(obj->sort) == 1) grid.sort();
    }
  }
  const long n = long(rows.size());
  tr.setOk(n == 0 ? 100 : 0, n);
  return int(n);
}

int updateGrid(Grid& grid, Transaction& tr, const QString& table, const QStringList& keyColumns) {
  auto fail = [&tr](const QString& text) {
    tr.setError(-1, 0, text);
    return -1;
  };
  if (!tr.isConnected()) return fail(QStringLiteral("Transaction not connected"));
  if (!isIdentifier(table)) return fail(QStringLiteral("Invalid update table: %1").arg(table));
  const int ncols = grid.columnCount();
  QStringList names;
  for (int c = 1; c <= ncols; ++c) {
    const QString n = grid.columnName(c);
    if (!isIdentifier(n)) return fail(QStringLiteral("Invalid column name: %1").arg(n));
    names << n;
  }
  QList<int> keyCols;
  for (const QString& k : keyColumns) {
    const int c = grid.columnIndex(k);
    if (c == 0) return fail(QStringLiteral("Key column %1 is not in the grid").arg(k));
    keyCols << c;
  }
  QStringList keyNames;
  for (int c : keyCols) keyNames << names[c - 1];

  bool needKey = grid.deletedCount() > 0;
  for (int r = 1; r <= grid.rowCount() && !needKey; ++r)
    needKey = grid.rowStatus(r) == RowStatus::DataModified;
  if (needKey && keyCols.isEmpty())
    return fail(QStringLiteral("No key columns to update table %1 by").arg(table));

  long total = 0;
  auto run = [&](const QString& sql, const QVariantList& params, bool mustHit) {
    const int rc = tr.execute(sql, params);
    if (rc == -1) return false;
    if (rc == 100 && mustHit) {
      tr.setError(-1, 0, QStringLiteral("Row changed between retrieve and update."));
      return false;
    }
    total += tr.SQLNRows;
    return true;
  };

  // Deleted rows first, so a key deleted and inserted again does not collide.
  for (int d = 1; d <= grid.deletedCount(); ++d) {
    const RowStatus st = grid.deletedStatus(d);
    if (st == RowStatus::New || st == RowStatus::NewModified) continue;  // never stored
    QVariantList params;
    const QString sql =
        QStringLiteral("DELETE FROM ") + table +
        whereKey(
            keyCols, keyNames, [&](int c) { return grid.deletedOriginalItem(d, c); }, params);
    if (!run(sql, params, true)) return -1;
  }

  const QString insertSql =
      QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
      names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
      QStringList(qsizetype(ncols), QStringLiteral("?")).join(QStringLiteral(", ")) +
      QStringLiteral(")");
  QStringList sets;
  for (const QString& n : names) sets << n + QStringLiteral(" = ?");
  const QString updateHead =
      QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));

  // Inserts reuse one prepared statement: imports save many thousand rows.
  std::optional<QSqlQuery> insert;
  for (int r = 1; r <= grid.rowCount(); ++r) {
    const RowStatus st = grid.rowStatus(r);
    if (st == RowStatus::NotModified) continue;
    QVariantList params;
    for (int c = 1; c <= ncols; ++c) params << toParam(grid.item(r, c));
    if (st == RowStatus::New || st == RowStatus::NewModified) {
      if (!insert) {
        if (!tr.beginIfNeeded()) return -1;
        insert.emplace(tr.database());
        if (!insert->prepare(insertSql)) {
          tr.setError(-1, dbCode(insert->lastError()), dbError(insert->lastError()));
          return -1;
        }
      }
      for (int c = 0; c < ncols; ++c) insert->bindValue(c, params[c]);
      if (!insert->exec()) {
        tr.setError(-1, dbCode(insert->lastError()), dbError(insert->lastError()));
        return -1;
      }
      total += 1;
    } else {
      const QString sql = updateHead + whereKey(
                                           keyCols, keyNames,
                                           [&](int c) { return grid.originalItem(r, c); }, params);
      if (!run(sql, params, true)) return -1;
    }
  }
  grid.resetUpdate();
  tr.setOk(0, total);
  return 1;
}

}  // namespace rt
