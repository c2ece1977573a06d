/*
 * Copies rows out of a grid, joins some of their cells into keys to compare, and picks the row
 * below each match. Grid rows and columns count from 1, the copies from 0.
 */
#include "quick/drill_down.h"

#include "runtime/drill_down.h"

namespace quick {

namespace {
// Places in a row of the raw-row layout: ls_issue, ls_hm, a1..a21.
constexpr int kA1 = 2;
}  // namespace

GridRows snapshotRows(const rt::Grid& g) {
  GridRows rows;
  const int cols = g.columnCount();
  rows.reserve(size_t(g.rowCount()));
  for (int r = 1; r <= g.rowCount(); ++r) {
    std::vector<rt::Cell> cells;
    cells.reserve(size_t(cols));
    for (int c = 1; c <= cols; ++c) cells.push_back(g.item(r, c));
    rows.push_back(std::move(cells));
  }
  return rows;
}

rt::Cell joinedKey(const std::vector<rt::Cell>& row, int first, int count) {
  QString key;
  for (int c = first; c < first + count; ++c) {
    // A row too short for the key counts like one with a missing cell: it gets no key at all.
    if (size_t(c) >= row.size() || !row[size_t(c)]) return std::nullopt;
    key += *row[size_t(c)];
  }
  return key;
}

rt::Cell groupKey(const std::vector<rt::Cell>& row) { return joinedKey(row, kA1 + 14, 5); }
rt::Cell categoryKey(const std::vector<rt::Cell>& row) { return joinedKey(row, kA1, 14); }

bool sameKey(const rt::Cell& a, const rt::Cell& b) { return rt::sameDrillKey(a, b); }

GridRows followers(const GridRows& rows, const std::function<bool(size_t)>& test) {
  GridRows out;
  // The helper counts rows from 1: a match on rows[0] is its row 1, and the row below, 2, is
  // copied from rows[1].
  const QList<int> below =
      rt::rowsBelowMatches(int(rows.size()), [&](int r) { return test(size_t(r - 1)); });
  for (int r : below) out.push_back(rows[size_t(r - 1)]);
  return out;
}

void replaceRows(rt::Grid& g, const GridRows& rows) {
  rt::Grid::BulkUpdate bulk(g);
  g.reset();
  appendRows(g, rows);
}

}  // namespace quick
