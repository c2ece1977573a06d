#include "runtime/units.h"

#include <cmath>

namespace rt {
int unitsToPxX(int units) { return static_cast<int>(std::lround(units * 1000.0 / 4570.0)); }
int unitsToPxY(int units) { return static_cast<int>(std::lround(units / 4.0)); }

QRect unitsToPx(int x, int y, int w, int h) {
  // Convert the edges, not the size, so that controls laid edge to edge in
  // units stay edge to edge in pixels.
  const int left = unitsToPxX(x), top = unitsToPxY(y);
  return QRect(left, top, unitsToPxX(x + w) - left, unitsToPxY(y + h) - top);
}
}  // namespace rt
