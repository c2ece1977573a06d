#include "runtime/datawindow.h"

#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/grid_db.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "runtime/transaction.h"
#include "runtime/units.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace rt {

// Editors honour the column's length limit.
class LimitDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(opt, index);
    // An issue number too wide for its column keeps its end, the draw
    // number of the day, which tells the rows apart.
    if (opt->text.size() >= 8 &&
        std::all_of(opt->text.cbegin(), opt->text.cend(), [](QChar c) { return c.isDigit(); }))
      opt->textElideMode = Qt::ElideLeft;
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                        const QModelIndex& index) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, opt, index);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      const auto* m = qobject_cast<const GridModel*>(index.model());
      if (m && m->maxLength(index.column()) > 0) le->setMaxLength(m->maxLength(index.column()));
    }
    return w;
  }
};

// The strip under the rows that shows the object's summary texts, each under
// its column.
class DataWindow::Footer : public QWidget {
 public:
  explicit Footer(DataWindow* dw) : QWidget(dw), dw_(dw) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    const GridObject* obj = dw_->grid_.object();
    if (!obj) return;
    QPainter p(this);
    p.setFont(dw_->font());
    const int lineH = dw_->fontMetrics().height() + 2;
    QHeaderView* hh = dw_->horizontalHeader();
    for (const GridObject::Summary& s : obj->summaries) {
      int section = 0;
      if (!s.under.isEmpty()) {
        const int c = dw_->grid_.columnIndex(s.under);
        section = c ? dw_->model_->sectionOfGridColumn(c) : -1;
      }
      if (section < 0 || section >= dw_->model_->columnCount()) continue;
      const QRect r(hh->sectionViewportPosition(section), (std::max(1, s.line) - 1) * lineH,
                    hh->sectionSize(section), lineH);
      p.setPen(s.color ? *s.color : palette().color(QPalette::WindowText));
      p.drawText(r, Qt::AlignCenter, s.value ? s.value(dw_->grid_) : QString());
    }
  }

 private:
  DataWindow* dw_;
};

DataWindow::DataWindow(QWidget* parent) : QTableView(parent) {
  footer_ = new Footer(this);
  footer_->hide();
  model_ = new GridModel(grid_, this);
  setModel(model_);
  setItemDelegate(new LimitDelegate(this));

  // Selection colours would hide the colour rules: the current row is
  // shown by the rules, not by selection.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  verticalHeader()->hide();
  horizontalHeader()->setHighlightSections(false);
  setWordWrap(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  setPalette(pal);

  connect(&grid_, &Grid::currentRowChanged, this, &DataWindow::syncCurrentFromGrid);
  connect(&grid_, &Grid::scrollRequested, this, &DataWindow::scrollFromGrid);
  const auto dirty = [this] { refreshFooter(); };
  connect(&grid_, &Grid::modelReset, this, dirty);
  connect(&grid_, &Grid::modelReset, this, &DataWindow::updateTabKey);  // new columns
  updateTabKey();
  connect(&grid_, &Grid::rowsInserted, this, dirty);
  connect(&grid_, &Grid::rowsRemoved, this, dirty);
  connect(&grid_, &Grid::cellChanged, this, dirty);
  connect(model_, &GridModel::edited, this, [this](int row, int col, const QString& text) {
    emit itemChanged(row, grid_.columnName(col), text);
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    const int r = QTableView::rowAt(0);
    grid_.setFirstVisibleRow(r < 0 ? (grid_.rowCount() ? 1 : 0) : r + 1);
  });
}

DataWindow::~DataWindow() {
  // The model watches the grid; drop it before the grid goes.
  setModel(nullptr);
  delete model_;
  model_ = nullptr;
}

void DataWindow::setDataObject(const GridObject& obj) {
  grid_.setObject(obj);
  sqlSelect_ = obj.select;
  model_->rebuildColumns();
  applyObjectLook();
}

void DataWindow::applyObjectLook() {
  const GridObject* obj = grid_.object();
  if (!obj) return;
  QFont f = uiFont(obj->fontPointSize);
  setFont(f);
  model_->setCellFont(f);
  QFont hf = f;
  if (obj->headerPointSize > 0) hf.setPixelSize(pointsToPixels(obj->headerPointSize));
  horizontalHeader()->setFont(hf);

  // Columns are as wide as the object says, however narrow: the header's
  // own minimum would widen the one-character result columns.
  horizontalHeader()->setMinimumSectionSize(1);
  const int pad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  QList<QFont> headerFonts;
  for (int s = 0; s < model_->columnCount(); ++s) {
    const int w = model_->widthUnits(s);
    if (w > 0) setColumnWidth(s, unitsToPxX(w));
    // A header wider than its column at the header size steps down
    // (to 9 px at the least) rather than run into its neighbours.
    QFont sf = hf;
    const QString text = model_->headerData(s, Qt::Horizontal).toString();
    const int width = columnWidth(s);
    while (sf.pixelSize() > 9 && QFontMetrics(sf).horizontalAdvance(text) + pad > width)
      sf.setPixelSize(sf.pixelSize() - 1);
    headerFonts << sf;
  }
  model_->setHeaderFonts(headerFonts);
  const int rh = obj->rowHeight > 0 ? unitsToPxY(obj->rowHeight) : fontMetrics().height() + 4;
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rh);
  verticalHeader()->setMinimumSectionSize(1);
  updateGeometries();
}

void DataWindow::setVScrollBar(bool on) {
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DataWindow::setHScrollBar(bool on) {
  setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int DataWindow::footerHeight() const {
  const GridObject* obj = grid_.object();
  if (!obj || obj->summaries.isEmpty()) return 0;
  int lines = 1;
  for (const auto& s : obj->summaries) lines = std::max(lines, s.line);
  return lines * (fontMetrics().height() + 2);
}

void DataWindow::updateGeometries() {
  // The table sets the viewport margins for its headers; the footer strip
  // adds its height at the bottom. Setting them again re-enters here while
  // the table's own pass is still blocked, so this settles at once.
  QTableView::updateGeometries();
  const QMargins m = viewportMargins();
  const int h = footerHeight();
  if (m.bottom() != h) setViewportMargins(m.left(), m.top(), m.right(), h);
  layoutFooter();
}

void DataWindow::layoutFooter() {
  const int h = footerHeight();
  if (h == 0) {
    footer_->hide();
    return;
  }
  const QRect vp = viewport()->geometry();
  footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), h);
  footer_->show();
  footer_->update();
}

void DataWindow::refreshFooter() {
  if (footer_->isVisible()) footer_->update();
}

QString DataWindow::summaryText(const QString& name) const { return rt::summaryText(grid_, name); }

void DataWindow::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  layoutFooter();
}

void DataWindow::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dx != 0) footer_->update();  // summaries follow their columns sideways
}

// ---------------------------------------------------------------- current row

void DataWindow::syncCurrentFromGrid(int row) {
  // The grid moved its current row by code: follow it without telling the
  // program's handlers, and repaint the rows whose colours depend on it.
  viewport()->update();
  if (fromView_) return;
  ++syncing_;
  const QModelIndex cur = currentIndex();
  const int col = cur.isValid() ? cur.column() : 0;
  if (row >= 1 && model_->columnCount() > 0)
    selectionModel()->setCurrentIndex(model_->index(row - 1, col), QItemSelectionModel::NoUpdate);
  else
    selectionModel()->clearCurrentIndex();
  --syncing_;
}

void DataWindow::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_) return;
  const int row = current.isValid() ? current.row() + 1 : 0;
  if (row == 0 || row == grid_.currentRow()) return;
  ++fromView_;  // the view is already there; only the grid has to follow
  grid_.setCurrentRow(row);
  --fromView_;
  viewport()->update();
  emit rowFocusChanged(row);
}

// Qt gives a view without a current index one of its own when it gets the
// focus; that is no row the user chose, and the grid keeps its own.
void DataWindow::focusInEvent(QFocusEvent* e) {
  ++syncing_;
  QTableView::focusInEvent(e);
  --syncing_;
  const QModelIndex cur = currentIndex();
  if ((cur.isValid() ? cur.row() + 1 : 0) != grid_.currentRow())
    syncCurrentFromGrid(grid_.currentRow());
}

void DataWindow::scrollFromGrid(int row) {
  if (row < 1 || model_->columnCount() == 0) return;
  scrollTo(model_->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

// ---------------------------------------------------------------- mouse

int DataWindow::gridRowAt(const QPoint& pos) const {
  const int r = QTableView::rowAt(pos.y());
  return r < 0 ? 0 : r + 1;
}

int DataWindow::gridColumnAt(const QPoint& pos) const {
  const int s = QTableView::columnAt(pos.x());
  return s < 0 ? 0 : model_->gridColumn(s);
}

void DataWindow::hit(const QPoint& pos, int& row, int& col, QString& name) {
  row = gridRowAt(pos);
  col = gridColumnAt(pos);
  name = grid_.columnName(col);
  clickedColumn_ = col;
}

void DataWindow::mousePressEvent(QMouseEvent* e) {
  int row = 0, col = 0;
  QString name;
  hit(e->position().toPoint(), row, col, name);
  if (e->button() == Qt::LeftButton) emit clicked(row, name);
  QTableView::mousePressEvent(e);
}

void DataWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  int row = 0, col = 0;
  QString name;
  hit(e->position().toPoint(), row, col, name);
  QTableView::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) emit doubleClicked(row, name);
}

// ---------------------------------------------------------------- database

// A failed retrieve or update is reported to the user by the control itself,
// as windows that have no handling of their own rely on.
void DataWindow::reportDbError(const QString& what) {
  QString text = what;
  if (trans_) {
    text += QStringLiteral("\nSQLDBCode: %1").arg(trans_->SQLDBCode);
    if (!trans_->SQLErrText.isEmpty()) text += QLatin1Char('\n') + trans_->SQLErrText;
  } else {
    text += QStringLiteral("\n未设置事务对象");
  }
  messageBox(QStringLiteral("数据库错误"), text, Icon::StopSign);
}

int DataWindow::retrieve(const QVariantList& args) {
  const int rc = trans_ ? retrieveGrid(grid_, *trans_, sqlSelect_, args) : -1;
  if (rc < 0) reportDbError(QStringLiteral("读取数据失败。"));
  return rc;
}

void DataWindow::setTyping(bool on) {
  model_->setTyping(on);
  updateTabKey();
}

// Tab walks the cells of a grid that takes typing; any other grid is one
// stop of its window, and Tab goes on to the next control.
void DataWindow::updateTabKey() {
  bool typed = model_->typing();
  for (const Column& c : grid_.columns()) typed = typed || c.editable;
  setTabKeyNavigation(typed);
}

int DataWindow::update() {
  const GridObject* obj = grid_.object();
  int rc = -1;
  if (trans_ && obj && !obj->updateTable.isEmpty())
    rc = updateGrid(grid_, *trans_, obj->updateTable, obj->keyColumns);
  if (rc < 0) reportDbError(QStringLiteral("保存数据失败。"));
  return rc;
}

}  // namespace rt
