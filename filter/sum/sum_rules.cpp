#include "filter/sum/sum_rules.h"

#include "classify/classify.h"

namespace filter::sum {

namespace {

const QString kSumTypes[4] = {QStringLiteral("前二和值"), QStringLiteral("后二和值"),
                              QStringLiteral("前三和值"), QStringLiteral("后三和值")};

int sumTypeNumber(const QString& text) {
  const QString t = text.trimmed();
  for (int k = 0; k < 4; ++k)
    if (t == kSumTypes[k]) return k + 1;
  return 0;
}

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

QString drawSum(const QStringList& numbers, int sumType) {
  const Terms& terms = kTerms[sumType];
  qint64 sum = 0;
  for (int k = 0; k < terms.count; ++k) {
    const qsizetype at = terms.at[k];
    if (at >= numbers.size() || numbers[at].isNull()) return QString();
    const QString& n = numbers[at];
    sum += numberOf(n);
  }
  // The texts of real draws are few: built once, then shared.
  static const std::array<QString, 100> texts = [] {
    std::array<QString, 100> t;
    for (int v = 0; v < 100; ++v) t[size_t(v)] = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    return t;
  }();
  if (sum >= 0 && sum < 100) return texts[size_t(sum)];
  return sum > 9 ? QString::number(sum) : QStringLiteral("0") + QString::number(sum);
}

PlayRules makeRules(int sumType) {
  PlayRules r;
  r.classify = [](const QString& key, const char* group) { return classify::gf_k3hz(key, group); };
  r.equals = EqualsRule::WholeNumber;
  r.itemKey = [](const QString& item, const QString&) { return item; };
  r.drawKey = [sumType](const Draw& d, const QString& position) -> QString {
    if (position != u"和值") return QString();
    return drawSum(d.numbers, sumType);
  };
  return r;
}

}  // namespace

const PlayRules& sumRules(int sumType) {
  static const std::array<PlayRules, 5> rules = {makeRules(0), makeRules(1), makeRules(2),
                                                 makeRules(3), makeRules(4)};
  return rules[size_t(sumType >= 1 && sumType <= 4 ? sumType : 0)];
}

std::optional<HandOffTarget> handOffTarget(const QString& sumTypeText) {
  switch (sumTypeNumber(sumTypeText)) {
    case 1: return HandOffTarget{false, PlayPosition::Front};
    case 2: return HandOffTarget{false, PlayPosition::Back};
    case 3: return HandOffTarget{true, PlayPosition::Front};
    case 4: return HandOffTarget{true, PlayPosition::Back};
  }
  return std::nullopt;
}

SaveDialog verificationExport(const QString& issue) {
  return {QStringLiteral("旗鱼时时彩验证条件"),
          QStringLiteral("[") + issue + QStringLiteral("期], 时时彩和值验证条件")};
}

}  // namespace filter::sum
