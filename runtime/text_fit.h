#pragma once
// How a grid draws a text in a box too small for it: the font steps down a
// pixel at a time to kMinTextPx, the smallest size the grids draw at; a
// text still too wide is elided. Painting and the checks that measure what
// was painted both go through here, so they cannot disagree.
//
// Only the part of a text that its box can show is ever measured: a cell
// holding a whole file as one item costs what a cell holding a number does.
#include <QFont>
#include <QString>

#include <climits>

namespace rt {

// Below this the UI face's strokes run together on screen.
inline constexpr int kMinTextPx = 9;

// No text is measured beyond this many characters (UTF-16 units) from
// either end. The narrowest glyph of the UI face that takes room at all
// (U+02CD) is 0.625 px wide at kMinTextPx, so this many fill 640 px, half
// again the widest grid column or list box of the program (394 px; a test
// holds every window to the bound). Only runs of zero-width marks go
// further, and they are cut here with an ellipsis.
inline constexpr qsizetype kMaxShownChars = 1024;

struct FittedText {
  QFont font;
  QString text;  // the text as drawn: whole, or elided
  bool elided = false;
};

// The part of `text` a box `width` pixels wide can show in `font`, or in any
// smaller size down to kMinTextPx, when the text is elided by `mode`: the
// text itself when it fits at the smallest size; otherwise its start
// (ElideRight, ElideNone), its end (ElideLeft) or both (ElideMiddle), each
// wider than the box, with an ellipsis where the rest was left out (none
// for ElideNone, which is clipped). Eliding this part draws what eliding
// the whole text would. At most kMaxShownChars characters are kept from
// each end, whatever the width (INT_MAX for a box of no known width). A
// surrogate pair is never cut in two.
QString visiblePart(const QFont& font, const QString& text, int width,
                    Qt::TextElideMode mode = Qt::ElideRight);

// The font, at most `font`'s size, at which `text` is no wider than `width`
// and its strokes (ascent and descent) no taller than `height`; kMinTextPx
// when none is. Fonts sized in points are left as they are.
QFont fittingFont(const QFont& font, const QString& text, int width, int height = INT_MAX);

// The fitting font and the text as drawn with it, elided by `mode` when even
// the smallest font is too wide.
FittedText fitText(const QFont& font, const QString& text, int width, int height = INT_MAX,
                   Qt::TextElideMode mode = Qt::ElideRight);

}  // namespace rt
