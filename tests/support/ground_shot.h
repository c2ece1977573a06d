#pragma once
// How much of a static text, as its window shows it, is its own ground.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "runtime/controls.h"

namespace testenv {

// The share of the text's pixels, grabbed from its window as the user sees
// them, that have the text's ground colour.
inline double groundShare(const rt::StaticText& t) {
  QWidget* w = t.window();
  const QRect r(t.mapTo(w, QPoint(0, 0)), t.size());
  const QImage shot = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ground = t.palette().color(QPalette::Window).rgb();
  qint64 same = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      same += (shot.pixel(x, y) | 0xff000000u) == (ground | 0xff000000u);
  return shot.isNull() ? 0.0 : double(same) / (double(shot.width()) * shot.height());
}

}  // namespace testenv
