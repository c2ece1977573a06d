#include "quick/gap_stats.h"

#include "runtime/grid.h"

namespace quick {

const char* const kStatLabels[19] = {"A", "B", "C",   "D",   "E",   "F",   "G",
                                     "H", "I", "J",   "K",   "L",   "M",   "N",
                                     "ABC", "DEF", "GHI", "JKL", "LMN"};

int cellValue(const QString& text) {
  if (text.isEmpty() || text.size() > 9) return -1;
  int v = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}

std::vector<GapStats> valueGaps(const QStringList& column, int values) {
  // One pass over the rows: the gap of every value grows until the value
  // is hit.
  std::vector<GapStats> s(static_cast<size_t>(values));
  for (const QString& text : column) {
    const int v = cellValue(text);
    for (int j = 0; j < values; ++j) {
      GapStats& g = s[size_t(j)];
      if (j == v) {
        ++g.hits;
        if (g.longest < g.current) g.longest = g.current;
        g.current = 0;
      } else {
        ++g.current;
      }
    }
  }
  return s;
}

QString statCell(const GapStats& s) {
  return QString::number(s.hits) + QChar(0x250C) + QString::number(s.longest) + QChar(0x2514) +
         QString::number(s.current);
}

std::array<QStringList, 19> patternColumns(const rt::Grid& rows) {
  std::array<QStringList, 19> cols;
  if (rows.rowCount() > 0)
    for (int k = 0; k < 19; ++k) cols[size_t(k)] = rows.column(QStringLiteral("a%1").arg(k + 1));
  return cols;
}

void fillStatistics(rt::Grid& stats, const std::array<QStringList, 19>& columns,
                    const QString& choice) {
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
