/*
 * Builds lists of number items, thins them by how often each occurs in a pool, and turns lists
 * into display text or a clipboard copy. poolFilter tallies the pool once, puts each candidate's
 * count to countSelected and passes the kept items to resultText.
 */
#include "filter/number_pool.h"

#include <QHash>

#include <functional>

#include "runtime/clipboard.h"
#include "runtime/line_ends.h"

namespace filter {

QStringList orderedItems(int count) {
  QStringList out;
  // A count of 0 would otherwise produce one empty item, and above 11 no item of different numbers
  // exists.
  if (count < 1 || count > 11) return out;
  QList<int> chosen;
  std::function<void()> add = [&] {
    if (int(chosen.size()) == count) {
      QString s;
      for (int i = 0; i < count; ++i) {
        if (i) s += u',';
        s += QStringLiteral("%1").arg(chosen[i], 2, 10, QLatin1Char('0'));
      }
      out.push_back(s);
      return;
    }
    // Taking n off again after the recursion restores chosen for the next n; trying n in ascending
    // order makes the items come out sorted.
    for (int n = 1; n <= 11; ++n) {
      if (chosen.contains(n)) continue;
      chosen.push_back(n);
      add();
      chosen.pop_back();
    }
  };
  add();
  return out;
}

QString resultText(const QStringList& items, ResultLayout layout) {
  const QLatin1String sep = layout == ResultLayout::Blanks  ? QLatin1String(" ")
                            : layout == ResultLayout::Lines ? QLatin1String("\r\n")
                                                            : QLatin1String("\r\n ");
  QString out;
  out.reserve(items.size() * 10);
  for (const QString& i : items) {
    out += i;
    out += sep;
  }
  return out;
}

bool countSelected(int count, const QString& filterText) {
  return count >= 0 && filterText.contains(QString::number(count));
}

std::optional<PoolResult> poolFilter(const QStringList& candidates, const QStringList& pool,
                                     const QString& countField) {
  if (countField.isEmpty()) return std::nullopt;
  // A field of blanks gets past the test above and trims to an empty text, which selects no count:
  // the result is then an empty list, not nullopt.
  const QString filterText = countField.trimmed();
  QHash<QString, int> counts;
  for (const QString& p : pool) ++counts[p.trimmed()];
  PoolResult r;
  for (const QString& c : candidates) {
    // A candidate missing from the pool has count 0, so the text "10" keeps it too, beside those
    // found once or ten times.
    if (countSelected(counts.value(c.trimmed(), 0), filterText)) r.items.push_back(c);
  }
  r.text = resultText(r.items, ResultLayout::Blanks);
  return r;
}

Notice poolEmptyNotice() { return {kHint, QStringLiteral("当前没有任何可以加入过滤池的号码！")}; }
Notice poolAddedNotice() { return {kHint, QStringLiteral("号码已成功添加入了过滤池！")}; }

std::optional<Notice> copyResultText(const QString& shown) {
  if (shown.isEmpty()) return std::nullopt;
  const QString text = rt::withCrLf(shown);
  rt::setClipboardText(text);
  if (rt::clipboardText() != text) return Notice{kHint, QStringLiteral("号码复制失败，请重试。")};
  return Notice{kHint, QStringLiteral("号码复制成功。")};
}

}  // namespace filter
