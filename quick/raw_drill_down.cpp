#include "quick/raw_drill_down.h"

namespace quick {

namespace {

std::vector<rt::Cell> rowCells(const rt::Grid& g, int row) {
  std::vector<rt::Cell> cells(size_t(g.columnCount()));
  for (int c = 1; c <= g.columnCount(); ++c) cells[size_t(c - 1)] = g.item(row, c);
  return cells;
}

// Pointers to the cells of one column, row 1 first; valid while the grid is unchanged.
std::vector<const rt::Cell*> columnCells(const rt::Grid& g, int col) {
  std::vector<const rt::Cell*> out;
  out.reserve(size_t(g.rowCount()));
  g.forEachInColumn(col, [&](const rt::Cell& c) { out.push_back(&c); });
  return out;
}

}  // namespace

RawFollowers rawFollowers(const rt::Grid& raw, int row) {
  RawFollowers out;
  const int n = raw.rowCount();
  if (row < 1 || row > n) return out;
  const int cIssue = raw.columnIndex("ls_issue"), cA15 = raw.columnIndex("a15");

  // The clicked row's keys.
  const rt::Cell clickedIssue = raw.item(row, cIssue);
  const QString tail = clickedIssue.value_or(QString()).right(2).trimmed();
  QString clickedKey;
  bool haveKey = cA15 > 0;
  for (int k = 0; haveKey && k < 5; ++k) {
    const rt::Cell c = raw.item(row, cA15 + k);
    if (c) clickedKey += *c;
    else haveKey = false;
  }
  clickedKey = clickedKey.trimmed();

  std::array<std::vector<const rt::Cell*>, 5> groups;
  if (haveKey)
    for (int k = 0; k < 5; ++k) groups[size_t(k)] = columnCells(raw, cA15 + k);
  const std::vector<const rt::Cell*> issues = columnCells(raw, cIssue);

  QString key;  // one buffer for every row's joined key
  key.reserve(64);
  for (int i = 0; i + 1 < n; ++i) {
    if (haveKey) {
      key.resize(0);
      bool whole = true;
      for (const std::vector<const rt::Cell*>& g : groups) {
        const rt::Cell& c = *g[size_t(i)];
        if (!c) {
          whole = false;
          break;
        }
        key += *c;
      }
      if (whole && QStringView(key).trimmed() == clickedKey) out.byKey.push_back(rowCells(raw, i + 2));
    }
    const rt::Cell& issue = *issues[size_t(i)];
    if (clickedIssue && issue && QStringView(*issue).trimmed().right(2) == tail)
      out.byTail.push_back(rowCells(raw, i + 2));
  }
  return out;
}

}  // namespace quick
