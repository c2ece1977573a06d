#pragma once
// Measures, with each control's own font and the style's own margins,
// whether the captions of a window's controls and its grids' headers and
// widest expected values fit their boxes.
#include <QList>
#include <QString>
#include <QWidget>

namespace legibility {

struct Misfit {
  QString control;  // object name; grid columns as "dw_1.ls_issue"
  QString text;
  int need = 0;  // pixels the text needs
  int have = 0;  // pixels the box gives
  QString key() const { return control; }
};

QList<Misfit> misfits(QWidget* window);

// The widest value a grid column is expected to show, "" when nothing
// beyond its header is known.
QString widestValue(const QString& column, const QString& header);

}  // namespace legibility
