#pragma once
// The digit formulas behind the columns of the sum window's five pattern
// tables: the text a click on a column keeps, and the digit counts of a
// column's formula sets over the ticked pattern groups. Constant data; the
// pattern tables' cells play no part.
#include <QString>

#include <array>

namespace rt {
class Grid;
}

namespace filter::sum {

// The formula text of a pattern table's column: group 0 (形态1) to 4
// (形态5), column by its place in dw_tj (2 to 15 the categories A to N, 18
// to 22 the letter groups ABC to LMN). Empty for any other column.
QString columnFormula(int group, int column);

// How often each digit 0..9 occurs in the formula sets of a column (a
// category, or the three categories of a letter group) joined over the
// ticked groups: cbx_4 .. cbx_7 (形态1 .. 形态4). Two of 形态1 to 形态3
// ticked join those two; all three join them, and 形态4 too when it is
// ticked; fewer than two join nothing (every count 0).
std::array<int, 10> formulaDigitCounts(int column, const std::array<bool, 4>& ticked);

// dw_14 (dw_2m: a1 the digit, a2 its count): ten rows, digits in order,
// then sorted by count, smallest first; equal counts keep digit order.
void writeDigitTable(rt::Grid& dw_2m, const std::array<int, 10>& counts);

}  // namespace filter::sum

namespace rt {
struct GridObject;
}

namespace filter::sum {

// The digit table's grid object: a1 (text, "A1") the digit, a2 (a number,
// "A2") its count.
const rt::GridObject& dw_2m();

}  // namespace filter::sum
