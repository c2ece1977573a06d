#include "quick/band_trend.h"

#include "quick/analysis_stats.h"

#include <cmath>

namespace quick {

Comparison comparisonOf(const QString& text) {
  static const QString names[] = {"大于", "小于", "等于", "不等于", "大于等于", "小于等于"};
  for (int k = 0; k < 6; ++k)
    if (text == names[k]) return Comparison(k);
  return Comparison::Unknown;
}

int numberOf(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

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

std::array<int, 5> BandRow::sums() const {
  const auto& c = counts;
  return {c[0] + c[1] + c[2], c[3] + c[4] + c[5], c[6] + c[7] + c[8], c[9] + c[10] + c[11],
          c[11] + c[12] + c[13]};
}

std::vector<BandRow> bandRows(const QStringList& issues,
                              const std::array<std::vector<rt::Cell>, 14>& categories, int length,
                              Comparison cmp, const rt::Cell& threshold) {
  std::vector<BandRow> bands;
  const int n = int(issues.size());
  if (length < 1 || n == 0) return bands;
  for (int first = 0; first < n; first += length) {
    const int last = std::min(n, first + length) - 1;
    BandRow b;
    b.label = QString::number(bands.size() + 1) + QLatin1Char(' ') + issues[last].right(7);
    for (int r = first; r <= last; ++r)
      for (int k = 0; k < 14; ++k) {
        const std::vector<rt::Cell>& col = categories[size_t(k)];
        if (size_t(r) < col.size() && meets(col[size_t(r)], cmp, threshold)) ++b.counts[size_t(k)];
      }
    bands.push_back(b);
  }
  return bands;
}

void writeBandRows(rt::Grid& analysis, const std::vector<BandRow>& bands, const QString& groupText) {
  rt::Grid::BulkUpdate bulk(analysis);
  analysis.reset();
  for (const BandRow& b : bands) {
    const int row = analysis.insertRow(0);
    analysis.setItem(row, 1, b.label);
    analysis.setItem(row, 2, groupText);
    for (int k = 0; k < 14; ++k) analysis.setItem(row, 3 + k, QString::number(b.counts[size_t(k)]));
    const std::array<int, 5> s = b.sums();
    for (int k = 0; k < 5; ++k) analysis.setItem(row, 17 + k, QString::number(s[size_t(k)]));
  }
}

int breakEven(int periods, int amount, int bets) {
  const double q = double(bets) * 2.0 * double(periods) / double(amount);
  if (q >= 2147483647.0) return 2147483647;  // nothing can be counted above it anyway
  return int(std::floor(q + 0.5));
}

int markEarnings(rt::Grid& analysis, int limit) {
  const int cA1 = analysis.columnIndex("a1");
  if (cA1 == 0) return 0;
  rt::Grid::BulkUpdate bulk(analysis);
  int marked = 0;
  for (int r = 1; r <= analysis.rowCount(); ++r)
    for (int k = 0; k < 14; ++k) {
      const rt::Cell c = analysis.item(r, cA1 + k);
      if (c && numberOf(*c) > limit) {
        analysis.setItem(r, cA1 + k, kMarker);
        ++marked;
      }
    }
  return marked;
}

}  // namespace quick
