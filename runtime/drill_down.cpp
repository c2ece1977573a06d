/*
 * Finds the rows directly below those whose key equals the clicked row's, ignoring outer spaces; a
 * null key matches nothing.
 */
#include "runtime/drill_down.h"

namespace rt {

bool sameDrillKey(const Cell& a, const Cell& b) { return a && b && a->trimmed() == b->trimmed(); }

QList<int> rowsBelowMatches(int count, const std::function<bool(int row)>& matches) {
  QList<int> rows;
  // Stops before the last row, which has none below it.
  for (int r = 1; r < count; ++r)
    if (matches(r)) rows << r + 1;
  return rows;
}

QList<int> nextRowDrillDown(int count, int clickedRow, const std::function<Cell(int row)>& keyOf) {
  if (clickedRow < 1 || clickedRow > count) return {};
  const Cell clicked = keyOf(clickedRow);
  if (!clicked) return {};
  return rowsBelowMatches(count, [&](int r) { return sameDrillKey(clicked, keyOf(r)); });
}

}  // namespace rt
