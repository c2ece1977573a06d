/*
 * Supplies the item set, history items and test rules of the direct-two plays. History rows and
 * draws are joined into the comma form that the items already have, so one classifier serves them
 * all. The item list and the rules are built on first use and then shared.
 */
#include "filter/direct_two/direct_two.h"

#include "classify/classify.h"
#include "filter/number_pool.h"
#include "runtime/grid.h"

namespace filter {

const QStringList& directTwoItems() {
  static const QStringList items = orderedItems(2);
  return items;
}

QString directTwoItem(const rt::Grid& history, int row, bool front, bool back) {
  QString item;
  if (front) item = history.text(row, "ls_a1") + u',' + history.text(row, "ls_a2");
  if (back) item = history.text(row, "ls_a4") + u',' + history.text(row, "ls_a5");
  return item;
}

const PlayRules& directTwoRules() {
  static const PlayRules rules = [] {
    PlayRules r;
    r.classify = [](const QString& key, const char* group) { return classify::gf_rq1(key, group); };
    r.equals = EqualsRule::AnyDigit;
    r.positions = {QStringLiteral("前二"), QStringLiteral("后二")};
    // The position is ignored because a pair is already the whole key under either play.
    r.itemKey = [](const QString& item, const QString&) { return item; };
    r.drawKey = [](const Draw& d, const QString& position) -> QString {
      if (position == u"前二") return d.numbers[0] + u',' + d.numbers[1];
      if (position == u"后二") return d.numbers[3] + u',' + d.numbers[4];
      return QString();
    };
    return r;
  }();
  return rules;
}

}  // namespace filter
