#pragma once
// The draw table ls_datasj: the one draw value, the reader that turns a draw
// grid into draws, and every statement the program runs on the table. The
// windows call these; nothing here knows a window.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace rt {
class Grid;
class Transaction;
}  // namespace rt

namespace draws {

// One draw: the issue and its five number texts in draw order (a number the
// row does not hold is the null text).
struct Draw {
  QString issue;
  QStringList numbers;  // always five entries
  bool operator==(const Draw&) const = default;
};

// The draws of a grid with ls_issue and ls_a1..ls_a5, in grid order or
// reversed (newest first for a grid sorted oldest first).
enum class Order { AsListed, Reversed };
QList<Draw> readDraws(const rt::Grid& grid, Order order = Order::AsListed);

// ---------------------------------------------------------------- the check

// Why a draw may not enter the table.
enum class Refusal {
  None,
  Issue,     // not 11 digits, no real date in the first eight, or draw number 000
  Number,    // a number that is neither empty nor 1 to 11
  Repeated,  // a number twice in the draw
};

// The one gate of every draw that enters the table: the issue is 11 digits
// whose first eight are a real date (yyyymmdd) and whose draw number is not
// 000; each number is empty or 1 to 11, and none comes twice. Issue and
// numbers are trimmed, and numbers written as two digits ("9" as "09").
struct Checked {
  Draw draw;  // the draw as it is stored, when accepted
  Refusal refusal = Refusal::None;
  bool ok() const { return refusal == Refusal::None; }
};
Checked checkDraw(const QString& issue, const QStringList& numbers);

// The numbers of a draw in the form the check stores them, for comparing a
// line with a stored draw; a number the check would refuse stays as it is.
QStringList storedForm(const QStringList& numbers);

// ---------------------------------------------------------------- reads

// A statement with its bound values.
struct Query {
  QString sql;
  QVariantList args;
};

// The six columns of every draw: no WHERE, no ORDER BY.
QString selectAll();
// The newest n draws (n a count the program fixes, written into the text).
Query newest(int n);
// The newest n draws, n bound (a count the user picked).
Query newestBound(int n);
// The draws whose issue ends in tail (bound).
Query sameTail(const QString& tail);
// The draws whose issue matches a LIKE pattern with escape character "\".
Query matching(const QString& likePattern);

// Every stored issue, trimmed; nothing when the read failed (then the
// transaction is rolled back and its SQLErrText tells why).
std::optional<QSet<QString>> storedIssues(rt::Transaction& tr);

// ---------------------------------------------------------------- writes
// Each write commits when it succeeds and rolls back when it fails.

// The table and key a draw grid saves into.
QString tableName();
QStringList keyColumns();

// Saves the grid's changes (inserts, updates, deletes) into the table.
bool saveGrid(rt::Grid& grid, rt::Transaction& tr);

// Inserts draws (already checked) with one prepared statement of many rows,
// all in one transaction: either every draw is stored and committed, or none
// is (rolled back, and tr's SQLErrText tells why).
bool insertDraws(rt::Transaction& tr, const QList<Draw>& draws);

// Writes draw over the stored draw of issue stored (the issue may change).
// Fails when no draw of that issue is stored, or the new issue is another
// draw's.
bool modifyDraw(rt::Transaction& tr, const QString& stored, const Draw& draw);

// Deletes the draws whose issue is below, above or equal to issue.
enum class Relation { Below, Above, Equal };
bool deleteRelative(rt::Transaction& tr, Relation rel, const QString& issue);
// Deletes every draw.
bool deleteAll(rt::Transaction& tr);

}  // namespace draws
