#pragma once
#include "classify/classify.h"
// Raw analysis rows of the quick analysis window: one row per draw with the
// category counts over the ticked pattern groups, the letter-group sums and
// the row total. Pure functions over plain values and grids, so the window's
// later pages can build and read rows the same way.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace rt {
class Grid;
}

namespace quick {

// The eight play types in the order of the play-type list; code 0 = none.
inline constexpr int kPlayTypes = 8;
extern const char* const kPlayTypeTexts[kPlayTypes];  // "前二" … "组选后三"

// 1..8 for an exact play-type text (the caller trims), 0 for anything else.
int playTypeCode(const QString& text);

// The ticks of the five pattern groups 形态1..形态5 (letters A..E).
using Groups = std::array<bool, 5>;
// "135" for groups 1, 3 and 5; "" when none is ticked.
QString groupDigits(const Groups& g);
// "ACE" for groups 1, 3 and 5.
QString groupLetters(const Groups& g);

// One draw's numbers in draw order.
using DrawNumbers = std::array<QString, 5>;

// The number item of a draw for a play type: two or three two-digit numbers
// joined by ",". Direct types keep draw order ("前三" and "后三" are the
// first and third, or third and fifth number); group types are in ascending
// order of value. A number used by the type that is missing or not 1..11
// (one or two digits, blanks around it allowed) gives the empty item, as
// does code 0.
QString numberItem(int code, const DrawNumbers& d);

// The whole-number value of a number item: the one rule of the analysis.
using classify::wholeNumber;

// The values of one raw row.
struct RawRow {
  std::array<int, 14> counts{};  // A..N: ticked groups flagging the category, 0..5
  std::array<int, 5> sums{};     // ABC, DEF, GHI, JKL, LMN (L counts twice)
  std::int64_t total = 0;        // sum of the counts + wholeNumber(item)
};
RawRow rawRow(const QString& item, const Groups& g);

// Raw rows of a run: row k belongs to draw k.
struct RawRows {
  QString digits;  // ls_hm of every row: the ticked group digits
  std::vector<RawRow> rows;
  int size() const { return int(rows.size()); }
};

// Raw rows for the draws given as the five number columns of a history
// grid (ls_a1..ls_a5, element k = draw k).
RawRows buildRawRows(const std::array<QStringList, 5>& numbers, int code, const Groups& g);

// Writes ls_hm, a1..a19 and a21 of rows 1.. of a grid of the raw-row
// layout, appending rows where the grid has fewer (ls_issue and a20 are
// left as they are). Numbers as plain decimal text.
void writeRawRows(rt::Grid& grid, const RawRows& rows);

// Appends one raw row per draw (issues as given) at the end of grid.
void appendRawRows(rt::Grid& grid, const QStringList& issues, const RawRows& rows);

// The 0-based indexes of the history rows whose issue (trimmed, read as a
// whole number) is greater than the baseline issue (same rule; a missing or
// non-numeric baseline reads as 0).
QList<int> newerDraws(const QStringList& issues, const QString& baseline);

}  // namespace quick
