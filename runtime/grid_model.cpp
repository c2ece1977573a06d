/*
 * Adapts a Grid, whose rows and columns count from 1, to Qt's table model, which counts from 0.
 * The grid's change signals are passed on as model signals, while shown_ maps each section to a
 * data column, a computed text or both, and lookups, painting and editing go through that map. The
 * map is rebuilt on a grid reset or by rebuildColumns(), so a change of columns or object that
 * comes without a reset needs that call. Edits travel the other way: setData() checks flags(),
 * announces the text and then stores it in the grid.
 */
#include "runtime/grid_model.h"

#include "runtime/grid_object.h"

#include <QBrush>

namespace rt {

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  connect(&grid_, &Grid::modelAboutToReset, this, [this] { beginResetModel(); });
  // The map is renewed before the reset ends, because views ask for the column count and headers
  // again as soon as it does.
  connect(&grid_, &Grid::modelReset, this, [this] {
    rebuildColumnsNoReset();
    endResetModel();
  });
  // The grid gives a 1-based first row and a count, Qt takes a 0-based inclusive range: first 3
  // with count 2 becomes rows 2 to 3.
  connect(&grid_, &Grid::rowsAboutToBeInserted, this,
          [this](int first, int count) { beginInsertRows({}, first - 1, first + count - 2); });
  connect(&grid_, &Grid::rowsInserted, this, [this](int, int) { endInsertRows(); });
  connect(&grid_, &Grid::rowsAboutToBeRemoved, this,
          [this](int first, int count) { beginRemoveRows({}, first - 1, first + count - 2); });
  connect(&grid_, &Grid::rowsRemoved, this, [this](int, int) { endRemoveRows(); });
  // Computed texts and colour rules read the whole row, so a changed cell
  // repaints its row.
  connect(&grid_, &Grid::cellChanged, this, [this](int row, int) { rowChanged(row); });
  rebuildColumnsNoReset();
}

void GridModel::rebuildColumns() {
  beginResetModel();
  rebuildColumnsNoReset();
  endResetModel();
}

// Changes the number of columns without telling the views, so callers wrap it in a model reset;
// the constructor needs none, as no view is attached yet.
void GridModel::rebuildColumnsNoReset() {
  shown_.clear();
  const GridObject* obj = grid_.object();
  const QList<Column>& cols = grid_.columns();
  for (int c = 0; c < cols.size(); ++c) {
    if (!cols[c].visible) continue;
    Shown s;
    s.dataCol = c + 1;
    // The search runs on after a match, so of several texts covering one column the last is used.
    // A text covering a hidden or unknown column appears nowhere, since the loop further down
    // takes only those with empty covers.
    if (obj)
      for (int k = 0; k < obj->computed.size(); ++k)
        if (!obj->computed[k].covers.isEmpty() &&
            obj->computed[k].covers.compare(cols[c].name, Qt::CaseInsensitive) == 0)
          s.computed = k + 1;
    shown_.push_back(s);
  }
  if (obj)
    for (int k = 0; k < obj->computed.size(); ++k)
      if (obj->computed[k].covers.isEmpty()) shown_.push_back(Shown{0, k + 1});
}

void GridModel::rowChanged(int row) {
  // Without columns the right-hand index would get column -1 and be invalid.
  if (row < 1 || shown_.isEmpty()) return;
  emit dataChanged(index(row - 1, 0), index(row - 1, int(shown_.size()) - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(shown_.size());
}

int GridModel::gridColumn(int section) const {
  if (section < 0 || section >= shown_.size()) return 0;
  return shown_[section].dataCol;
}

int GridModel::ruleColumn(int section) const {
  if (section < 0 || section >= shown_.size()) return 0;
  const Shown& s = shown_[section];
  // Hidden columns and texts laid over a column count too: with 5 grid columns, the object's
  // second computed text is number 7 even if the first one covers a column.
  return s.dataCol != 0 ? s.dataCol : grid_.columnCount() + s.computed;
}

int GridModel::sectionOfGridColumn(int col) const {
  for (int i = 0; i < shown_.size(); ++i)
    if (shown_[i].dataCol == col) return i;
  return -1;
}

int GridModel::xUnits(int section) const {
  // Being -1 past the end lets widthUnits() ask for the section after the last one.
  if (section < 0 || section >= shown_.size()) return -1;
  const Shown& s = shown_[section];
  if (s.dataCol != 0) return grid_.columns()[s.dataCol - 1].x;
  return grid_.object()->computed[s.computed - 1].x;
}

int GridModel::cellWidthUnits(int section) const {
  if (section < 0 || section >= shown_.size()) return 0;
  const Shown& s = shown_[section];
  return s.dataCol != 0 ? grid_.columns()[s.dataCol - 1].width
                        : grid_.object()->computed[s.computed - 1].width;
}

int GridModel::widthUnits(int section) const {
  // A column at 10 with cells 80 wide and its neighbour at 110 is 100 wide; with the neighbour at
  // 10 or at -1 it is 80.
  const int x = xUnits(section), next = xUnits(section + 1);
  return x >= 0 && next > x ? next - x : cellWidthUnits(section);
}

const Column* GridModel::shownColumn(int section) const {
  if (section < 0 || section >= shown_.size()) return nullptr;
  const int c = shown_[section].dataCol;
  // The pointer leads into the grid's own column list, so it must not be kept across a change of
  // columns.
  return c > 0 && c <= grid_.columnCount() ? &grid_.columns()[c - 1] : nullptr;
}

HeaderFrame GridModel::headerFrame(int section) const {
  const Column* c = shownColumn(section);
  if (!c) return HeaderFrame::Platform;
  if (c->headerFrame == HeaderFrame::Platform && c->headerGround) return HeaderFrame::Flat;
  return c->headerFrame;
}

int GridModel::maxLength(int section) const {
  const int c = gridColumn(section);
  return c > 0 ? grid_.columns()[c - 1].maxLength : 0;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= shown_.size()) return {};
  const int row = index.row() + 1;
  if (row > grid_.rowCount()) return {};
  const Shown& s = shown_[index.column()];
  const GridObject* obj = grid_.object();
  // Inside a bulk update the shown columns are rebuilt only at its end.
  if (s.dataCol > grid_.columnCount() ||
      (s.computed && (!obj || s.computed > obj->computed.size())))
    return {};
  // A covered column has both pointers set, and the computed text then decides what is displayed
  // and how it is aligned.
  const GridObject::Computed* comp = s.computed ? &obj->computed[s.computed - 1] : nullptr;
  const Column* col = s.dataCol ? &grid_.columns()[s.dataCol - 1] : nullptr;

  switch (role) {
    case Qt::DisplayRole:
      if (comp) return comp->value ? QVariant(comp->value(grid_, row)) : QVariant();
      {
        const Cell c = grid_.item(row, s.dataCol);
        return c ? QVariant(*c) : QVariant();
      }
    // An editor gets the stored text, not the computed one shown over it.
    case Qt::EditRole: return s.dataCol ? QVariant(grid_.text(row, s.dataCol)) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      if (!obj) return {};
      const auto& rule = role == Qt::BackgroundRole ? obj->background : obj->foreground;
      if (!rule) return {};
      const auto colour = rule(grid_, row, ruleColumn(index.column()), row == grid_.currentRow());
      // A rule that returns no colour leaves the cell to the view's own colours.
      return colour ? QVariant(QBrush(*colour)) : QVariant();
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(comp ? comp->align : col->align);
    case Qt::FontRole:
      if (col && col->bold && !comp) {
        // Bold is derived from font_, so setCellFont() has to follow the view's font or bold
        // columns will differ from the rest.
        QFont f = font_;
        f.setBold(true);
        return f;
      }
      return {};
    default: return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  if (section < 0 || section >= shown_.size()) return {};
  const Shown& s = shown_[section];
  if (role == Qt::DisplayRole) {
    if (s.dataCol) return grid_.columns()[s.dataCol - 1].header;
    return grid_.object()->computed[s.computed - 1].header;
  }
  const Column* col = shownColumn(section);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(col ? col->headerAlign : Qt::Alignment(Qt::AlignCenter));
  if (role == Qt::FontRole && section < headerFonts_.size()) return headerFonts_[section];
  if (role == Qt::ForegroundRole && grid_.object() && grid_.object()->headerColor)
    return QBrush(*grid_.object()->headerColor);
  if (role == Qt::BackgroundRole && col && col->headerGround) return QBrush(*col->headerGround);
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const Shown& s = shown_[index.column()];
  // A column under a computed text stays read-only even with typing on, as the user would be
  // editing a value that isn't the one displayed.
  if (s.dataCol && !s.computed && (typing_ || grid_.columns()[s.dataCol - 1].editable))
    f |= Qt::ItemIsEditable;
  return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const int row = index.row() + 1;
  // Row and column are taken before the signal, so a handler that rebuilds the columns can't
  // redirect the edit.
  const int col = shown_[index.column()].dataCol;
  QString text = value.toString();
  const int limit = grid_.columns()[col - 1].maxLength;
  // Cut before the signal, so the handler sees the same text the grid is given.
  if (limit > 0) text.truncate(limit);
  if (row > grid_.rowCount()) return false;
  emit edited(row, col, text);
  // The handler may have emptied the grid meanwhile.
  return grid_.setItem(row, col, text) == 1;
}

}  // namespace rt
