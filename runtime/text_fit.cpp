#include "runtime/text_fit.h"

#include <QFontMetricsF>

#include <cmath>

namespace rt {

namespace {
bool fits(const QFont& f, const QString& text, int width, int height) {
  // Heights as the painter rounds them: whole pixels of ascent and descent.
  const QFontMetrics fm(f);
  return std::ceil(QFontMetricsF(f).horizontalAdvance(text)) <= width &&
         fm.ascent() + fm.descent() <= height;
}
}  // namespace

QFont fittingFont(const QFont& font, const QString& text, int width, int height) {
  QFont f = font;
  if (f.pixelSize() <= 0 || text.isEmpty()) return f;
  while (f.pixelSize() > kMinTextPx && !fits(f, text, width, height))
    f.setPixelSize(f.pixelSize() - 1);
  return f;
}

FittedText fitText(const QFont& font, const QString& text, int width, int height,
                   Qt::TextElideMode mode) {
  FittedText out{fittingFont(font, text, width, height), text, false};
  if (std::ceil(QFontMetricsF(out.font).horizontalAdvance(text)) > width) {
    out.text = QFontMetrics(out.font).elidedText(text, mode, qMax(0, width));
    out.elided = true;
  }
  return out;
}

}  // namespace rt
