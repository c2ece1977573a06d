/*
 * Turns drawn numbers into analysis rows and writes those rows into grids. The play type picks two
 * or three of a draw's five numbers; the first two select the category counts, all of them form
 * the item value, and both go into one row. A batch shares one count cache, which holds for a
 * single set of ticked groups. A draw with a bad number still gets a row, built from the empty
 * item, so row k stays with draw k.
 */
#include "quick/raw_rows.h"

#include "classify/classify.h"
#include "runtime/grid.h"

#include <algorithm>
#include <limits>

namespace quick {

const char* const kPlayTypeTexts[kPlayTypes] = {"前二",     "后二",     "前三",     "后三",
                                                "组选前二", "组选后二", "组选前三", "组选后三"};

namespace {

const char* const kGroupLetters[5] = {"A", "B", "C", "D", "E"};

// The value 1..11 of a drawn number (one or two digits, blanks around it),
// 0 when it is none.
int numberValue(const QString& s) {
  const QStringView t = QStringView(s).trimmed();
  if (t.isEmpty() || t.size() > 2) return 0;
  int v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return 0;
    // Two digits at most, so "07" and "7" both give 7, while "12" and "00" fall outside 1..11 and
    // come back as 0.
    v = v * 10 + (c.unicode() - u'0');
  }
  return v >= 1 && v <= 11 ? v : 0;
}

const QString& twoDigits(int v) {
  static const std::array<QString, 12> texts = [] {
    std::array<QString, 12> t;
    for (int i = 1; i <= 11; ++i) t[size_t(i)] = QString::number(i).rightJustified(2, u'0');
    return t;
  }();
  // v must be 0..11. Index 0 holds an empty string, as the loop fills from 1 on.
  return texts[size_t(v)];
}

// Decimal texts of the small numbers a raw row holds, shared, not rebuilt.
const std::array<QString, 71> kSmallNumbers = [] {
  std::array<QString, 71> t;
  for (int i = 0; i <= 70; ++i) t[size_t(i)] = QString::number(i);
  return t;
}();

inline const QString& smallNumber(int v) { return kSmallNumbers[size_t(v)]; }

// The play type's numbers (values 1..11, in item order); empty when one is
// invalid or the code is none.
// number(k) gives the k-th drawn number (0-based).
template <class Number>
int itemValuesOf(int code, Number number, std::array<int, 3>& out) {
  // 0-based positions of the numbers each code uses; -1 ends a row. Code 3 takes positions 0 and
  // 2, code 8 takes 2, 3 and 4.
  static constexpr int kPick[kPlayTypes + 1][3] = {{-1, -1, -1}, {0, 1, -1}, {3, 4, -1},
                                                   {0, 2, -1},   {2, 4, -1}, {0, 1, -1},
                                                   {3, 4, -1},   {0, 1, 2},  {2, 3, 4}};
  if (code < 1 || code > kPlayTypes) return 0;
  int n = 0;
  for (int k = 0; k < 3 && kPick[code][k] >= 0; ++k) {
    const int v = numberValue(number(kPick[code][k]));
    // One bad number voids the whole item. out may already hold earlier values by then, so callers
    // must go by the returned count.
    if (v == 0) return 0;
    out[size_t(n++)] = v;
  }
  // Codes 5..8 ignore draw order. Only the first n entries are sorted, because out can hold a
  // stale third value from an earlier draw.
  if (code >= 5) std::sort(out.begin(), out.begin() + n);
  return n;
}

int itemValues(int code, const DrawNumbers& d, std::array<int, 3>& out) {
  return itemValuesOf(
      code, [&d](int k) -> const QString& { return d[size_t(k)]; }, out);
}

std::int64_t valueOfNumbers(const std::array<int, 3>& v, int n) {
  std::int64_t r = 0;
  // Two decimal places per number: 3 and 11 give 311, and 1, 2, 3 give 10203.
  for (int k = 0; k < n; ++k) r = r * 100 + v[size_t(k)];
  return r;
}

// The category counts over the ticked groups of every first/second number
// pair: the classifier reads only these two numbers of an item.
class CountCache {
 public:
  explicit CountCache(const Groups& g) : groups_(g) {}
  const std::array<int, 14>& counts(int first, int second) {
    // Both values are at most 11, so the largest key is 11 * 12 + 11 = 143, the last slot of the
    // tables.
    const int key = first * 12 + second;
    if (!known_[size_t(key)]) {
      table_[size_t(key)] =
          countsOf(first ? twoDigits(first) + u',' + twoDigits(second) : QString());
      known_[size_t(key)] = true;
    }
    return table_[size_t(key)];
  }
  std::array<int, 14> countsOf(const QString& item) const {
    std::array<int, 14> c{};
    for (int g = 0; g < 5; ++g) {
      if (!groups_[size_t(g)]) continue;
      const QString flags = gf_rq1(item, kGroupLetters[g]);
      // A flag text shorter than 14 characters leaves the remaining categories uncounted.
      for (int k = 0; k < 14 && k < flags.size(); ++k)
        if (flags[k] == u'1') ++c[size_t(k)];
    }
    return c;
  }

 private:
  Groups groups_;
  std::array<std::array<int, 14>, 144> table_{};
  std::array<bool, 144> known_{};
};

RawRow rowFrom(const std::array<int, 14>& counts, std::int64_t itemValue) {
  RawRow r;
  r.counts = counts;
  // Index 11 is in the last two triples, so the sums can add up to more than the counts. The total
  // is therefore taken from the counts, not from the sums.
  static constexpr int kSum[5][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {11, 12, 13}};
  int all = 0;
  for (int c : counts) all += c;
  for (int s = 0; s < 5; ++s)
    for (int k : kSum[s]) r.sums[size_t(s)] += counts[size_t(k)];
  r.total = all + itemValue;
  return r;
}

}  // namespace

int playTypeCode(const QString& text) {
  for (int k = 0; k < kPlayTypes; ++k)
    if (text == QString::fromUtf8(kPlayTypeTexts[k])) return k + 1;
  return 0;
}

QString groupDigits(const Groups& g) {
  QString s;
  for (int k = 0; k < 5; ++k)
    if (g[size_t(k)]) s += QChar(u'1' + k);
  return s;
}

QString groupLetters(const Groups& g) {
  QString s;
  for (int k = 0; k < 5; ++k)
    if (g[size_t(k)]) s += QChar(u'A' + k);
  return s;
}

QString numberItem(int code, const DrawNumbers& d) {
  std::array<int, 3> v{};
  const int n = itemValues(code, d, v);
  QString item;
  for (int k = 0; k < n; ++k) {
    if (k) item += u',';
    item += twoDigits(v[size_t(k)]);
  }
  return item;
}

RawRow rawRow(const QString& item, const Groups& g) {
  // A single row needs no cache, so the counts are taken straight from the item text.
  return rowFrom(CountCache(g).countsOf(item), wholeNumber(item));
}

RawRows buildRawRows(const std::array<QStringList, 5>& numbers, int code, const Groups& g) {
  RawRows out;
  out.digits = groupDigits(g);
  const int n = int(numbers[0].size());
  out.rows.reserve(size_t(n));
  CountCache cache(g);
  const QString none;
  std::array<int, 3> v{};
  for (int i = 0; i < n; ++i) {
    // Returns a reference, so the fallback for a short column has to be a variable that outlives
    // the call.
    const auto number = [&](int k) -> const QString& {
      const QStringList& col = numbers[size_t(k)];
      return i < col.size() ? col[i] : none;
    };
    const int m = itemValuesOf(code, number, v);
    // With three numbers the third changes only the item value, not the counts.
    out.rows.push_back(m ? rowFrom(cache.counts(v[0], v[1]), valueOfNumbers(v, m))
                         : rowFrom(cache.counts(0, 0), 0));
  }
  return out;
}

namespace {

// Sets the values of raw row r into grid row `row`; columns from ls_hm on.
void setRawRow(rt::Grid& grid, int row, int cHm, int cA1, int cTotal, const QString& digits,
               const RawRow& r) {
  grid.setItem(row, cHm, digits);
  for (int k = 0; k < 14; ++k) grid.setItem(row, cA1 + k, smallNumber(r.counts[size_t(k)]));
  for (int s = 0; s < 5; ++s) grid.setItem(row, cA1 + 14 + s, smallNumber(r.sums[size_t(s)]));
  // 14 counts of at most 5 give 70. The smallest valid item value is 101, so the shared texts
  // serve rows with an empty item and larger totals are formatted here.
  grid.setItem(
      row, cTotal,
      r.total <= 70 && r.total >= 0 ? smallNumber(int(r.total)) : QString::number(r.total));
}

}  // namespace

void writeRawRows(rt::Grid& grid, const RawRows& rows) {
  // Row by row: each row's cells lie together, so this keeps to the cache.
  rt::Grid::BulkUpdate bulk(grid);
  const int cHm = grid.columnIndex("ls_hm"), cA1 = grid.columnIndex("a1"),
            cTotal = grid.columnIndex("a21");
  for (int i = 0; i < rows.size(); ++i) {
    const int row = i + 1;
    // i grows by one, so a single insert is enough to make the row exist.
    if (row > grid.rowCount()) grid.insertRow(0);
    setRawRow(grid, row, cHm, cA1, cTotal, rows.digits, rows.rows[size_t(i)]);
  }
}

void appendRawRows(rt::Grid& grid, const QStringList& issues, const RawRows& rows) {
  rt::Grid::BulkUpdate bulk(grid);
  const int cIssue = grid.columnIndex("ls_issue"), cHm = grid.columnIndex("ls_hm"),
            cTotal = grid.columnIndex("a21"), cA1 = grid.columnIndex("a1");
  for (int i = 0; i < rows.size(); ++i) {
    const int row = grid.insertRow(0);
    // A missing issue leaves an empty text, and the row is still appended.
    grid.setItem(row, cIssue, i < issues.size() ? issues[i] : QString());
    setRawRow(grid, row, cHm, cA1, cTotal, rows.digits, rows.rows[size_t(i)]);
  }
}

QList<int> newerDraws(const QStringList& issues, const QString& baseline) {
  const std::int64_t base = wholeNumber(baseline.trimmed());
  QList<int> out;
  for (int i = 0; i < issues.size(); ++i)
    if (wholeNumber(issues[i].trimmed()) > base) out.append(i);
  return out;
}

}  // namespace quick
