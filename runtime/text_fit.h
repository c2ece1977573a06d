#pragma once
// How a grid draws a text in a box too small for it: the font steps down a
// pixel at a time to kMinTextPx, the smallest size the grids draw at; a
// text still too wide is elided. Painting and the checks that measure what
// was painted both go through here, so they cannot disagree.
#include <QFont>
#include <QString>

#include <climits>

namespace rt {

// Below this the UI face's strokes run together on screen.
inline constexpr int kMinTextPx = 9;

struct FittedText {
  QFont font;
  QString text;  // the text as drawn: whole, or elided
  bool elided = false;
};

// The font, at most `font`'s size, at which `text` is no wider than `width`
// and its strokes (ascent and descent) no taller than `height`; kMinTextPx
// when none is. Fonts sized in points are left as they are.
QFont fittingFont(const QFont& font, const QString& text, int width, int height = INT_MAX);

// The fitting font and the text as drawn with it, elided by `mode` when even
// the smallest font is too wide.
FittedText fitText(const QFont& font, const QString& text, int width, int height = INT_MAX,
                   Qt::TextElideMode mode = Qt::ElideRight);

}  // namespace rt
