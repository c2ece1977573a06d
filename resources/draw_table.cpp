/*
 * Checks draws, turns grid rows into draws and holds the SQL run on ls_datasj. Raw issue and
 * number texts pass through checkDraw, and the draw it accepts is what insertDraws and modifyDraw
 * expect, since neither checks again. Most reads only build a Query for the caller to run;
 * storedIssues runs its own. The writes end in commitOrRollBack, so a statement and its commit
 * succeed together or are rolled back, with the outcome left in the transaction object.
 */
#include "resources/draw_table.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <QSqlError>
#include <QSqlQuery>

#include "resources/draw_objects.h"
#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/transaction.h"

namespace draws {

namespace {

// The position in this array is the position in Draw::numbers, so readDraws depends on this order.
const char* const kNumberColumns[5] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};

// A commit is tried only when ok is true; a failed statement and a failed commit both take the
// rollback path and return false.
bool commitOrRollBack(rt::Transaction& tr, bool ok) {
  if (ok && tr.commit() == 0) return true;
  // The failure's own text is what the user is told: the rollback must not
  // replace it.
  const long code = tr.SQLDBCode;
  const QString text = tr.SQLErrText;
  (void)tr.rollback();  // its result would only replace the failure's text
  tr.setError(-1, code, text);
  return false;
}

// Accepts ASCII digits only, because the callers subtract '0' to get values. An empty view passes,
// so callers test the length themselves.
bool allDigits(QStringView s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A number as stored: "01".."11"; empty stays empty; nothing when refused.
std::optional<QString> storedNumber(const QString& text) {
  // Built once on first use. Entry 0 stays null and is never returned, because values below 1 are
  // refused before the lookup.
  static const std::array<QString, 12> kStored = [] {
    std::array<QString, 12> t;
    for (int v = 1; v <= 11; ++v)
      t[size_t(v)] = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    return t;
  }();
  const QStringView t = QStringView(text).trimmed();
  // A null text also ends here, so a missing number and an empty one get the same stored form.
  if (t.isEmpty()) return QStringLiteral("");
  if (t.size() > 2 || !allDigits(t)) return std::nullopt;
  // "7" gives 7 and "07" gives 0 * 10 + 7 = 7, so both become "07"; "00" and "12" get this far and
  // fail the range test.
  const int v = t.size() == 1 ? t[0].unicode() - u'0'
                              : (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
  if (v < 1 || v > 11) return std::nullopt;
  return kStored[size_t(v)];
}

// Expects digits already verified by allDigits. issueFits passes at most four, so the int cannot
// overflow.
int digitsValue(QStringView s) {
  int v = 0;
  for (QChar c : s) v = v * 10 + (c.unicode() - u'0');
  return v;
}

// The length test comes first so that the fixed slices below are complete. 20240229001 splits into
// 2024, 02, 29 and 001 and passes; 20230229001 fails because that year has no 29 February.
bool issueFits(const QString& issue) {
  if (issue.size() != 11 || !allDigits(issue)) return false;
  const QStringView i(issue);
  if (!QDate(digitsValue(i.mid(0, 4)), digitsValue(i.mid(4, 2)), digitsValue(i.mid(6, 2)))
           .isValid())
    return false;
  return i.mid(8) != u"000";
}

}  // namespace

// Stops at the first fault, so the refusal names only that one. A refused result still carries the
// trimmed issue and the numbers accepted so far; use the draw only when ok() is true.
Checked checkDraw(const QString& issue, const QStringList& numbers) {
  Checked c;
  c.draw.issue = issue.trimmed();
  if (!issueFits(c.draw.issue)) {
    c.refusal = Refusal::Issue;
    return c;
  }
  c.draw.numbers.reserve(5);
  for (qsizetype k = 0; k < 5; ++k) {
    // value(k) yields a null text past the end of a short list, which counts as empty; entries
    // after the fifth are ignored.
    const std::optional<QString> n = storedNumber(numbers.value(k));
    if (!n) {
      c.refusal = Refusal::Number;
      return c;
    }
    // Compares stored forms, so "9" and "09" count as a repeat. Empty numbers may occur more than
    // once.
    if (!n->isEmpty() && c.draw.numbers.contains(*n)) {
      c.refusal = Refusal::Repeated;
      return c;
    }
    c.draw.numbers << *n;
  }
  return c;
}

QStringList storedForm(const QStringList& numbers) {
  QStringList out;
  // "9" becomes "09", while a refused text such as "12" is kept exactly as given, spaces included.
  for (qsizetype k = 0; k < 5; ++k)
    out << storedNumber(numbers.value(k)).value_or(numbers.value(k));
  return out;
}

QList<Draw> readDraws(const rt::Grid& g, Order order) {
  QList<Draw> out;
  // Columns are found by name, so the grid may hold them in any order.
  const int issue = g.columnIndex("ls_issue");
  int nums[5];
  for (int k = 0; k < 5; ++k) nums[k] = g.columnIndex(kNumberColumns[k]);
  const int n = g.rowCount();
  out.reserve(n);
  for (int k = 1; k <= n; ++k) {
    // Grid rows count from 1: with n = 3, Reversed reads rows 3, 2, 1.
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

// Descending text order is newest first because checked issues all have 11 digits, with the date
// before the draw number.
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

// The bound values must stay in this order: for tail "05" the first is 2 and the second "05",
// giving substr(ls_issue, -2) = '05'.
Query sameTail(const QString& tail) {
  return {selectAll() + QStringLiteral(" WHERE substr(ls_issue, -?) = ?"),
          {QVariant(int(tail.size())), QVariant(tail)}};
}

// The caller escapes any % or _ meant literally; the pattern is bound as it comes.
Query matching(const QString& likePattern) {
  return {selectAll() + QStringLiteral(" WHERE ls_datasj.ls_issue LIKE ? ESCAPE '\\'"),
          {likePattern}};
}

std::optional<QSet<QString>> storedIssues(rt::Transaction& tr) {
  const QList<QVariantList> stored = tr.select(QStringLiteral("SELECT ls_issue FROM ls_datasj"));
  // The list alone cannot tell a failed read from an empty table, so the status is tested; an
  // empty table gives an empty set.
  if (tr.SQLCode == -1) {
    // The caller reports the failed read; the rollback only ends the transaction.
    (void)tr.rollback();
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

bool insertDraws(rt::Transaction& tr, const QList<Draw>& draws) {
  // Nothing to insert counts as success and leaves the transaction untouched.
  if (draws.isEmpty()) return true;
  if (!tr.beginIfNeeded()) return false;
  // The driver compiles a statement at every execute: many rows per
  // statement make that cost rare. 100 rows bind 600 values, well below the
  // database's limit.
  constexpr qsizetype kRows = 100;
  // Builds the text for a given number of rows; two rows give two groups of six placeholders
  // joined by a comma.
  const auto statement = [](qsizetype rows) {
    QString sql = QStringLiteral(
        "INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) VALUES ");
    for (qsizetype r = 0; r < rows; ++r)
      sql += r == 0 ? QStringLiteral("(?,?,?,?,?,?)") : QStringLiteral(",(?,?,?,?,?,?)");
    return sql;
  };
  bool ok = true;
  {
    // The enclosing block destroys both queries before the commit or rollback, so no statement is
    // still open at that point.
    QSqlQuery full(tr.database());
    QSqlQuery rest(tr.database());
    // 250 draws give two full statements and a rest of 50: first = 0 and 100 use full, first = 200
    // uses rest.
    const qsizetype fullCount = draws.size() / kRows;
    const qsizetype restCount = draws.size() % kRows;
    ok = (fullCount == 0 || full.prepare(statement(kRows))) &&
         (restCount == 0 || rest.prepare(statement(restCount)));
    QSqlQuery* failed = ok ? nullptr : (fullCount > 0 ? &full : &rest);
    for (qsizetype first = 0; ok && first < draws.size(); first += kRows) {
      QSqlQuery& q = first / kRows < fullCount ? full : rest;
      const qsizetype end = std::min(first + kRows, draws.size());
      // Counts placeholders across the whole batch, six per draw, so the second draw starts at 6.
      int at = 0;
      for (qsizetype i = first; i < end; ++i) {
        const Draw& d = draws[i];
        q.bindValue(at++, d.issue);
        for (qsizetype k = 0; k < 5; ++k) q.bindValue(at++, d.numbers.value(k));
      }
      if (!q.exec()) {
        ok = false;
        failed = &q;
      }
    }
    if (!ok) {
      // These queries bypass tr.execute, so their error must be copied into tr here, before the
      // queries go out of scope and before commitOrRollBack saves it.
      const QSqlError e = failed->lastError();
      tr.setError(-1, e.nativeErrorCode().toLong(),
                  e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
  }
  if (!commitOrRollBack(tr, ok)) return false;
  // Reports the total over all batches, not the size of the last one.
  tr.setOk(0, long(draws.size()));
  return true;
}

bool modifyDraw(rt::Transaction& tr, const QString& stored, const Draw& d) {
  QVariantList args{d.issue};
  for (qsizetype k = 0; k < 5; ++k) args << d.numbers.value(k);
  // The old issue goes last, to match the placeholder in the WHERE clause.
  args << stored;
  const int rc = tr.execute(
      QStringLiteral(
          "UPDATE ls_datasj SET ls_issue = ?, ls_a1 = ?, ls_a2 = ?, ls_a3 = ?, ls_a4 = ?, "
          "ls_a5 = ? WHERE ls_issue = ?"),
      args);
  // An update that matches no row runs without error, so the row count must be tested as well.
  return commitOrRollBack(tr, rc == 0 && tr.SQLNRows == 1);
}

// The operator comes from three fixed texts and can be joined into the SQL; the issue is bound.
// Below and Above compare as text, which is date order for issues of equal length.
bool deleteRelative(rt::Transaction& tr, Relation rel, const QString& issue) {
  const char* op = rel == Relation::Below ? "<" : rel == Relation::Above ? ">" : "=";
  const QString sql = QStringLiteral("DELETE FROM ls_datasj WHERE ls_datasj.ls_issue ") +
                      QLatin1String(op) + QStringLiteral(" ?");
  // Deleting no rows still counts as success; only an error rolls back.
  return commitOrRollBack(tr, tr.execute(sql, {issue}) != -1);
}

bool deleteAll(rt::Transaction& tr) {
  return commitOrRollBack(tr, tr.execute(QStringLiteral("DELETE FROM ls_datasj")) != -1);
}

}  // namespace draws
