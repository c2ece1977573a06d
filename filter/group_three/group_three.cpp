/*
 * Supplies the triples of a filter run and the rules that turn items and draws into classifier
 * keys. tripleOf does the ordering both for drawTriple, which reads history cells, and for
 * rules().drawKey, which reads a Draw, so the two agree with each other, and with allTriples as
 * long as the stored numbers have two digits.
 */
#include "filter/group_three/group_three.h"

#include "classify/classify.h"
#include "runtime/grid.h"

namespace filter::group_three {

namespace {
QString number(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
const QString kFront = QStringLiteral("前三");
const QString kBack = QStringLiteral("后三");

QString joined(const QString& a, const QString& b, const QString& c) {
  return a + u',' + b + u',' + c;
}
}  // namespace

const QStringList& allTriples() {
  static const QStringList triples = [] {
    QStringList out;
    for (int i = 1; i <= 11; ++i)
      for (int j = i + 1; j <= 11; ++j)
        for (int k = j + 1; k <= 11; ++k) out << joined(number(i), number(j), number(k));
    return out;
  }();
  return triples;
}

// Compares a with b, then places c, and joins the texts rather than the values. For 03, 01, 02: x
// > y holds, y > z fails, z < x holds, so b, c, a gives 01,02,03.
QString tripleOf(const QString& a, const QString& b, const QString& c) {
  const int x = toInt32(a), y = toInt32(b), z = toInt32(c);
  if (x > y) {
    if (y > z) return joined(c, b, a);
    if (z < x) return joined(b, c, a);
    return joined(b, a, c);
  }
  if (y > x) {
    if (x > z) return joined(c, a, b);
    if (z < y) return joined(a, c, b);
    return joined(a, b, c);
  }
  return QString();
}

QString drawTriple(const rt::Grid& history, int row, bool front, bool back) {
  QString item;
  if (front)
    item = tripleOf(history.text(row, "ls_a1"), history.text(row, "ls_a2"),
                    history.text(row, "ls_a3"));
  if (back)
    item = tripleOf(history.text(row, "ls_a3"), history.text(row, "ls_a4"),
                    history.text(row, "ls_a5"));
  return item;
}

const PlayRules& rules() {
  static const PlayRules r = [] {
    PlayRules p;
    p.classify = [](const QString& key, const char* group) { return classify::gf_rq1(key, group); };
    p.equals = EqualsRule::WholeNumber;
    p.positions = {kFront, kBack};
    // An item is already a sorted triple, so the position only decides whether it gets a key; the
    // key is the same for front and back.
    p.itemKey = [](const QString& item, const QString& position) {
      return position == kFront || position == kBack ? item : QString();
    };
    p.drawKey = [](const Draw& d, const QString& position) -> QString {
      if (position == kFront) return tripleOf(d.numbers[0], d.numbers[1], d.numbers[2]);
      if (position == kBack) return tripleOf(d.numbers[2], d.numbers[3], d.numbers[4]);
      return QString();
    };
    return p;
  }();
  return r;
}

}  // namespace filter::group_three
