#pragma once
// The next-row drill-down of the analysis windows: for every row that
// resembles a clicked row, the row right below it ("what came next").
#include <QList>

#include <functional>

#include "runtime/grid.h"

namespace rt {

// Two drill-down keys match when both have a value and are equal once
// trimmed at both ends (blanks inside count).
bool sameDrillKey(const Cell& a, const Cell& b);

// The rows (1-based) right below every row r of 1 .. count - 1 for which
// matches(r) holds, in row order; the last row is never tested.
QList<int> rowsBelowMatches(int count, const std::function<bool(int row)>& matches);

// The rows right below every row whose key matches the clicked row's key;
// none when the clicked row is out of range or its key has no value.
QList<int> nextRowDrillDown(int count, int clickedRow, const std::function<Cell(int row)>& keyOf);

}  // namespace rt
