#include "quick/month_day.h"

#include <cstring>

namespace quick {

namespace {
QString keyOf(const rt::Cell& issue, int length) { return issue ? issue->left(length) : QString(); }
// A key belongs to an issue only at its start: 20100201001 is no draw of 201001.
bool holds(const rt::Cell& issue, const QString& key) {
  // Compared unit by unit: the keys are short and this runs for every row, twice.
  if (!issue || issue->size() < key.size()) return false;
  return std::memcmp(issue->constData(), key.constData(), size_t(key.size()) * sizeof(QChar)) == 0;
}
}  // namespace

namespace {
// issue(r) gives the issue cell of row r (0-based).
template <class IssueAt>
std::vector<BandRow> walk(size_t n, IssueAt issue, const CategoryColumns& categories,
                          int keyLength) {
  std::vector<BandRow> rows;
  if (n == 0) return rows;
  auto add = [&](BandRow& b, size_t r) {
    for (size_t k = 0; k < 14; ++k) {
      const NumberColumn& col = categories[k];
      if (r < col.size()) b.counts[k] += col[r].value;
    }
  };
  BandRow cur;
  cur.label = keyOf(issue(0), keyLength);
  for (size_t r = 0; r < n; ++r) {
    if (!holds(issue(r), cur.label)) {
      rows.push_back(cur);
      cur = BandRow{};
      cur.label = keyOf(issue(r), keyLength);
    }
    add(cur, r);
  }
  // The last key's rows may stand apart, after rows appended later: all count.
  BandRow last;
  last.label = keyOf(issue(n - 1), keyLength);
  for (size_t r = 0; r < n; ++r)
    if (holds(issue(r), last.label)) add(last, r);
  rows.push_back(last);
  return rows;
}
}  // namespace

std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const CategoryColumns& categories, int keyLength) {
  return walk(
      issues.size(), [&](size_t r) -> const rt::Cell& { return issues[r]; }, categories, keyLength);
}

std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const std::array<std::vector<rt::Cell>, 14>& categories,
                                  int keyLength) {
  CategoryColumns numbers;
  for (size_t k = 0; k < 14; ++k) {
    numbers[k].reserve(categories[k].size());
    for (const rt::Cell& c : categories[k]) numbers[k].push_back(numberCell(c));
  }
  return monthDayRows(issues, numbers, keyLength);
}

std::vector<BandRow> monthDay(const rt::Grid& raw, int keyLength) {
  // The issues are looked at where they stand; the grid does not change meanwhile.
  std::vector<const rt::Cell*> issues;
  issues.reserve(size_t(raw.rowCount()));
  const int cIssue = raw.columnIndex("ls_issue");
  raw.forEachRow([&](int, const rt::Grid::RowCells& cells) { issues.push_back(&cells(cIssue)); });
  return walk(
      issues.size(), [&](size_t r) -> const rt::Cell& { return *issues[r]; }, categoryColumns(raw),
      keyLength);
}

}  // namespace quick
