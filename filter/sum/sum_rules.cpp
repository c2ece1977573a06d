/*
 * Supplies one rule set per sum type for runs and verifications, and turns a sum type text into
 * the window and box that receive its items. The sets are static, so a returned reference stays
 * valid between calls.
 */
#include "filter/sum/sum_rules.h"

#include "classify/classify.h"
#include "filter/sum/sum_text.h"

namespace filter::sum {

namespace {

PlayRules makeRules(int sumType) {
  PlayRules r;
  r.classify = [](const QString& key, const char* group) { return classify::gf_k3hz(key, group); };
  r.equals = EqualsRule::WholeNumber;
  r.itemKey = [](const QString& item, const QString&) { return item; };
  // The type is captured by value because the lambda outlives this function's argument.
  r.drawKey = [sumType](const Draw& d, const QString& position) -> QString {
    if (position != u"和值") return QString();
    return drawSumText(d.numbers, sumType);
  };
  return r;
}

}  // namespace

const PlayRules& sumRules(int sumType) {
  static const std::array<PlayRules, 5> rules = {makeRules(0), makeRules(1), makeRules(2),
                                                 makeRules(3), makeRules(4)};
  // A number outside 1 to 4 takes set 0, which keeps the index in range.
  return rules[size_t(sumType >= 1 && sumType <= 4 ? sumType : 0)];
}

std::optional<HandOffTarget> handOffTarget(const QString& sumTypeText) {
  switch (sumTypeOf(sumTypeText)) {
    case 1: return HandOffTarget{false, PlayPosition::Front};
    case 2: return HandOffTarget{false, PlayPosition::Back};
    case 3: return HandOffTarget{true, PlayPosition::Front};
    case 4: return HandOffTarget{true, PlayPosition::Back};
  }
  return std::nullopt;
}

}  // namespace filter::sum
