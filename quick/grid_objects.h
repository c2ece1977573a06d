#pragma once
// Grid objects of the quick analysis window.
#include "resources/draw_objects.h"
#include "runtime/grid_object.h"

namespace quick {

// Raw and analysis rows: ls_issue "日 期", ls_hm "形态选择", a1..a14 "A".."N",
// a15..a19 "ABC".."LMN", a20, a21; all text, filled by the handlers.
const rt::GridObject& dw_qyhsfx();
// Statistics rows: ls_issue "所选形态", ls_hm "A-N", a1..a16 headed "0".."15",
// a17..a21 "GHI", "JKL", "LMN", "A20", "A21".
const rt::GridObject& dw_qyhsfx_tj();
// The draw list as the history grid shows it: ls_issue "期号", ls_a1..ls_a5
// "1".."5", oldest first after every retrieve.
using draws::dw_datasj7;  // the shared draw list

}  // namespace quick
