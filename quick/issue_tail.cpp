/*
 * Selects grid rows by the end of their issue, copies them with the group text put in, and appends
 * such copies to a grid.
 */
#include "quick/issue_tail.h"

namespace quick {

bool issueTailMatches(const rt::Cell& issue, const QString& typed) {
  if (!issue) return false;
  // For 20100206023, typed "023" compares the last three characters and "06023" the last five. An
  // empty typed text matches every issue that has a value, both sides being empty.
  return issue->trimmed().right(typed.size()) == typed.trimmed();
}

GridRows tailRows(const rt::Grid& source, const QString& typed, const QString& groupText,
                  bool withA21) {
  GridRows rows;
  const int cIssue = source.columnIndex("ls_issue"), cHm = source.columnIndex("ls_hm"),
            cA20 = source.columnIndex("a20"), cA21 = source.columnIndex("a21");
  const int cols = source.columnCount();
  for (int r = 1; r <= source.rowCount(); ++r) {
    if (!issueTailMatches(source.item(r, cIssue), typed)) continue;
    // Every cell starts without a value, so the columns skipped below stay that way.
    std::vector<rt::Cell> cells(static_cast<size_t>(cols));
    for (int c = 1; c <= cols; ++c) {
      if (c == cHm)
        cells[size_t(c - 1)] = groupText;
      else if (c == cA20 || (c == cA21 && !withA21))
        continue;
      else
        cells[size_t(c - 1)] = source.item(r, c);
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

void appendRows(rt::Grid& target, const GridRows& rows) {
  rt::Grid::BulkUpdate bulk(target);
  for (const std::vector<rt::Cell>& cells : rows) {
    const int row = target.insertRow(0);
    // Cell c of the copy belongs to grid column c + 1; cells without a value are not written.
    for (size_t c = 0; c < cells.size(); ++c)
      if (cells[c]) target.setItem(row, int(c) + 1, cells[c]);
  }
}

}  // namespace quick
