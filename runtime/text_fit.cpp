#include "runtime/text_fit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr QChar kEllipsis(0x2026);

// The first n characters of text, one more where the n-th begins a pair.
QString head(const QString& text, qsizetype n) {
  if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate() && text[n].isLowSurrogate()) ++n;
  return text.left(n);
}

// The last n characters of text, one more where the first would end a pair.
QString tail(const QString& text, qsizetype n) {
  qsizetype from = text.size() - n;
  if (from > 0 && from < text.size() && text[from].isLowSurrogate() &&
      text[from - 1].isHighSurrogate())
    --from;
  return text.mid(from);
}

// The smallest size fittingFont() may choose: the most text fits in it.
QFont smallestFont(const QFont& font) {
  QFont f = font;
  if (f.pixelSize() > kMinTextPx) f.setPixelSize(kMinTextPx);
  return f;
}

bool fits(const QFont& f, const QString& text, int width, int height) {
  // Heights as the painter rounds them: whole pixels of ascent and descent.
  const QFontMetrics fm(f);
  return std::ceil(QFontMetricsF(f).horizontalAdvance(text)) <= width &&
         fm.ascent() + fm.descent() <= height;
}

// fittingFont() of a text already cut to its visible part.
QFont fittingFontOfPart(const QFont& font, const QString& part, int width, int height) {
  QFont f = font;
  if (f.pixelSize() <= 0 || part.isEmpty()) return f;
  while (f.pixelSize() > kMinTextPx && !fits(f, part, width, height))
    f.setPixelSize(f.pixelSize() - 1);
  return f;
}

struct Part {
  QString text;
  bool cut = false;  // left out some of the text
};

Part partShown(const QFont& font, const QString& text, int width, Qt::TextElideMode mode) {
  // Hardly a glyph that takes room is narrower than 2 px at the smallest
  // size, so a box shows about width / 2 characters; a part that still fits
  // is doubled until it does not, so any face and any text are cut right.
  const bool both = mode == Qt::ElideMiddle;
  const auto whole = [&](qsizetype n) { return text.size() <= (both ? 2 * n : n); };
  qsizetype n = std::min<qsizetype>(qMax(0, width) / 2 + 8, kMaxShownChars);
  if (whole(n)) return {text};
  const QFontMetricsF fm(smallestFont(font));
  const auto wider = [&](const QString& part) { return fm.horizontalAdvance(part) > width; };
  while (n < kMaxShownChars && !whole(n)) {
    const bool start = mode == Qt::ElideLeft || wider(head(text, n));
    const bool end = (mode != Qt::ElideLeft && !both) || wider(tail(text, n));
    if (start && end) break;
    n = std::min(2 * n, kMaxShownChars);
  }
  if (whole(n)) return {text};
  switch (mode) {
    case Qt::ElideLeft: return {kEllipsis + tail(text, n), true};
    case Qt::ElideMiddle: return {head(text, n) + kEllipsis + tail(text, n), true};
    case Qt::ElideNone: return {head(text, n), true};
    default: return {head(text, n) + kEllipsis, true};
  }
}

}  // namespace

QString visiblePart(const QFont& font, const QString& text, int width, Qt::TextElideMode mode) {
  return partShown(font, text, width, mode).text;
}

QFont fittingFont(const QFont& font, const QString& text, int width, int height) {
  return fittingFontOfPart(font, partShown(font, text, width, Qt::ElideRight).text, width, height);
}

FittedText fitText(const QFont& font, const QString& text, int width, int height,
                   Qt::TextElideMode mode) {
  const auto [part, cut] = partShown(font, text, width, mode);
  FittedText out{fittingFontOfPart(font, part, width, height), part, cut};
  // A part cut short carries its ellipsis: elided again it keeps one, and a
  // part of zero-width marks that fits is drawn as it is.
  if (cut || std::ceil(QFontMetricsF(out.font).horizontalAdvance(part)) > width) {
    out.text = QFontMetrics(out.font).elidedText(part, mode, qMax(0, width));
    out.elided = true;
  }
  return out;
}

}  // namespace rt
