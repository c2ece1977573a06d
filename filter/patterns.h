#pragma once
// Pattern tables and their merge, over plain grids.
#include <QString>

#include <array>
#include <functional>

namespace rt {
class Grid;
}

namespace filter {

// The item of history row `row` (a draw grid), and the classifier of an item
// in pattern group "A".."E".
using DrawItemFn = std::function<QString(const rt::Grid& history, int row)>;
using ClassifyFn = std::function<QString(const QString& item, const char* group)>;

// Empties the five tables (pattern groups A to E, grids of dw_tj's columns)
// and gives each one row per history row, in the history's order: the issue
// and the fourteen characters of the item's string of that group.
void buildPatternTables(const rt::Grid& history, const DrawItemFn& itemOf,
                        const ClassifyFn& classify, const std::array<rt::Grid*, 5>& tables);

// Empties out; when the first table has rows, out gets one row per row of it
// with its issue and, per category, the sum of the ticked tables' values in
// the same row (rows paired by position). Returns whether out has rows.
bool mergePatternTables(const std::array<const rt::Grid*, 5>& tables,
                        const std::array<bool, 5>& ticked, rt::Grid& out);

}  // namespace filter
