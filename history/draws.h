#pragma once
// The draw table's grid objects and the rules that turn typed lines, draw
// files and result pages into draw records, apart from any window.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "resources/draw_objects.h"
#include "resources/draw_table.h"
#include "runtime/grid_object.h"

namespace history {

// The draw list and the insert buffer are the shared draws::dw_datasj7()
// and draws::dw_datasj().
using draws::dw_datasj;
using draws::dw_datasj7;

// Scratch rows: two text columns ls_a1 and ls_a2, no table.
const rt::GridObject& dw_text();

// The issue after last: last read as a whole number plus one; empty when
// last is no whole number.
QString nextIssue(const QString& last);

// The five numbers of a typed line "01 02 03 04 05" / "01,02,03,04,05": the
// two characters at positions 1, 4, 7, 10 and 13 (shorter or empty where the
// line ends first).
QStringList typedNumbers(const QString& line);

// Six-column draw files: a row read from such a file fits when the issue is
// 1 to 14 digits and every number is empty or one or two digits. The line
// must have had exactly six fields.
bool sixColumnLineFits(const QString& line);
// The first line from startLine on (1-based, blank lines skipped as the grid
// import skips them) that does not fit; 0 when all fit.
int firstBadSixColumnLine(const QString& fileText, int startLine);

// What an import adds: the draws of a file that the table does not hold yet,
// each passed by the draw check, in file order. A line whose issue is stored
// with the same numbers is skipped; a line the check refuses, or whose issue
// is stored with other numbers, refuses the whole file: refusedAt is then its
// number (1-based: the k-th line of a six-column file, the k-th entry of a
// two-column one). Repeats inside the file are left to the table's key.
struct ImportPlan {
  QList<draws::Draw> added;
  int refusedAt = 0;
};
// stored: the numbers of every stored draw by its trimmed issue.
using StoredDraws = QHash<QString, QStringList>;
ImportPlan planSixColumnImport(const QString& fileText, const StoredDraws& stored);
// entries: the converted entries of a two-column file; only entries newer
// than last (see newerThan) are added.
ImportPlan planAppendingImport(const QList<draws::Draw>& entries, const StoredDraws& stored,
                               const std::optional<QString>& last);

// Two-column draw files: "yyyymmdd-nnn<TAB>12345".
draws::Draw convertTwoColumn(const QString& issueField, const QString& drawField);
// A converted entry can be stored when its issue is non-empty digits and its
// draw field held at least one number.
bool twoColumnEntryFits(const draws::Draw& d);
// The entries to append: those whose issue, as a whole number, is greater
// than last's; every entry when there is no last issue.
QList<draws::Draw> newerThan(const QList<draws::Draw>& entries, const std::optional<QString>& last);

// ---- result pages of a day

inline constexpr const char* kStartMarker = "<td  width=\"25%\" align=\"center\">中奖号码</td>";
// The end marker of the game's page ("1" or "2"); empty for another game.
QString endMarker(const QString& game);
// The page's result table: from the start marker up to the end marker (both
// first occurrences); empty when either is missing or they stand the wrong way.
QString pageCut(const QString& page, const QString& endMarker);
// The address of a game's result page of day (yyyymmdd) on host base.
QString pageAddress(const QString& base, const QString& game, const QString& day);

// A draw as the page lists it: the stored issue and the number text, if any
// number line followed the issue.
struct ScratchRow {
  QString issue;
  std::optional<QString> numbers;
};
// Reads a result table line by line: issue lines (31 or 44 characters
// trimmed) start a row, number lines (38) give the last row its numbers.
QList<ScratchRow> parseDayPage(const QString& text);
// The draw a scratch row stands for, or nothing when its issue is not 11
// digits or its numbers are not five distinct texts "01" to "11".
std::optional<draws::Draw> fetchedDraw(const ScratchRow& row);

}  // namespace history
