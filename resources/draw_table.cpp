#include "resources/draw_table.h"

#include "resources/draw_objects.h"
#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/transaction.h"

namespace draws {

namespace {

const char* const kNumberColumns[5] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};

bool commitOrRollBack(rt::Transaction& tr, bool ok) {
  if (ok && tr.commit() == 0) return true;
  tr.rollback();
  return false;
}

}  // namespace

QList<Draw> readDraws(const rt::Grid& g, Order order) {
  QList<Draw> out;
  const int issue = g.columnIndex("ls_issue");
  int nums[5];
  for (int k = 0; k < 5; ++k) nums[k] = g.columnIndex(kNumberColumns[k]);
  const int n = g.rowCount();
  out.reserve(n);
  for (int k = 1; k <= n; ++k) {
    const int r = order == Order::Reversed ? n + 1 - k : k;
    Draw d;
    d.issue = g.text(r, issue);
    d.numbers.reserve(5);
    for (int c = 0; c < 5; ++c) d.numbers << g.text(r, nums[c]);
    out.push_back(std::move(d));
  }
  return out;
}

QString selectAll() {
  return QStringLiteral(
      "SELECT ls_datasj.ls_issue, ls_datasj.ls_a1, ls_datasj.ls_a2, ls_datasj.ls_a3, "
      "ls_datasj.ls_a4, ls_datasj.ls_a5 FROM ls_datasj");
}

Query newest(int n) {
  return {QStringLiteral("SELECT ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5 FROM ls_datasj "
                         "ORDER BY ls_issue DESC LIMIT %1")
              .arg(n),
          {}};
}

Query newestBound(int n) {
  return {QStringLiteral("SELECT ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5 FROM ls_datasj "
                         "ORDER BY ls_issue DESC LIMIT ?"),
          {n}};
}

Query sameTail(const QString& tail) {
  return {selectAll() + QStringLiteral(" WHERE substr(ls_issue, -?) = ?"),
          {QVariant(int(tail.size())), QVariant(tail)}};
}

Query matching(const QString& likePattern) {
  return {selectAll() + QStringLiteral(" WHERE ls_datasj.ls_issue LIKE ? ESCAPE '\\'"), {likePattern}};
}

std::optional<QSet<QString>> storedIssues(rt::Transaction& tr) {
  const QList<QVariantList> stored = tr.select(QStringLiteral("SELECT ls_issue FROM ls_datasj"));
  if (tr.SQLCode == -1) {
    tr.rollback();
    return std::nullopt;
  }
  QSet<QString> issues;
  issues.reserve(stored.size());
  for (const QVariantList& r : stored) issues.insert(r.value(0).toString().trimmed());
  return issues;
}

QString tableName() { return QStringLiteral("ls_datasj"); }
QStringList keyColumns() { return {QStringLiteral("ls_issue")}; }

bool saveGrid(rt::Grid& grid, rt::Transaction& tr) {
  return commitOrRollBack(tr, rt::updateGrid(grid, tr, tableName(), keyColumns()) == 1);
}

bool deleteRelative(rt::Transaction& tr, Relation rel, const QString& issue) {
  const char* op = rel == Relation::Below ? "<" : rel == Relation::Above ? ">" : "=";
  const QString sql = QStringLiteral("DELETE FROM ls_datasj WHERE ls_datasj.ls_issue ") +
                      QLatin1String(op) + QStringLiteral(" ?");
  return commitOrRollBack(tr, tr.execute(sql, {issue}) != -1);
}

bool deleteAll(rt::Transaction& tr) {
  return commitOrRollBack(tr, tr.execute(QStringLiteral("DELETE FROM ls_datasj")) != -1);
}

}  // namespace draws
