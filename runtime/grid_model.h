#pragma once
// The Qt model through which a grid control shows a Grid: data columns in
// their order (hidden ones left out), computed texts either in their own
// columns or laid over a data column, colour rules per cell.

#include "runtime/grid.h"

#include <QAbstractTableModel>
#include <QFont>

namespace rt {

struct GridObject;

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(Grid& grid, QObject* parent = nullptr);

  // Rebuilds the shown columns from the grid's columns and object.
  void rebuildColumns();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Grid column number of a shown column: the data column, or the column a
  // computed text lies over; 0 for a computed text of its own.
  int gridColumn(int section) const;
  // The column number the colour rules see: data columns as in the grid,
  // computed columns of their own after them.
  int ruleColumn(int section) const;
  int sectionOfGridColumn(int col) const;  // -1 when not shown
  // Where a shown column stands (layout units, -1 when the object gives it
  // no place) and how wide it is shown. A placed column reaches to the place
  // of the next column shown: the room between its cells' right edge and its
  // neighbour belongs to it, as in the layouts the objects were drawn with.
  // Hidden columns take no room, so the column before one reaches to the
  // next column shown. The last column, one whose neighbour has no place (or
  // a place not to its right) and one without a place of its own are as wide
  // as their cells.
  int xUnits(int section) const;
  int widthUnits(int section) const;
  // The width of the column's cells alone, without the room up to the next.
  int cellWidthUnits(int section) const;
  int maxLength(int section) const;
  // How the caption of a shown column is framed; a ground of its own
  // without a frame is drawn flat. Computed columns of their own are drawn
  // as the platform draws headers.
  HeaderFrame headerFrame(int section) const;

  void setCellFont(const QFont& f) { font_ = f; }
  // Header fonts by shown column (sections without one use the header's).
  void setHeaderFonts(QList<QFont> fonts) { headerFonts_ = std::move(fonts); }
  // Every data column takes typing, whatever the columns say.
  void setTyping(bool on) { typing_ = on; }
  bool typing() const { return typing_; }

 signals:
  // A user edit being accepted (row, grid column, new text): sent before
  // the grid stores the text, so a handler still reads the row as it was.
  void edited(int row, int col, const QString& text);

 private:
  struct Shown {
    int dataCol = 0;   // 1-based grid column, 0 for a computed column of its own
    int computed = 0;  // 1-based index into the object's computed texts
  };
  void rowChanged(int row);
  void rebuildColumnsNoReset();
  const Column* shownColumn(int section) const;  // the data column; null for a computed one

  Grid& grid_;
  QList<Shown> shown_;
  QFont font_;
  QList<QFont> headerFonts_;
  bool typing_ = false;
};

}  // namespace rt
