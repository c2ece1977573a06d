/*
 * Supplies the pairs of a filter run and the rules that turn items and draws into classifier keys.
 * drawPair and rules().drawKey both go through pairOf, so a pair read from the history grid and
 * one read from a Draw are spelled alike.
 */
#include "filter/group_two/group_two.h"

#include "classify/classify.h"
#include "runtime/grid.h"

namespace filter::group_two {

namespace {
QString number(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
const QString kFront = QStringLiteral("前二");
const QString kBack = QStringLiteral("后二");
}  // namespace

const QStringList& allPairs() {
  static const QStringList pairs = [] {
    QStringList out;
    for (int i = 1; i <= 11; ++i)
      for (int j = i + 1; j <= 11; ++j) out << number(i) + u',' + number(j);
    return out;
  }();
  return pairs;
}

// For 07 and 03 the texts swap to 03,07. Equal values keep their order and still give a pair: 05
// and 05 yield 05,05.
QString pairOf(const QString& a, const QString& b) {
  const int x = toInt32(a), y = toInt32(b);
  return x > y ? b + u',' + a : a + u',' + b;
}

QString drawPair(const rt::Grid& history, int row, bool front, bool back) {
  QString item;
  if (front) item = pairOf(history.text(row, "ls_a1"), history.text(row, "ls_a2"));
  if (back) item = pairOf(history.text(row, "ls_a4"), history.text(row, "ls_a5"));
  return item;
}

const PlayRules& rules() {
  static const PlayRules r = [] {
    PlayRules p;
    p.classify = [](const QString& key, const char* group) { return classify::gf_rq1(key, group); };
    p.equals = EqualsRule::WholeNumber;
    p.positions = {kFront, kBack};
    p.itemKey = [](const QString& item, const QString& position) {
      return position == kFront || position == kBack ? item : QString();
    };
    // Indices count from 0, so 3 and 4 are the fourth and fifth numbers, which drawPair takes from
    // ls_a4 and ls_a5.
    p.drawKey = [](const Draw& d, const QString& position) -> QString {
      if (position == kFront) return pairOf(d.numbers[0], d.numbers[1]);
      if (position == kBack) return pairOf(d.numbers[3], d.numbers[4]);
      return QString();
    };
    return p;
  }();
  return r;
}

}  // namespace filter::group_two
