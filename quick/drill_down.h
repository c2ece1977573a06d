#pragma once
// Row drill-downs of the quick analysis window: for the rows that resemble a
// clicked row, the row that follows each of them ("what came next").
#include <QString>

#include <functional>

#include "quick/issue_tail.h"

namespace quick {

// Every row of a grid as its cells in column order.
GridRows snapshotRows(const rt::Grid& g);

// a15..a19 joined as they stand; no value when any of them has none.
// columnA1 is the 0-based place of a1 in the row.
rt::Cell joinedKey(const std::vector<rt::Cell>& row, int first, int count);
rt::Cell groupKey(const std::vector<rt::Cell>& row);     // a15..a19 of the raw-row layout
rt::Cell categoryKey(const std::vector<rt::Cell>& row);  // a1..a14 of the raw-row layout

// Both keys present and equal once trimmed at both ends.
bool sameKey(const rt::Cell& a, const rt::Cell& b);

// The row after each row i (not the last) for which test(i) holds, in order.
GridRows followers(const GridRows& rows, const std::function<bool(size_t)>& test);

// Replaces the rows of a grid.
void replaceRows(rt::Grid& g, const GridRows& rows);

}  // namespace quick
