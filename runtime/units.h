#pragma once
#include <QRect>

// Window layouts are designed in layout units: 4570 units across are about
// 1000 pixels at 96 dpi, one unit down is a quarter of a pixel. Everything
// converts here, once.
namespace rt {
int unitsToPxX(int units);
int unitsToPxY(int units);
QRect unitsToPx(int x, int y, int w, int h);
}  // namespace rt
