#pragma once
// What the group-two window does differently from the other filter windows:
// its items are unordered pairs written smaller number first.
#include <QString>
#include <QStringList>

#include "filter/conditions.h"

namespace rt {
class Grid;
}

namespace filter::group_two {

// The 55 pairs of two different numbers "01".."11", smaller first, ordered
// by the first and then the second number: 01,02 .. 01,11, 02,03 .. 10,11.
const QStringList& allPairs();

// Two number texts as a pair, the smaller (by value) first; texts as stored.
QString pairOf(const QString& a, const QString& b);

// The pair of history row `row`: numbers 1 and 2 (front) or 4 and 5 (back),
// smaller first; back wins when both are ticked, "" when neither.
QString drawPair(const rt::Grid& history, int row, bool front, bool back);

// Conditions are tested with gf_rq1 on the pair, for the items of a filter
// run and for the draws of a verification alike, so that both see the same
// flags the pattern tables show. "=" compares with the digit field as one
// whole number. A position other than "前二" / "后二" classifies "" (no flag).
const PlayRules& rules();

}  // namespace filter::group_two
