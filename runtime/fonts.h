#pragma once
// The one decision on how text is drawn: the family every window, grid and
// standard dialog uses, and how a layout's point size becomes pixels.
//
// Layout units convert to pixels at a fixed rate (units.h), whatever the
// screen's dots per inch; fonts must scale the same way or captions stop
// fitting their boxes on a screen that reports another density. So a point
// size becomes a pixel size by one fixed rule (fonts.cpp), never by the
// screen.
#include <QFont>
#include <QString>

namespace rt {

// "WenQuanYi Micro Hei": measured against the layouts' boxes at 9-12 pt it
// fits the most captions and an 11-digit issue in the issue columns.
QString uiFontFamily();
// Another family for every font made from now on (comparing candidates).
void setUiFontFamily(const QString& family);

int pointsToPixels(int pointSize);
// Pixels per layout point (see fonts.cpp for the figure); settable for
// comparing candidates.
double pixelsPerPoint();
void setPixelsPerPoint(double px);

// The UI family at a layout point size (0 = 9 pt).
QFont uiFont(int pointSize, bool bold = false);

// Makes the UI font the application's, for Qt's own dialogs and any widget
// that sets none of its own, and the style's margins those the layouts
// were drawn with.
void applyUiLook();

}  // namespace rt
