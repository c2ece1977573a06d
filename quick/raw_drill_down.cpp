#include "quick/raw_drill_down.h"

#include <cstring>

namespace quick {

namespace {

// Trimmed at both ends, without a call per row.
inline QStringView trimmedView(QStringView v) {
  while (!v.isEmpty() && v.front().isSpace()) v = v.sliced(1);
  while (!v.isEmpty() && v.back().isSpace()) v.chop(1);
  return v;
}

inline bool same(QStringView a, QStringView b) {
  return a.size() == b.size() &&
         std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

std::vector<rt::Cell> rowCells(const rt::Grid& g, int row) {
  std::vector<rt::Cell> cells(size_t(g.columnCount()));
  for (int c = 1; c <= g.columnCount(); ++c) cells[size_t(c - 1)] = g.item(row, c);
  return cells;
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
    if (c)
      clickedKey += *c;
    else
      haveKey = false;
  }
  clickedKey = clickedKey.trimmed();

  // One pass over the rows, the keys compared where they stand; the
  // following row is copied when a test holds (the last row is not tested).
  QString key;  // one buffer for every row's joined key
  key.reserve(64);
  bool followsKey = false, followsTail = false;
  raw.forEachRow([&](int r, const rt::Grid::RowCells& cells) {
    if (followsKey) out.byKey.push_back(rowCells(raw, r));
    if (followsTail) out.byTail.push_back(rowCells(raw, r));
    followsKey = followsTail = false;
    if (r == n) return;
    if (haveKey) {
      key.resize(0);
      bool whole = true;
      for (int k = 0; k < 5 && whole; ++k) {
        const rt::Cell& c = cells(cA15 + k);
        if (c)
          key += *c;
        else
          whole = false;
      }
      followsKey = whole && same(trimmedView(key), clickedKey);
    }
    const rt::Cell& issue = cells(cIssue);
    followsTail = clickedIssue && issue && same(trimmedView(*issue).right(2), tail);
  });
  return out;
}

}  // namespace quick
