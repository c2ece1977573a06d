#pragma once
// The direct-three plays "前三" and "后三": their full item set, the outer
// pair a draw or an item is classified by.
#include <QString>
#include <QStringList>

#include "filter/conditions.h"
#include "runtime/grid.h"

namespace filter {

// The 990 ordered triples of three different numbers, "01,02,03" first,
// "11,10,09" last, built once.
const QStringList& directThreeItems();

// The outer pair of a history row at the ticked play: drawn numbers 1 and 3
// for front, 3 and 5 for back (back wins when both are ticked; "" with none).
QString directThreeItem(const rt::Grid& history, int row, bool front, bool back);

// The outer pair of a three-number item: its characters 1-2 and 7-8.
QString outerPair(const QString& item);

// gf_rq1 over the outer pair, "=" any digit; "前三" / "后三" select the draw's
// numbers 1,3 / 3,5, an item gives its outer pair under either position; any
// other position gives the empty key.
const PlayRules& directThreeRules();

}  // namespace filter
