/*
 * Counts, for successive bands of rows, how many cells in each of 14 category columns meet a
 * comparison. bandTrend and the bandRows overloads differ in how they read the cells, but all feed
 * cutBands, which does the banding. writeBandRows puts the bands into an analysis grid, and
 * markEarnings replaces counts above a limit with the marker. The marks overwrite the numbers, so
 * whatever needs the counts must read them first.
 */
#include "quick/band_trend.h"

#include "quick/analysis_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quick {

Comparison comparisonOf(const QString& text) {
  // The place in this list is cast straight to Comparison, so the list and the enum must keep the
  // same order.
  static const QString names[] = {"大于", "小于", "等于", "不等于", "大于等于", "小于等于"};
  for (int k = 0; k < 6; ++k)
    if (text == names[k]) return Comparison(k);
  return Comparison::Unknown;
}

// Text that is no int, overflow included, becomes 0 and can still meet a comparison such as less
// than 5.
int numberOf(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

std::int64_t numberOf64(const QString& text) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok);
  return ok ? std::int64_t(v) : 0;
}

// Equality matches text while the other comparisons use numbers: "05" against "5" is neither Equal
// nor NotEqual. A missing cell meets nothing, NotEqual included.
bool meets(const rt::Cell& value, Comparison cmp, const rt::Cell& threshold) {
  if (!value || !threshold) return false;
  if (cmp == Comparison::Equal) return *value == *threshold;
  const int v = numberOf(*value), t = numberOf(*threshold);
  switch (cmp) {
    case Comparison::Greater: return v > t;
    case Comparison::Less: return v < t;
    case Comparison::NotEqual: return v != t;
    case Comparison::GreaterEqual: return v >= t;
    case Comparison::LessEqual: return v <= t;
    default: return false;
  }
}

bool meets(const NumberCell& value, Comparison cmp, const NumberCell& threshold) {
  if (!value.hasValue() || !threshold.hasValue()) return false;
  // A threshold that is not Plain never matches here, unlike in the text overload; bandTrend
  // therefore sends that case down the text path.
  if (cmp == Comparison::Equal)
    return threshold.kind == NumberCell::Plain && value.is(threshold.value);
  const int v = value.value, t = threshold.value;
  switch (cmp) {
    case Comparison::Greater: return v > t;
    case Comparison::Less: return v < t;
    case Comparison::NotEqual: return v != t;
    case Comparison::GreaterEqual: return v >= t;
    case Comparison::LessEqual: return v <= t;
    default: return false;
  }
}

// Fourteen counts fill five groups of three, so c[11] is in both of the last two sums, and the
// five together exceed the total by that count.
std::array<int, 5> BandRow::sums() const {
  const auto& c = counts;
  return {c[0] + c[1] + c[2], c[3] + c[4] + c[5], c[6] + c[7] + c[8], c[9] + c[10] + c[11],
          c[11] + c[12] + c[13]};
}

namespace {
// Cuts the rows into bands; test(k, r) tells whether row r meets the
// comparison in category k.
// issue(r) gives the issue text of row r (0-based) of n.
template <class IssueAt, class Test>
std::vector<BandRow> cutBands(int n, IssueAt issue, int length, Test test) {
  std::vector<BandRow> bands;
  // A length below 1 would divide by zero or keep the loop from advancing.
  if (length < 1 || n == 0) return bands;
  bands.reserve(size_t(n / length + 1));
  for (int first = 0; first < n; first += length) {
    // The last band may be short: 25 rows at length 10 give rows 0 to 9, 10 to 19 and 20 to 24,
    // and the third label is 3 with the last seven characters of row 24's issue.
    const int last = std::min(n, first + length) - 1;
    BandRow b;
    b.label = QString::number(bands.size() + 1) + QLatin1Char(' ') + issue(last).right(7);
    for (size_t k = 0; k < 14; ++k) {
      int count = 0;
      for (int r = first; r <= last; ++r)
        if (test(k, size_t(r))) ++count;
      b.counts[k] = count;
    }
    bands.push_back(b);
  }
  return bands;
}
}  // namespace

std::vector<BandRow> bandRows(const QStringList& issues,
                              const std::array<std::vector<rt::Cell>, 14>& categories, int length,
                              Comparison cmp, const rt::Cell& threshold) {
  return cutBands(
      int(issues.size()), [&](int r) { return issues[r]; }, length,
      [&](size_t k, size_t r) {
        const std::vector<rt::Cell>& col = categories[k];
        // A column shorter than the issue list adds no hits instead of being read past its end.
        return r < col.size() && meets(col[r], cmp, threshold);
      });
}

std::vector<BandRow> bandRows(const QStringList& issues, const CategoryColumns& categories,
                              int length, Comparison cmp, const rt::Cell& threshold) {
  const NumberCell t = numberCell(threshold);
  return cutBands(
      int(issues.size()), [&](int r) { return issues[r]; }, length,
      [&](size_t k, size_t r) {
        const NumberColumn& col = categories[k];
        return r < col.size() && meets(col[r], cmp, t);
      });
}

std::vector<BandRow> bandTrend(const rt::Grid& raw, int length, Comparison cmp,
                               const rt::Cell& threshold) {
  if (raw.rowCount() == 0 || length < 1) return {};
  // "等于" with a threshold that is not a plain number can only be told by text.
  if (cmp == Comparison::Equal && threshold && numberCell(threshold).kind != NumberCell::Plain) {
    std::array<std::vector<rt::Cell>, 14> categories;
    const CellColumns cells = cellColumns(raw);
    std::copy_n(cells.begin(), 14, categories.begin());
    return bandRows(raw.column("ls_issue"), categories, length, cmp, threshold);
  }
  const CategoryColumns categories = categoryColumns(raw);
  const NumberCell t = numberCell(threshold);
  const int cIssue = raw.columnIndex("ls_issue");
  // Band rows count from 0, grid rows from 1.
  const auto issue = [&](int r) { return raw.text(r + 1, cIssue); };
  // The comparison is chosen once, not per cell.
  const auto cut = [&](auto holds) {
    return cutBands(raw.rowCount(), issue, length, [&](size_t k, size_t r) {
      const NumberColumn& col = categories[k];
      return r < col.size() && col[r].hasValue() && holds(col[r]);
    });
  };
  // Without a threshold value the bands and their labels are still produced, with every count 0,
  // just as for an unknown comparison.
  if (!t.hasValue()) return cut([](const NumberCell&) { return false; });
  const int v = t.value;
  switch (cmp) {
    case Comparison::Equal:
      return cut([&](const NumberCell& c) { return t.kind == NumberCell::Plain && c.is(v); });
    case Comparison::Greater: return cut([v](const NumberCell& c) { return c.value > v; });
    case Comparison::Less: return cut([v](const NumberCell& c) { return c.value < v; });
    case Comparison::NotEqual: return cut([v](const NumberCell& c) { return c.value != v; });
    case Comparison::GreaterEqual: return cut([v](const NumberCell& c) { return c.value >= v; });
    case Comparison::LessEqual: return cut([v](const NumberCell& c) { return c.value <= v; });
    default: return cut([](const NumberCell&) { return false; });
  }
}

namespace {
// The texts of the small counts, made once and shared by every cell.
QString countText(int v) {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    for (int i = 0; i < 1000; ++i) t.push_back(QString::number(i));
    return t;
  }();
  return v >= 0 && v < 1000 ? texts[size_t(v)] : QString::number(v);
}
}  // namespace

void writeBandRows(rt::Grid& analysis, const std::vector<BandRow>& bands,
                   const QString& groupText) {
  rt::Grid::BulkUpdate bulk(analysis);
  analysis.reset();
  for (const BandRow& b : bands) {
    const int row = analysis.insertRow(0);
    analysis.setItem(row, 1, b.label);
    analysis.setItem(row, 2, groupText);
    // The counts fill columns 3 to 16 and the five sums 17 to 21, so the grid's column order must
    // match.
    for (int k = 0; k < 14; ++k) analysis.setItem(row, 3 + k, countText(b.counts[size_t(k)]));
    const std::array<int, 5> s = b.sums();
    for (int k = 0; k < 5; ++k) analysis.setItem(row, 17 + k, countText(s[size_t(k)]));
  }
}

std::int64_t breakEven(std::int64_t periods, std::int64_t amount, std::int64_t bets) {
  // (stake + amount / 2) / amount, the stake bets × 2 × periods held in 128 bits.
  __extension__ using Wide = __int128;
  const Wide stake = Wide(bets) * 2 * periods;
  // Adding half the amount rounds halves up for positive values: 10 periods, 5 bets and amount 40
  // make a stake of 100, and (200 + 40) / 80 = 3, where 100 / 40 is 2.5. amount must not be 0.
  const Wide q = (2 * stake + amount) / (Wide(2) * amount);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // A quotient above the 64-bit maximum is held there instead of wrapping.
  return q > kMax ? kMax : std::int64_t(q);
}

int markEarnings(rt::Grid& analysis, std::int64_t limit) {
  const int cA1 = analysis.columnIndex("a1");
  if (cA1 == 0) return 0;
  // The counts are read before anything is written.
  const CategoryColumns counts = categoryColumns(analysis);
  rt::Grid::BulkUpdate bulk(analysis);
  int marked = 0;
  for (size_t k = 0; k < 14; ++k) {
    const NumberColumn& col = counts[k];
    // A count equal to the limit stays unmarked, and columns after the 14 categories keep their
    // numbers.
    for (size_t r = 0; r < col.size(); ++r)
      if (col[r].hasValue() && col[r].value > limit) {
        analysis.setItem(int(r) + 1, cA1 + int(k), kMarker);
        ++marked;
      }
  }
  return marked;
}

}  // namespace quick
