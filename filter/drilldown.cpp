/*
 * Fills the views below a pattern table: counts of how often each value occurs, and copies of the
 * rows that follow rows with the same key. For a click, nextRowMatches builds keys through
 * patternKey and returns row numbers, which appendCopies then reads from the same source grid. The
 * key column list decides how strict a match is, four categories or all fourteen. valueCounts
 * works apart from this and rebuilds its grid on each call.
 */
#include "filter/drilldown.h"

#include <array>
#include <optional>

#include "filter/conditions.h"
#include "runtime/drill_down.h"

namespace filter::drilldown {
namespace {

QStringList categoryColumns() {
  QStringList cols;
  for (int i = 1; i <= 9; ++i) cols << QStringLiteral("ls_a%1").arg(i);
  for (int i = 1; i <= 5; ++i) cols << QStringLiteral("ls_b%1").arg(i);
  return cols;
}

// A cell's value as a whole number; none when empty, blank or not a number.
std::optional<int> cellValue(const rt::Grid& g, int row, const QString& col) {
  const rt::Cell c = g.item(row, col);
  if (!c) return std::nullopt;
  const QString t = c->trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// A target column and the three category columns whose sum is counted in it.
struct Group {
  const char* target;
  std::array<const char*, 3> parts;
};
// Category L (ls_b3) belongs to both JKL and LMN.
constexpr std::array<Group, 5> kGroups{{
    {"ls_b8", {"ls_a1", "ls_a2", "ls_a3"}},
    {"ls_b9", {"ls_a4", "ls_a5", "ls_a6"}},
    {"ls_c1", {"ls_a7", "ls_a8", "ls_a9"}},
    {"ls_c2", {"ls_b1", "ls_b2", "ls_b3"}},
    {"ls_c3", {"ls_b3", "ls_b4", "ls_b5"}},
}};

constexpr int kShownValues = 13;  // 0 .. 12

// Value v belongs in row v + 1, as grid rows start at 1; this relies on valueCounts having added
// the 13 rows in value order first.
void writeCounts(rt::Grid& counts, const QString& col, const std::array<int, kShownValues>& n) {
  for (int v = 0; v < kShownValues; ++v)
    if (n[v] > 0) counts.setItem(v + 1, col, QString::number(n[v]));
}

}  // namespace

const QStringList& mergeKeyColumns() {
  static const QStringList cols{QStringLiteral("ls_a1"), QStringLiteral("ls_a2"),
                                QStringLiteral("ls_a3"), QStringLiteral("ls_a4")};
  return cols;
}

const QStringList& detailKeyColumns() {
  static const QStringList cols = categoryColumns();
  return cols;
}

const QStringList& copiedColumns() {
  static const QStringList cols = [] {
    QStringList c{QStringLiteral("ls_issue")};
    c << categoryColumns();
    for (const char* n : {"ls_b7", "ls_b8", "ls_b9", "ls_c1", "ls_c2", "ls_c3", "ls_c4"})
      c << QString::fromLatin1(n);
    return c;
  }();
  return cols;
}

void valueCounts(const rt::Grid& merge, rt::Grid& counts) {
  // The old rows must go first, since writeCounts skips zero counts and so would not clear earlier
  // figures.
  counts.reset();
  for (int v = 0; v < kShownValues; ++v) {
    const int r = counts.insertRow(0);
    counts.setItem(r, "ls_issue", QStringLiteral("%1出现次数").arg(v));
  }
  const int n = merge.rowCount();
  // Values beyond 12 (letter groups reach 15) are shown in no row.
  auto add = [](std::array<int, kShownValues>& c, int v) {
    if (v >= 0 && v < kShownValues) ++c[v];
  };
  for (const QString& col : categoryColumns()) {
    std::array<int, kShownValues> c{};
    for (int r = 1; r <= n; ++r)
      if (auto v = cellValue(merge, r, col)) add(c, *v);
    writeCounts(counts, col, c);
  }
  for (const Group& g : kGroups) {
    std::array<int, kShownValues> c{};
    for (int r = 1; r <= n; ++r) {
      int sum = 0;
      bool whole = true;
      for (const char* p : g.parts) {
        // Taken as a whole number, the empty text as 0; only a part with no
        // value leaves the draw out of the group.
        const rt::Cell v = merge.item(r, QString::fromLatin1(p));
        if (!v) {
          whole = false;
          break;
        }
        // Parts 2, 0 and 3 add up to 5 and raise the count in row 6. An empty text adds 0 here,
        // though the category loop above skips such a cell.
        sum += toInt32(*v);
      }
      if (whole) add(c, sum);
    }
    writeCounts(counts, QString::fromLatin1(g.target), c);
  }
}

rt::Cell patternKey(const rt::Grid& g, int row, const QStringList& keyColumns) {
  QString key;
  for (const QString& col : keyColumns) {
    const rt::Cell c = g.item(row, col);
    // One missing part voids the whole key, so a row with gaps is not matched on the parts it does
    // have.
    if (!c) return std::nullopt;
    key += *c;
  }
  return key;
}

QList<int> nextRowMatches(const rt::Grid& source, int clickedRow, const QStringList& keyColumns) {
  // The shared drill-down works on row numbers; the callback ties it to this grid and this key
  // list.
  return rt::nextRowDrillDown(source.rowCount(), clickedRow,
                              [&](int r) { return patternKey(source, r, keyColumns); });
}

void appendCopies(const rt::Grid& source, const QList<int>& rows, const QStringList& columns,
                  rt::Grid& target) {
  // Copies keep the order of the row list, and a row listed twice is appended twice.
  for (int from : rows) {
    const int to = target.insertRow(0);
    for (const QString& col : columns) target.setItem(to, col, source.item(from, col));
  }
}

}  // namespace filter::drilldown
