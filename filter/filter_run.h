#pragma once
// The filter run: keep the number items of the base set that pass every
// condition of the condition list. Shared by the filter windows through
// PlayRules; the two run buttons differ only in the result text's layout.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "filter/conditions.h"
#include "filter/number_pool.h"

namespace filter {

// The items (in their order, duplicates kept) that pass every condition;
// each item is trimmed, then classified under each condition's position
// through rules.keyOfItem. Kept items are returned trimmed.
QStringList filterItems(const QStringList& items, const QList<Condition>& conditions,
                        const PlayRules& rules);

// A whole run of the run button, as the handler shows and writes it:
// `notices` (title "提示！") in the order to show them; when `kept` holds
// items, the handler sets gg_xz.ll_dw10 to their number, replaces the number
// list with them and the result text with `text` before showing the notices,
// and runs the verification after them. Without kept items nothing but the
// notices changes (the result text was emptied when the run began).
struct FilterRun {
  QStringList notices;
  std::optional<QStringList> kept;
  QString text;
};
FilterRun runFilter(const QStringList& baseSet, const QList<Condition>& conditions,
                    const PlayRules& rules, ResultLayout layout);

// A number list file (UTF-8, or GB18030 where not valid UTF-8): items
// separated by line breaks, blanks or tabs, so that a list saved from the
// windows' own copy (items on one line, blank-separated) reads back item for
// item, as does a file of one item per line. Byte-order marks are dropped
// wherever they stand, as in condition files.
QStringList parseBaseSet(const QByteArray& bytes);

}  // namespace filter
