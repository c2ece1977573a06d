#pragma once
// Grid objects of the filter windows, declared once and shared by every
// filter window (and by the number verification window for dw_tj2).
#include "resources/draw_objects.h"
#include "runtime/grid_object.h"

namespace filter {

// Draw records: the shared draw list, oldest first after every retrieve.
using draws::dw_datasj7;
// The SELECT of dw_datasj7 itself: the six columns of every draw, no WHERE,
// no ORDER BY (the base of the issue-tail data modes).
QString drawSelect();

// Pattern table: ls_issue, categories ls_a1..ls_a9, ls_b1..ls_b5, the
// letter-group places ls_b8, ls_b9, ls_c1, ls_c2, ls_c3 (covered by the row's
// group sums) and ls_c4..ls_c6; column totals in the footer.
const rt::GridObject& dw_tj();
// Its sister of the drill-down and verification grids: letter-group columns
// shown as stored, current-row highlight.
const rt::GridObject& dw_tj2();

// Number list: one item per row in ls_issue ("号码").
const rt::GridObject& dw_hm();
// Condition list: ls_issue "形态", ls_a1 "A - N", ls_a2 "><", ls_a3 "0-9",
// ls_a4 "位置", ls_a5.
const rt::GridObject& dw_sstj();
// Verification rows: ls_issue, ls_a1..ls_a5, ls_a6 "中出", ls_b3 "间隔".
const rt::GridObject& dw_yz111();
// Verification statistics: label ls_issue, value ls_a1, ls_a2.
const rt::GridObject& dw_yz222();

// The fourteen category columns of a pattern table, A to N.
extern const char* const kCategoryColumns[14];

}  // namespace filter
