#include "quick/gap_stats.h"

#include "runtime/grid.h"

namespace quick {

const char* const kStatLabels[19] = {"A", "B", "C", "D", "E",   "F",   "G",   "H",   "I",  "J",
                                     "K", "L", "M", "N", "ABC", "DEF", "GHI", "JKL", "LMN"};

int cellValue(const QString& text) {
  if (text.isEmpty() || text.size() > 9) return -1;
  int v = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}

std::vector<GapStats> valueGaps(const std::vector<int>& column, int values) {
  // Only the value a row holds changes at that row: the gap ending there is
  // the distance to the value's previous hit (or to the first row).
  std::vector<GapStats> s(static_cast<size_t>(values));
  std::vector<int> lastHit(static_cast<size_t>(values), -1);
  const int n = int(column.size());
  for (int i = 0; i < n; ++i) {
    const int v = column[size_t(i)];
    if (v < 0 || v >= values) continue;
    GapStats& g = s[size_t(v)];
    const int gap = i - lastHit[size_t(v)] - 1;
    ++g.hits;
    if (g.longest < gap) g.longest = gap;
    lastHit[size_t(v)] = i;
  }
  for (int j = 0; j < values; ++j) s[size_t(j)].current = n - 1 - lastHit[size_t(j)];
  return s;
}

std::vector<GapStats> valueGaps(const QStringList& column, int values) {
  std::vector<int> v;
  v.reserve(size_t(column.size()));
  for (const QString& t : column) v.push_back(cellValue(t));
  return valueGaps(v, values);
}

QString statCell(const GapStats& s) {
  return QString::number(s.hits) + QChar(0x250C) + QString::number(s.longest) + QChar(0x2514) +
         QString::number(s.current);
}

PatternColumns patternColumns(const rt::Grid& rows) {
  // One pass over the rows rather than one per column: a row's cells lie together.
  PatternColumns cols;
  const int n = rows.rowCount(), cA1 = rows.columnIndex("a1");
  if (n == 0 || cA1 == 0) return cols;
  for (std::vector<int>& c : cols) c.reserve(size_t(n));
  for (int r = 1; r <= n; ++r)
    for (int k = 0; k < 19; ++k) cols[size_t(k)].push_back(cellValue(rows.text(r, cA1 + k)));
  return cols;
}

void fillStatistics(rt::Grid& stats, const PatternColumns& columns, const QString& choice) {
  rt::Grid::BulkUpdate bulk(stats);
  stats.reset();
  for (int k = 0; k < 19; ++k) {
    // Categories hold 0..5 and show 0..4; letter groups hold 0..15 and show 0..14.
    const bool category = k < 14;
    const std::vector<GapStats> s = valueGaps(columns[size_t(k)], category ? 6 : 16);
    const int row = stats.insertRow(0);
    stats.setItem(row, 1, choice);
    stats.setItem(row, 2, QString::fromLatin1(kStatLabels[k]));
    const int shown = category ? 5 : 15;
    for (int v = 0; v < shown; ++v) stats.setItem(row, 3 + v, statCell(s[size_t(v)]));
  }
}

}  // namespace quick
