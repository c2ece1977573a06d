#include "runtime/fonts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>

#include <cmath>

namespace rt {

namespace {
QString& family() {
  static QString f = QStringLiteral("WenQuanYi Micro Hei");
  return f;
}

// The layouts were measured against a face whose digits and Latin letters
// are about 0.55 em wide; Micro Hei's are 0.6 em. Drawing at 0.9 of the
// 96-dpi size (1.2 px a point: 9 pt -> 11 px, 10 -> 12, 12 -> 14) gives an
// 11-digit issue and the captions the widths they had, and the Chinese
// glyphs stay 11 px or more.
double& scale() {
  static double s = 1.2;
  return s;
}

// Fusion with the narrower margins of the platform the layouts were drawn
// on: header text sits 2 px, cell text 1 px from the column lines (an
// 11-digit issue at 10 pt fills its 77 px column), a check box's text 4 px
// from its box.
class LayoutStyle : public QProxyStyle {
 public:
  LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
    switch (m) {
      case PM_HeaderMargin: return 2;
      case PM_FocusFrameHMargin: return 0;
      // Tab captions 6 px from their tab's sides: the layouts place texts
      // and buttons just right of the last tab.
      case PM_TabBarTabHSpace: return 12;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(m, opt, w);
    }
  }
  // Drop-down lists as narrow as two digits keep room for them beside a
  // narrower arrow.
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    if (cc == CC_ComboBox && (sc == SC_ComboBoxArrow || sc == SC_ComboBoxEditField)) {
      const QRect r = opt->rect;
      const int arrow = qMin(kComboArrow, r.width() / 2);
      if (sc == SC_ComboBoxArrow) return QRect(r.right() - arrow + 1, r.top(), arrow, r.height());
      return QRect(r.left() + 2, r.top() + 2, r.width() - arrow - 4, r.height() - 4);
    }
    return QProxyStyle::subControlRect(cc, opt, sc, w);
  }
  static constexpr int kComboArrow = 14;
};

}  // namespace

QString uiFontFamily() { return family(); }
void setUiFontFamily(const QString& f) { family() = f; }

double pixelsPerPoint() { return scale(); }
void setPixelsPerPoint(double px) { scale() = px; }

int pointsToPixels(int pointSize) { return static_cast<int>(std::lround(pointSize * scale())); }

QFont uiFont(int pointSize, bool bold) {
  QFont f(family());
  // Digits and Latin letters come from the same face as the Chinese text,
  // so a caption's width does not depend on a fallback chosen elsewhere.
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pointsToPixels(pointSize > 0 ? pointSize : 9));
  f.setBold(bold);
  return f;
}

void applyUiLook() {
  QApplication::setStyle(new LayoutStyle);
  QApplication::setFont(uiFont(9));
}

}  // namespace rt
