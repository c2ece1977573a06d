/*
 * Builds the pair table and the triple table once, on the first call that gets past the length
 * check, each indexed by sum. A request then picks one table and joins the lists of its sums.
 */
#include "filter/sum/sum_expand.h"

#include <array>

#include "filter/conditions.h"

namespace filter::sum {

namespace {

// Items per sum for pairs (sums 3..21) or triples (6..30), in loop order.
struct Table {
  // The index is the sum itself; the largest triple, 11 + 10 + 9 = 30, needs slot 30.
  std::array<QStringList, 31> bySum;
};

Table makeTable(int numbers) {
  Table t;
  auto num = [](int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); };
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 11; ++j) {
      if (i == j) continue;
      if (numbers == 2) {
        t.bySum[size_t(i + j)].push_back(num(i) + u',' + num(j));
        continue;
      }
      for (int k = 1; k <= 11; ++k)
        if (k != i && k != j)
          t.bySum[size_t(i + j + k)].push_back(num(i) + u',' + num(j) + u',' + num(k));
    }
  return t;
}

}  // namespace

QStringList expandSums(const QStringList& sums, const QString& sumType) {
  const QString t = sumType.trimmed();
  if (t.size() < 2) return {};
  static const Table pairs = makeTable(2), triples = makeTable(3);
  const Table* table = nullptr;
  if (t[1] == u'二')
    table = &pairs;
  else if (t[1] == u'三')
    table = &triples;
  if (!table) return {};
  QStringList items;
  for (const QString& s : sums) {
    const qint32 v = toInt32(s);
    // The bounds protect the array index only; for pairs, 25 passes and finds an empty list.
    if (v >= 0 && v <= 30) items += table->bySum[size_t(v)];
  }
  return items;
}

}  // namespace filter::sum
