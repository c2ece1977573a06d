/*
 * Turns a chosen data mode into the draws kept as history. dataModeOf finds the letter's limits in
 * the window's table, modeQuery gives the statement to retrieve with, and keptRows takes the
 * number of rows found and picks the range that copyDraws appends to another grid. The kept range
 * sits at the end, so retrieved rows must run from oldest to newest.
 */
#include "filter/data_mode.h"

#include <algorithm>

#include "resources/draw_table.h"
#include "runtime/grid.h"

namespace filter {

std::optional<DataMode> dataModeOf(const QString& listText, const DataModeTable& table) {
  const QString t = listText.trimmed();
  if (t.isEmpty()) return std::nullopt;
  static const char* const kStatus[8] = {
      "正常历史开奖循序排列....",   "历史开奖期号同一位排列....", "历史开奖期号同二位排列....",
      "历史开奖期号同三位排列....", "历史开奖期号同四位排列....", "历史开奖期号同五位排列....",
      "历史开奖期号同六位排列....", "历史开奖期号同七位排列...."};
  const QChar c = t.back();
  if (c < u'A' || c > u'H') return std::nullopt;
  // Letter and table index agree: "数据C" gives 2, so two shared characters and, in the default
  // table, limits 200 and 101.
  const int i = c.unicode() - u'A';
  DataMode m;
  m.letter = c;
  m.tail = i;
  m.status = QString::fromUtf8(kStatus[i]);
  m.minimum = table[size_t(i)].minimum;
  m.keep = table[size_t(i)].keep;
  return m;
}

QString issueTail(const QString& issue, int k) {
  const QString t = issue.trimmed();
  return t.right(k).trimmed();
}

DrawQuery modeQuery(const DataMode& mode, const QString& currentIssue) {
  const draws::Query q = mode.tail == 0 ? draws::newest(kModeALimit)
                                        : draws::sameTail(issueTail(currentIssue, mode.tail));
  return {q.sql, q.args};
}

RowRange keptRows(const DataMode& mode, int m) {
  RowRange r;
  if (m <= 0) {
    r.tooFew = mode.minimum > 0;
    return r;
  }
  // Exactly the minimum is still too few: 200 rows fail a minimum of 200.
  if (mode.minimum > 0 && m <= mode.minimum) {
    r.tooFew = true;
    return r;
  }
  r.last = m;
  // Both ends count, hence the + 1: 300 rows with keep 101 give rows 200 to 300.
  r.first = mode.keep > 0 ? std::max(1, m - mode.keep + 1) : 1;
  return r;
}

void copyDraws(const rt::Grid& from, rt::Grid& to, RowRange range) {
  static const char* const kCols[6] = {"ls_issue", "ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};
  int src[6], dst[6];
  for (int c = 0; c < 6; ++c) {
    src[c] = from.columnIndex(kCols[c]);
    dst[c] = to.columnIndex(kCols[c]);
  }
  rt::Grid::BulkUpdate bulk(to);
  for (int r = range.first; r <= range.last; ++r) {
    const int row = to.insertRow(0);
    for (int c = 0; c < 6; ++c) to.setItem(row, dst[c], from.item(r, src[c]));
  }
}

}  // namespace filter
