#pragma once
// Hit and gap statistics of the quick analysis window: for a column of row
// values, per value the number of rows holding it, the longest run of rows
// without it that ended at a row holding it, and the rows after the last one
// holding it. Pure functions; the statistics grid is filled by the last one.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace rt {
class Grid;
}

namespace quick {

struct GapStats {
  std::int32_t hits = 0;
  std::int32_t longest = 0;  // misses before a hit, the run after the last hit not counted
  std::int32_t current = 0;  // rows after the last hit; all rows when there is none
};

// Walks the rows in order; row i is a hit when hit(i).
template <class IsHit>
GapStats countGaps(int rows, IsHit hit) {
  GapStats s;
  for (int i = 0; i < rows; ++i) {
    if (hit(i)) {
      ++s.hits;
      if (s.longest < s.current) s.longest = s.current;
      s.current = 0;
    } else {
      ++s.current;
    }
  }
  return s;
}

// The value 0.. of a cell text holding a plain decimal number, -1 for any
// other text (empty, other characters): such a row holds no value.
int cellValue(const QString& text);

// Statistics of the values 0 .. values-1 over one column, oldest row first;
// a row holding another value (or -1, none) is a miss for every value.
std::vector<GapStats> valueGaps(const std::vector<int>& column, int values);
std::vector<GapStats> valueGaps(const QStringList& column, int values);

// "hits┌longest└current", e.g. 12┌7└0.
QString statCell(const GapStats& s);

// The values (cellValue) of the columns a1..a19 of a grid of the raw-row
// layout, each column in row order.
using PatternColumns = std::array<std::vector<int>, 19>;
PatternColumns patternColumns(const rt::Grid& rows);

// Rebuilds a grid of the statistics layout from the columns a1..a19 of raw
// rows: 19 rows, "A".."N" with the values 0 to 4, then "ABC", "DEF", "GHI",
// "JKL", "LMN" with the values 0 to 14; choice (the ticked group digits) in
// the first column of every row.
void fillStatistics(rt::Grid& stats, const PatternColumns& columns, const QString& choice);

// Labels of the nineteen statistics rows.
extern const char* const kStatLabels[19];

}  // namespace quick
