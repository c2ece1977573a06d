#pragma once
// The number list's full set, the filter pool and the copy of the result
// text: pure functions the filter windows' handlers call.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "filter/conditions.h"

namespace filter {

// Every ordered item of `count` different numbers "01".."11" joined by ",",
// first number ascending, then the next: count 2 gives the 110 pairs
// 01,02 .. 11,10; count 3 the 990 ordered triples.
QStringList orderedItems(int count);

// The items of a number list, each followed by one blank ("01,02 01,03 "),
// each on a line of its own ending in CRLF, or each followed by CRLF and one
// blank (every line after the first starts with the blank).
enum class ResultLayout { Blanks, Lines, IndentedLines };
QString resultText(const QStringList& items, ResultLayout layout);

// Whether a pool count is selected by the count filter text: its decimal
// digits occur in the text as a contiguous run ("012" selects 0, 1, 2, 12).
bool countSelected(int count, const QString& filterText);

// The pool filter: the candidates (in their order) whose number of equal
// pool rows (both trimmed; a pool row that is no candidate counts nowhere)
// is selected by the trimmed count field. nullopt when the field is empty
// before trimming: then nothing changes.
struct PoolResult {
  QStringList items;  // the new number list
  QString text;       // the new result text (Blanks layout)
};
std::optional<PoolResult> poolFilter(const QStringList& candidates, const QStringList& pool,
                                     const QString& countField);

// Notices of the pool's add button.
Notice poolEmptyNotice();  // the number list holds nothing to add
Notice poolAddedNotice();

// Copies the whole result text to the clipboard, its lines ended by CR LF,
// and checks that it arrived.
// nullopt for an empty text (nothing is copied or shown); otherwise the
// notice to show, success or failure.
std::optional<Notice> copyResultText(const QString& text);

}  // namespace filter
