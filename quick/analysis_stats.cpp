/*
 * Measures, for each of 19 columns, how often a value occurs and how long the runs without it
 * last. cellColumns copies the grid column by column, cellGaps and numberGaps walk one column
 * each, and the two fill functions turn the results into a table they rebuild from empty. cellGaps
 * compares text, while numberGaps asks the number cell itself.
 */
#include "quick/analysis_stats.h"

namespace quick {

const QString kMarker = QStringLiteral("挣");

CellColumns cellColumns(const rt::Grid& rows) {
  CellColumns cols;
  const int n = rows.rowCount(), cA1 = rows.columnIndex("a1");
  // All 19 vectors stay empty then, which fillAnalysisStatistics reads as no rows.
  if (n == 0 || cA1 == 0) return cols;
  for (std::vector<rt::Cell>& c : cols) c.reserve(size_t(n));
  for (int r = 1; r <= n; ++r)
    for (int k = 0; k < 19; ++k) cols[size_t(k)].push_back(rows.item(r, cA1 + k));
  return cols;
}

GapStats cellGaps(const std::vector<rt::Cell>& column, const QString& text) {
  GapStats s;
  for (const rt::Cell& c : column) {
    const bool hit = c && *c == text;
    if (c && !hit) {
      ++s.current;
      continue;
    }
    if (hit) ++s.hits;
    // longest is raised only when a run ends; a run still open at the last row shows in current
    // alone. Hit, miss, miss, hit, miss gives hits 2, longest 2, current 1.
    if (s.longest < s.current) s.longest = s.current;
    s.current = 0;
  }
  return s;
}

GapStats numberGaps(const NumberColumn& column, int value) {
  GapStats s;
  for (const NumberCell& c : column) {
    const bool hit = c.is(value);
    if (c.hasValue() && !hit) {
      ++s.current;
      continue;
    }
    if (hit) ++s.hits;
    if (s.longest < s.current) s.longest = s.current;
    s.current = 0;
  }
  return s;
}

void fillRowStatistics(rt::Grid& stats, const ValueColumns& columns, const QString& choice) {
  rt::Grid::BulkUpdate bulk(stats);
  stats.reset();
  if (columns[0].empty()) return;
  for (int k = 0; k < 19; ++k) {
    const int row = stats.insertRow(0);
    stats.setItem(row, 1, choice);
    stats.setItem(row, 2, QString::fromLatin1(kStatLabels[k]));
    const int shown = k < 14 ? 5 : 15;
    for (int v = 0; v < shown; ++v)
      stats.setItem(row, 3 + v, statCell(numberGaps(columns[size_t(k)], v)));
  }
}

void fillAnalysisStatistics(rt::Grid& stats, const CellColumns& columns, const QString& choice) {
  rt::Grid::BulkUpdate bulk(stats);
  stats.reset();
  const size_t rows = columns[0].size();
  if (rows == 0) return;
  for (int k = 0; k < 19; ++k) {
    const std::vector<rt::Cell>& col = columns[size_t(k)];
    const int row = stats.insertRow(0);
    stats.setItem(row, 1, choice);
    stats.setItem(row, 2, QString::fromLatin1(kStatLabels[k]));
    if (k < 14) {
      const GapStats marked = cellGaps(col, kMarker);
      GapStats unmarked;
      // Only the count is derived, 10 rows with 3 marked giving 7; the gap fields keep their
      // defaults.
      unmarked.hits = std::int32_t(rows) - marked.hits;
      stats.setItem(row, 3, statCell(marked));
      stats.setItem(row, 4, statCell(unmarked));
      for (int v = 2; v < 5; ++v) stats.setItem(row, 3 + v, statCell(GapStats{}));
    } else {
      for (int v = 0; v < 15; ++v)
        stats.setItem(row, 3 + v, statCell(cellGaps(col, QString::number(v))));
    }
  }
}

}  // namespace quick
