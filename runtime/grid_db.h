#pragma once
// Binding of a grid to the database through a transaction object.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rt {

class Grid;
class Transaction;

// Runs sql with args bound to its ? placeholders and replaces the grid's rows
// with the result (every buffer emptied, rows NotModified, the grid object's
// sort applied). Result columns go to the grid columns of the same name; when
// a result column has no such name, columns are taken by position instead.
// Returns the number of rows (SQLCode 100 when none), or -1 with the
// transaction's SQLCode/SQLErrText set and the grid left as it was.
[[nodiscard]] int retrieveGrid(Grid& grid, Transaction& tr, const QString& sql,
                               const QVariantList& args = {});

// Saves the grid's changes into table: deleted rows are deleted by their
// original key, New/NewModified rows inserted with every column (null cells
// as NULL), DataModified rows updated by their original key. An update or
// delete that finds no row fails, as the row changed since it was retrieved.
// 1 ok (then the grid's statuses are reset); -1 at the first failure with
// SQLCode/SQLErrText set and the grid unchanged. Never commits: the caller
// commits or rolls back.
[[nodiscard]] int updateGrid(Grid& grid, Transaction& tr, const QString& table,
                             const QStringList& keyColumns);

}  // namespace rt
