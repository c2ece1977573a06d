#pragma once
// The grid objects over the draw table, shared by every window that shows or
// writes draws.
#include "runtime/grid_object.h"

namespace draws {

// The draw list: issue and five numbers, oldest draw first after a retrieve.
const rt::GridObject& dw_datasj7();
// The insert buffer: the same columns, only ever written.
const rt::GridObject& dw_datasj();

}  // namespace draws
