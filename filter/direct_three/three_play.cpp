/*
 * Supplies the item set, history pairs and test rules of the direct-three plays. Items are whole
 * triples, but history rows, draws and items are all reduced to two outer numbers, so the
 * classifier gets the same form of key from each. The item list and the rules are built on first
 * use and then shared.
 */
#include "filter/direct_three/three_play.h"

#include "classify/classify.h"
#include "filter/number_pool.h"

namespace filter {

const QStringList& directThreeItems() {
  static const QStringList items = orderedItems(3);
  return items;
}

QString directThreeItem(const rt::Grid& history, int row, bool front, bool back) {
  QString item;
  if (front) item = history.text(row, "ls_a1") + u',' + history.text(row, "ls_a3");
  if (back) item = history.text(row, "ls_a3") + u',' + history.text(row, "ls_a5");
  return item;
}

// Needs two-character numbers with one-character separators: "01,02,03" gives "01" and "03",
// joined as "01,03".
QString outerPair(const QString& item) { return item.mid(0, 2) + u',' + item.mid(6, 2); }

const PlayRules& directThreeRules() {
  static const PlayRules rules = [] {
    PlayRules r;
    r.classify = [](const QString& key, const char* group) { return classify::gf_rq1(key, group); };
    r.equals = EqualsRule::AnyDigit;
    r.positions = {QStringLiteral("前三"), QStringLiteral("后三")};
    r.itemKey = [](const QString& item, const QString& position) -> QString {
      if (position == u"前三" || position == u"后三") return outerPair(item);
      return QString();
    };
    r.drawKey = [](const Draw& d, const QString& position) -> QString {
      if (position == u"前三") return d.numbers[0] + u',' + d.numbers[2];
      if (position == u"后三") return d.numbers[2] + u',' + d.numbers[4];
      return QString();
    };
    return r;
  }();
  return rules;
}

}  // namespace filter
