/*
 * Runs a list of number items through the conditions and prepares what the window shows.
 * parseBaseSet splits a file's bytes into items; runFilter checks its input, calls filterItems and
 * returns the notices together with the kept items and their text. An item is kept only when every
 * condition holds for it.
 */
#include "filter/filter_run.h"

#include <QRegularExpression>

#include <vector>

#include "filter/flag_cache.h"
#include "filter/grid_objects.h"
#include "runtime/textfile.h"

namespace filter {

QStringList filterItems(const QStringList& items, const QList<Condition>& conditions,
                        const PlayRules& rules) {
  std::vector<PreparedCondition> prepared;
  prepared.reserve(conditions.size());
  for (const Condition& c : conditions) prepared.emplace_back(c, rules.equals);
  FlagCache cache(rules.classify);
  QStringList kept;
  for (const QString& raw : items) {
    const QString item = raw.trimmed();
    bool all = true;
    for (const PreparedCondition& p : prepared) {
      const QString key = rules.keyOfItem(item, p.position());
      if (!p.holdsFor(p.count(cache.flags(key, p.groups())))) {
        all = false;
        break;
      }
    }
    if (all) kept.push_back(item);
  }
  return kept;
}

FilterRun runFilter(const QStringList& baseSet, const QList<Condition>& conditions,
                    const PlayRules& rules, ResultLayout layout) {
  FilterRun run;
  // An empty base set does not end the run, so with conditions present the zero-result notice
  // follows this one.
  if (baseSet.isEmpty()) run.notices << QStringLiteral("请您导入大底后在进行此项操作！");
  if (conditions.isEmpty()) {
    run.notices << QStringLiteral("请先设定好旗鱼的条件后在进行此项操作！");
    return run;
  }
  QStringList kept = filterItems(baseSet, conditions, rules);
  if (kept.isEmpty()) {
    run.notices << QStringLiteral("您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!");
    return run;
  }
  run.notices << QStringLiteral("旗鱼过后的结果还有%1注").arg(kept.size());
  // The text has to be built before the list is moved away below.
  run.text = resultText(kept, layout);
  run.kept = std::move(kept);
  return run;
}

QStringList parseBaseSet(const QByteArray& bytes) {
  // Commas do not separate: "01,02 03,04" gives two items.
  static const QRegularExpression kSeparators(QStringLiteral("[ \\t\\r\\n]+"));
  return rt::decodeTextWithoutMarks(bytes).split(kSeparators, Qt::SkipEmptyParts);
}

}  // namespace filter
