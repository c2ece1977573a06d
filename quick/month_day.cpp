#include "quick/month_day.h"

namespace quick {

namespace {
QString keyOf(const rt::Cell& issue, int length) { return issue ? issue->left(length) : QString(); }
bool holds(const rt::Cell& issue, const QString& key) { return issue && issue->contains(key); }
}  // namespace

std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const std::array<std::vector<rt::Cell>, 14>& categories,
                                  int keyLength) {
  std::vector<BandRow> rows;
  const size_t n = issues.size();
  if (n == 0) return rows;
  auto add = [&](BandRow& b, size_t r) {
    for (size_t k = 0; k < 14; ++k) {
      const std::vector<rt::Cell>& col = categories[k];
      if (r < col.size() && col[r]) b.counts[k] += numberOf(*col[r]);
    }
  };
  BandRow cur;
  cur.label = keyOf(issues[0], keyLength);
  for (size_t r = 0; r < n; ++r) {
    if (!holds(issues[r], cur.label)) {
      rows.push_back(cur);
      cur = BandRow{};
      cur.label = keyOf(issues[r], keyLength);
    }
    add(cur, r);
  }
  // The last key's rows may stand apart, after rows appended later: all count.
  BandRow last;
  last.label = keyOf(issues[n - 1], keyLength);
  for (size_t r = 0; r < n; ++r)
    if (holds(issues[r], last.label)) add(last, r);
  rows.push_back(last);
  return rows;
}

}  // namespace quick
