#pragma once
// A grid object: a grid definition declared once and shared by every control
// that shows it.

#include "runtime/grid.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace rt {

struct GridObject {
  // A text computed per row from the row's cells: laid over a data column
  // (covers) or shown in a column of its own after the data columns.
  struct Computed {
    QString name;
    QString header;
    std::function<QString(const Grid&, int row)> value;
    int width = 0;  // layout units
    Qt::Alignment align = Qt::AlignCenter;
    // When set, the text is drawn in place of that data column's value
    // (a text laid over a column); otherwise it gets a column of its own.
    QString covers;
    int x = -1;  // a column of its own placed as a data column is (Column::x)
  };
  // A text computed over all rows, shown in the footer strip.
  struct Summary {
    QString name;
    std::function<QString(const Grid&)> value;
    QString under;  // the column it is shown under; empty = at the left
    int line = 1;   // 1 = top line of the footer strip, 2 = the line below
    std::optional<QColor> color;
  };
  // row is 1-based; col is the grid column (a text laid over a column gets
  // that column's number), computed columns of their own follow as
  // columnCount() + k. Evaluated at paint time, so always current.
  using ColourRule =
      std::function<std::optional<QColor>(const Grid&, int row, int col, bool isCurrent)>;

  QString name;
  QList<Column> columns;
  QString select;  // SQL for retrieve, ? placeholders
  QString updateTable;
  QStringList keyColumns;
  QString sort;  // initial sort applied after retrieve
  QList<Computed> computed;
  QList<Summary> summaries;
  ColourRule background;
  ColourRule foreground;
  QString fontFamily;  // the object's face; drawn in the UI family (fonts.h)
  int fontPointSize = 9;
  int headerPointSize = 0;  // 0 = as the cells
  std::optional<QColor> headerColor;
  int rowHeight = 0;  // layout units; 0 = from the font
  // The header band's height in layout units (0: from the header font); a
  // grid too low for it draws the band from the font instead.
  int headerHeight = 0;

  int computedIndex(QStringView n) const;  // 1-based, 0 = none
  int summaryIndex(QStringView n) const;
};

// Summary value of a grid shown through an object; "" when unknown.
QString summaryText(const Grid& g, QStringView summaryName);

}  // namespace rt
