#pragma once
// The column captions of a grid control as drawn: the header rendered into
// an image, and what one caption looks like in it (its ground, how much ink
// its text leaves, where the text stands, whether its edges are bevelled).
#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QRect>
#include <QScrollBar>

#include <algorithm>

#include "runtime/datawindow.h"

namespace testenv {

struct HeaderShot {
  QImage image;
  QHeaderView* header = nullptr;

  // Widens the grid until every caption is in view, then draws its header.
  static HeaderShot of(rt::DataWindow& dw) {
    QHeaderView* hh = dw.horizontalHeader();
    const int frame = 2 * dw.frameWidth() + dw.verticalScrollBar()->sizeHint().width();
    if (dw.width() < hh->length() + frame) dw.resize(hh->length() + frame, dw.height());
    hh->setOffset(0);
    return HeaderShot{hh->grab().toImage().convertToFormat(QImage::Format_RGB32), hh};
  }

  QRect section(int s) const {
    return QRect(header->sectionViewportPosition(s), 0, header->sectionSize(s), image.height());
  }
  QColor pixel(int x, int y) const { return QColor(image.pixel(x, y)); }

  // The colour most of the caption's inside has, its frame left out.
  QColor ground(int s) const {
    const QRect r = section(s).adjusted(3, 3, -3, -3);
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > most) best = it.key(), most = it.value();
    return QColor(best);
  }

  static bool isInk(QColor c, QColor ground) {
    return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
               std::abs(c.blue() - ground.blue()) >
           90;
  }
  // How many pixels of the caption's inside its text darkens; 0 for none.
  int ink(int s) const { return int(inkPixels(s).size()); }
  // Where the text stands inside the caption (empty for none), in header
  // coordinates.
  QRect inkBounds(int s) const {
    QRect b;
    for (const QPoint& p : inkPixels(s)) b |= QRect(p, QSize(1, 1));
    return b;
  }

  // A raised frame: the caption's top left edge lighter than its ground,
  // its bottom right edge darker.
  bool raised(int s) const {
    const QRect r = section(s);
    const QColor g = ground(s);
    const auto sum = [](QColor c) { return c.red() + c.green() + c.blue(); };
    return sum(pixel(r.left(), r.top())) > sum(g) &&
           sum(pixel(r.left(), r.center().y())) > sum(g) &&
           sum(pixel(r.right(), r.bottom())) < sum(g) &&
           sum(pixel(r.right(), r.center().y())) < sum(g);
  }
  // A flat caption: its ground reaches its top and left edges.
  bool flat(int s) const {
    const QRect r = section(s);
    const QColor g = ground(s);
    return pixel(r.left(), r.top()) == g && pixel(r.left(), r.center().y()) == g &&
           pixel(r.center().x(), r.top()) == g;
  }

 private:
  QList<QPoint> inkPixels(int s) const {
    const QRect r = section(s).adjusted(3, 3, -3, -3);
    const QColor g = ground(s);
    QList<QPoint> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (isInk(pixel(x, y), g)) out << QPoint(x, y);
    return out;
  }
};

}  // namespace testenv
