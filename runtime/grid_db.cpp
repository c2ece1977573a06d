#include "runtime/grid_db.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

int retrieveGrid(Grid& grid, Transaction& tr, const QString& sql, const QVariantList& args) {
  if (!tr.isConnected()) {
    tr.setError(-1, 0, QStringLiteral("Transaction not connected"));
    return -1;
  }
  const int ncols = grid.columnCount();
  std::vector<std::vector<Cell>> rows;
  {
    QSqlQuery q(tr.database());
    q.setForwardOnly(true);
    if (!q.prepare(tr.prepareSql(sql))) {
      tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
      return -1;
    }
    for (const QVariant& a : args)
      q.addBindValue(a.isValid() ? a : QVariant(QMetaType::fromType<QString>()));
    if (!q.exec()) {
      tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
      return -1;
    }
    // Result column k goes to grid column target[k] (0-based, -1 = dropped).
    const QSqlRecord rec = q.record();
    std::vector<int> target(size_t(rec.count()), -1);
    bool byName = true;
    for (int k = 0; k < rec.count(); ++k) {
      const int c = grid.columnIndex(rec.fieldName(k));
      if (c == 0) {
        byName = false;
        break;
      }
      target[size_t(k)] = c - 1;
    }
    if (!byName)
      for (int k = 0; k < rec.count(); ++k) target[size_t(k)] = k < ncols ? k : -1;

    while (q.next()) {
      std::vector<Cell> cells(static_cast<size_t>(ncols));
      for (int k = 0; k < rec.count(); ++k) {
        const int c = target[size_t(k)];
        if (c < 0) continue;
        const QVariant v = q.value(k);
        if (!v.isNull()) cells[size_t(c)] = v.toString();
      }
      rows.push_back(std::move(cells));
    }
    if (q.lastError().isValid()) {
      tr.setError(-1, dbCode(q.lastError()), dbError(q.lastError()));
      return -1;
    }
  }
  {
    Grid::BulkUpdate bulk(grid);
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
    const QString sql = QStringLiteral("DELETE FROM ") + table +
                        whereKey(keyCols, keyNames,
                                 [&](int c) { return grid.deletedOriginalItem(d, c); }, params);
    if (!run(sql, params, true)) return -1;
  }

  const QString insertSql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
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
      const QString sql =
          updateHead +
          whereKey(keyCols, keyNames, [&](int c) { return grid.originalItem(r, c); }, params);
      if (!run(sql, params, true)) return -1;
    }
  }
  grid.resetUpdate();
  tr.setOk(0, total);
  return 1;
}

}  // namespace rt
