#include "filter/sum/sum_text.h"

#include <array>

#include "filter/conditions.h"
#include "runtime/grid.h"

namespace filter::sum {

namespace {

// The positions in draw order that each sum type adds.
struct Terms {
  int count;
  int at[3];
};
constexpr Terms kTerms[5] = {{0, {}}, {2, {0, 1}}, {2, {3, 4}}, {3, {0, 1, 2}}, {3, {2, 3, 4}}};

// A number text as the program reads one (toInt32), without its cost for
// the plain digits every stored draw holds.
qint32 numberOf(const QString& text) {
  const QStringView v = QStringView(text).trimmed();
  if (v.isEmpty() || v.size() > 4) return toInt32(text);
  qint32 n = 0;
  for (QChar c : v) {
    if (c < u'0' || c > u'9') return toInt32(text);
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

}  // namespace

int sumTypeOf(const QString& listText) { return int(kSumTypes.indexOf(listText.trimmed())) + 1; }

QString sumText(int sum) {
  // The texts of real draws are few: built once, then shared.
  static const std::array<QString, 100> texts = [] {
    std::array<QString, 100> t;
    for (int v = 0; v < 100; ++v)
      t[size_t(v)] = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    return t;
  }();
  if (sum >= 0 && sum < 100) return texts[size_t(sum)];
  return sum > 9 ? QString::number(sum) : QStringLiteral("0") + QString::number(sum);
}

QString drawSumText(const QStringList& numbers, int sumType) {
  const Terms& terms = kTerms[sumType >= 1 && sumType <= 4 ? sumType : 0];
  qint64 sum = 0;
  for (int k = 0; k < terms.count; ++k) {
    const qsizetype at = terms.at[k];
    if (at >= numbers.size() || numbers[at].isNull()) return QString();
    sum += numberOf(numbers[at]);
  }
  return sumText(int(sum));
}

DrawItemFn drawSums(int sumType) {
  // The number columns are looked up once per grid, not once per row.
  return [sumType, grid = static_cast<const rt::Grid*>(nullptr), cols = std::array<int, 5>{},
          numbers = QStringList(5)](const rt::Grid& g, int row) mutable {
    if (grid != &g) {
      grid = &g;
      static const char* const kNumbers[5] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};
      for (int k = 0; k < 5; ++k) cols[size_t(k)] = g.columnIndex(kNumbers[k]);
    }
    for (int k = 0; k < 5; ++k) {
      // A cell without value is the null text; a text is never null.
      const rt::Cell c = g.item(row, cols[size_t(k)]);
      numbers[k] = c ? (c->isNull() ? QStringLiteral("") : *c) : QString();
    }
    return drawSumText(numbers, sumType);
  };
}

QStringList sumList(const QString& sumTypeText) {
  const QString t = sumTypeText.trimmed();
  const int top = t.size() >= 2 && t.at(1) == u'二' ? 21 : 30;
  QStringList out;
  out.reserve(top - 2);
  for (int s = 3; s <= top; ++s) out.push_back(sumText(s));
  return out;
}

}  // namespace filter::sum
