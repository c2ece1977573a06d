#pragma once
// What the direct-two window does differently from the other filter windows:
// its items are ordered pairs kept as drawn, and a condition tests an item as
// it stands.
#include <QString>
#include <QStringList>

#include "filter/conditions.h"

namespace rt {
class Grid;
}

namespace filter {

// The 110 ordered pairs 01,02 .. 11,10 (orderedItems(2), built once).
const QStringList& directTwoItems();

// The items of a draw row for the direct-two play positions: numbers 1 and 2
// (front) or 4 and 5 (back) joined by ",", as drawn; back wins when both.
QString directTwoItem(const rt::Grid& history, int row, bool front, bool back);

// gf_rq1, "=" any digit; an item is classified as it stands; a draw gives
// numbers 1,2 for "前二", 4,5 for "后二".
const PlayRules& directTwoRules();

}  // namespace filter
