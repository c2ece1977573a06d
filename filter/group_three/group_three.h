#pragma once
// What the group-three window does differently from the other filter windows:
// its items are unordered triples written in ascending order.
#include <QString>
#include <QStringList>

#include "filter/conditions.h"

namespace rt {
class Grid;
}

namespace filter::group_three {

// The 165 triples of three different numbers "01".."11", ascending within
// and listed in ascending order: 01,02,03 first, 09,10,11 last.
const QStringList& allTriples();

// Three number texts, kept as stored, in ascending order of their values.
// Two equal values in the first comparison (a = b) give "": a damaged draw.
QString tripleOf(const QString& a, const QString& b, const QString& c);

// The triple of history row `row`: numbers 1-3 (front) or 3-5 (back); back
// wins when both are ticked, "" when neither.
QString drawTriple(const rt::Grid& history, int row, bool front, bool back);

// gf_rq1 on the triple (it reads the two smaller numbers) for the items of a
// run and the draws of a verification alike; "=" compares with the digit
// field as one whole number. A position other than "前三" / "后三" gives "".
const PlayRules& rules();

}  // namespace filter::group_three
