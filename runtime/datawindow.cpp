#include "runtime/datawindow.h"

#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/grid_db.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "runtime/item_text.h"
#include "runtime/transaction.h"
#include "runtime/units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <qdrawutil.h>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>

namespace rt {

// Cells draw the part of their text they show, fitted to the cell; editors
// honour the column's length limit.
class LimitDelegate : public ShownTextDelegate {
 public:
  using ShownTextDelegate::ShownTextDelegate;
  void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(opt, index);
    // An issue number too wide for its column keeps its end, the draw
    // number of the day, which tells the rows apart. A longer run of digits
    // (a whole base without separators) is no issue and shows its start.
    if (opt->text.size() >= 8 && opt->text.size() <= kLongestIssue &&
        std::all_of(opt->text.cbegin(), opt->text.cend(), [](QChar c) { return c.isDigit(); }))
      opt->textElideMode = Qt::ElideLeft;
    // A text too wide or too tall for its cell is drawn smaller rather
    // than run into the next column; the style elides what still does not
    // fit.
    const int width = opt->rect.width() > 0 ? textWidth(opt->widget, opt->rect.width()) : INT_MAX;
    cutToCell(opt, width);
    if (opt->rect.width() > 0 && !opt->text.isEmpty())
      opt->font = fittingFont(opt->font, opt->text, width, opt->rect.height());
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                        const QModelIndex& index) const override {
    QWidget* w = ShownTextDelegate::createEditor(parent, opt, index);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      const auto* m = qobject_cast<const GridModel*>(index.model());
      if (m && m->maxLength(index.column()) > 0) le->setMaxLength(m->maxLength(index.column()));
    }
    return w;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    ShownTextDelegate::setEditorData(editor, index);
    if (auto* le = qobject_cast<QLineEdit*>(editor)) le->setProperty(kShownText, le->text());
  }
  // An editor also closes when the focus leaves it, for instance to the
  // notice of a double-click handler: with the text it was given, that is
  // no edit, and must neither run the grid's edit handler nor turn a cell
  // without a value into the empty text.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* le = qobject_cast<QLineEdit*>(editor);
        le && le->property(kShownText).toString() == le->text())
      return;
    ShownTextDelegate::setModelData(editor, model, index);
  }

 private:
  static constexpr const char* kShownText = "rt_shownText";
  static constexpr qsizetype kLongestIssue = 20;
};

// The column captions. A caption with a look of its own (a ground, a flat
// or raised frame) is drawn here, on a plain ground: flat with a thin line
// where its column ends, or inside a raised bevel. The style's gradient would
// change the ground the grid object asks for. Other captions are the style's.
class GridHeader : public QHeaderView {
 public:
  explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As the table's own header would be.
    setSectionsClickable(true);
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int section) const override {
    const auto* m = qobject_cast<const GridModel*>(model());
    const HeaderFrame frame = m ? m->headerFrame(section) : HeaderFrame::Platform;
    if (frame == HeaderFrame::Platform || !rect.isValid()) {
      QHeaderView::paintSection(p, rect, section);
      return;
    }
    const auto role = [&](Qt::ItemDataRole r) { return m->headerData(section, orientation(), r); };
    const QVariant ground = role(Qt::BackgroundRole);
    const QBrush fill = ground.canConvert<QBrush>() ? ground.value<QBrush>() : palette().button();
    p->save();
    if (frame == HeaderFrame::Raised) {
      qDrawWinPanel(p, rect, palette(), false, &fill);
    } else {
      p->fillRect(rect, fill);
      QStyleOptionViewItem opt;
      opt.initFrom(parentWidget());
      p->setPen(QColor::fromRgb(static_cast<QRgb>(
          style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, parentWidget()))));
      p->drawLine(rect.topRight(), rect.bottomRight());
      p->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    const QVariant font = role(Qt::FontRole);
    p->setFont(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    const QVariant pen = role(Qt::ForegroundRole);
    p->setPen(pen.canConvert<QBrush>() ? pen.value<QBrush>().color()
                                       : palette().color(QPalette::WindowText));
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QVariant align = role(Qt::TextAlignmentRole);
    const QRect box = rect.adjusted(margin, 0, -margin, 0);
    // Cut short as the style's captions are, should one not fit at the
    // smallest size.
    const QString text = p->fontMetrics().elidedText(
        visiblePart(p->font(), role(Qt::DisplayRole).toString(), box.width(), textElideMode()),
        textElideMode(), box.width());
    p->setClipRect(rect);
    p->drawText(box, align.isValid() ? int(align.value<Qt::Alignment>()) : int(Qt::AlignCenter),
                text);
    p->restore();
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
    // Folded into one line, the texts that share a column are drawn as one,
    // in the order of their lines, in the colour of the first.
    struct Drawn {
      QRect box;
      QString text;
      QColor color;
      int line;
    };
    QList<Drawn> drawn;
    for (const GridObject::Summary& s : obj->summaries) {
      const QRect r = dw_->summaryBox(s.name);
      if (r.isNull()) continue;
      const QString text = s.value ? s.value(dw_->grid_) : QString();
      const QColor color = s.color ? *s.color : palette().color(QPalette::WindowText);
      auto same =
          std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.box == r; });
      if (same == drawn.end()) {
        drawn.append({r, text, color, s.line});
      } else if (s.line < same->line) {
        same->text = text + u' ' + same->text;
        same->color = color;
        same->line = s.line;
      } else {
        same->text += u' ' + text;
      }
    }
    for (const Drawn& d : drawn) {
      const FittedText t = fitText(dw_->footerFont(), d.text, d.box.width(), d.box.height());
      p.setFont(t.font);
      p.setPen(d.color);
      p.drawText(d.box, Qt::AlignCenter, t.text);
    }
  }

 private:
  DataWindow* dw_;
};

DataWindow::DataWindow(QWidget* parent) : QTableView(parent) {
  footer_ = new Footer(this);
  footer_->hide();
  setHorizontalHeader(new GridHeader(this));
  model_ = new GridModel(grid_, this);
  setModel(model_);
  setItemDelegate(new LimitDelegate(this));

  // Selection colours would hide the colour rules: the current row is
  // shown by the rules, not by selection.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  verticalHeader()->hide();
  // Rows scroll whole, as the grids always have: the top row is never
  // shown in part, whatever row a handler scrolls to.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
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
  // Placed columns convert by their edges, counted from the first one's
  // place, where the row starts: a row of them is as many pixels wide as its
  // extent in units gives, whatever the rounding of each column.
  int origin = -1;
  for (int s = 0; s < model_->columnCount() && origin < 0; ++s) origin = model_->xUnits(s);
  rowWidths_.clear();
  cellWidths_.clear();
  for (int s = 0; s < model_->columnCount(); ++s) {
    const int w = model_->widthUnits(s);
    const int x = model_->xUnits(s) - origin;
    rowWidths_ << (w <= 0                  ? -1
                   : origin >= 0 && x >= 0 ? unitsToPxX(x + w) - unitsToPxX(x)
                                           : unitsToPxX(w));
    cellWidths_ << std::min(rowWidths_.last(), unitsToPxX(model_->cellWidthUnits(s)));
  }
  headerFont_ = hf;
  fitColumnsToView(true);
  footerLineH_ = 0;
  const int rh = obj->rowHeight > 0 ? unitsToPxY(obj->rowHeight) : fontMetrics().height() + 4;
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rh);
  verticalHeader()->setMinimumSectionSize(1);
  rowHeight_ = rh;
  headerBandPx_ = obj->headerHeight > 0 ? unitsToPxY(obj->headerHeight) : 0;
  updateGeometries();
  fitBands();
}

void DataWindow::fitColumnsToView(bool always) {
  if (fittingColumns_ || rowWidths_.size() != model_->columnCount()) return;
  QScopedValueRollback<bool> guard(fittingColumns_, true);
  QList<int> widths = rowWidths_;
  // A row laid out to fit its control, with no scroll bar to reach past the
  // view, would lose its last column under the vertical scroll bar: the room
  // between the columns gives way first, the cells keep their width.
  int total = 0, rooms = 0;
  for (int s = 0; s < widths.size(); ++s) {
    if (widths[s] < 0) continue;
    total += widths[s];
    rooms += widths[s] - cellWidths_[s];
  }
  const int view = viewport()->width();
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && rooms > 0 && total > view &&
      total <= width() - 2 * frameWidth()) {
    const int take = std::min(total - view, rooms);
    int taken = 0;
    for (int s = 0; s < widths.size(); ++s) {
      if (widths[s] < 0) continue;
      const int cut = (widths[s] - cellWidths_[s]) * take / rooms;
      widths[s] -= cut;
      taken += cut;
    }
    // What the shares leave over comes off the rooms a pixel at a time, from
    // the right. The rooms left are never fewer than the pixels still to
    // take, so the passes end.
    while (taken < take) {
      for (int s = int(widths.size()) - 1; s >= 0 && taken < take; --s) {
        if (widths[s] > cellWidths_[s]) {
          --widths[s];
          ++taken;
        }
      }
    }
  }
  bool changed = false;
  for (int s = 0; s < widths.size(); ++s)
    if (widths[s] >= 0 && columnWidth(s) != widths[s]) {
      setColumnWidth(s, widths[s]);
      changed = true;
    }
  if (!changed && !always) return;
  const int pad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  QList<QFont> headerFonts;
  for (int s = 0; s < widths.size(); ++s) {
    // A header wider than its column at the header size steps down rather
    // than run into its neighbours.
    QFont sf = headerFont_;
    const int c = model_->gridColumn(s);
    if (c > 0) sf.setBold(grid_.columns()[c - 1].headerBold);
    headerFonts << fittingFont(sf, model_->headerData(s, Qt::Horizontal).toString(),
                               columnWidth(s) - pad);
  }
  model_->setHeaderFonts(headerFonts);
  headerFonts_ = headerFonts;
  // A low grid draws its captions smaller than these.
  if (!always) fitBands();
}

bool DataWindow::viewportEvent(QEvent* e) {
  // The vertical scroll bar coming or going changes the view's width.
  if (e->type() == QEvent::Resize) fitColumnsToView(false);
  return QTableView::viewportEvent(e);
}

void DataWindow::setVScrollBar(bool on) {
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DataWindow::setHScrollBar(bool on) {
  setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  updateGeometries();
}

namespace {
int footerLines(const GridObject* obj) {
  if (!obj || obj->summaries.isEmpty()) return 0;
  int lines = 1;
  for (const auto& s : obj->summaries) lines = std::max(lines, s.line);
  return lines;
}
}  // namespace

int DataWindow::footerHeight() const {
  return (footerFolded_ ? std::min(1, footerLines(grid_.object())) : footerLines(grid_.object())) *
         footerLineHeight();
}

QFont DataWindow::footerFont() const { return footerLineH_ > 0 ? footerFont_ : font(); }

int DataWindow::footerLineHeight() const {
  return footerLineH_ > 0 ? footerLineH_ : fontMetrics().height() + 2;
}

QRect DataWindow::summaryBox(const QString& name) const {
  const GridObject* obj = grid_.object();
  const int k = obj ? obj->summaryIndex(name) : 0;
  if (k == 0) return {};
  const GridObject::Summary& s = obj->summaries[k - 1];
  int section = 0;
  if (!s.under.isEmpty()) {
    const int c = grid_.columnIndex(s.under);
    section = c ? model_->sectionOfGridColumn(c) : -1;
  }
  if (section < 0 || section >= model_->columnCount() || isColumnHidden(section)) return {};
  const QHeaderView* hh = horizontalHeader();
  const int lineH = footerLineHeight();
  // A pixel each side keeps the totals of neighbouring columns apart.
  const int line = footerFolded_ ? 0 : std::max(1, s.line) - 1;
  return QRect(hh->sectionViewportPosition(section) + 1, line * lineH,
               std::max(0, hh->sectionSize(section) - 2), lineH);
}

FittedText DataWindow::fitSummary(const QString& name, const QString& text) const {
  const QRect box = summaryBox(name);
  return fitText(footerFont(), text, box.width(), box.height());
}

FittedText DataWindow::fitCell(int section, const QString& text) const {
  const int grid = showGrid() ? 1 : 0;
  const QFont f = [&] {
    const QVariant v = model_->data(model_->index(0, section), Qt::FontRole);
    return v.isValid() ? v.value<QFont>() : font();
  }();
  // Rows are all of the one fixed height.
  return fitText(f, text, ShownTextDelegate::textWidth(this, columnWidth(section) - grid),
                 verticalHeader()->defaultSectionSize() - grid);
}

// A grid too low for its header and its summary strip at their own sizes
// (a small titled grid) draws both smaller, down to the smallest text size,
// rather than cut the strip's last line; the rows scroll in what is left.
void DataWindow::fitBands() {
  int lines = footerLines(grid_.object());
  QHeaderView* hh = horizontalHeader();
  const int avail = height() - 2 * frameWidth() -
                    (horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0);
  if (fittingBands_ || headerFonts_.isEmpty() || avail <= 0) return;
  ++fittingBands_;
  footerFolded_ = false;
  hh->setMinimumHeight(headerBandPx_);
  int natural = font().pixelSize();
  for (const QFont& f : headerFonts_) natural = std::max(natural, f.pixelSize());
  QList<QFont> header;
  QFont footer;
  int lineH = 0;
  for (int cap = natural;; --cap) {
    header = headerFonts_;
    for (QFont& f : header)
      if (f.pixelSize() > cap) f.setPixelSize(cap);
    footer = font();
    if (footer.pixelSize() > cap) footer.setPixelSize(cap);
    lineH = QFontMetrics(footer).height() + 2;
    model_->setHeaderFonts(header);
    hh->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
    const int headerH = headerBandHeight();
    // The object's own band height gives way before any text gets smaller.
    if (headerH + lines * lineH > avail && hh->minimumHeight() > 0) {
      hh->setMinimumHeight(0);
      ++cap;
      continue;
    }
    if (headerH + lines * lineH <= avail || cap <= kMinTextPx) {
      // Still too low at the smallest size: the strip's lines lose their
      // leading, not their strokes.
      if (headerH + lines * lineH > avail) {
        const QFontMetrics fm(footer);
        lineH = fm.ascent() + fm.descent();
      }
      bandsFit_ = headerH + lines * lineH <= avail;
      // Still too low: the strip's lines are drawn as one, each column's
      // texts side by side, rather than the last line lost.
      if (!bandsFit_ && lines > 1 && headerH + lineH <= avail) {
        footerFolded_ = true;
        lines = 1;
        bandsFit_ = true;
      }
      break;
    }
  }
  footerFont_ = footer;
  footerLineH_ = lineH;
  // Room for less than a row: a row that still shows its text whole is
  // drawn that low; a sliver too low for any text goes to the header, so
  // that no row is cut.
  const int headerH = headerBandHeight();
  const int rest = avail - headerH - lines * lineH;
  const QFontMetrics smallest([&] {
    QFont f = font();
    f.setPixelSize(std::min(f.pixelSize(), kMinTextPx));
    return f;
  }());
  const int lowestRow = smallest.ascent() + smallest.descent() + (showGrid() ? 1 : 0);
  int rowH = rowHeight_;
  headerExtra_ = 0;
  if (rest >= lowestRow && rest < rowHeight_)
    rowH = rest;
  else if (rest > 0 && rest < lowestRow && !hh->isHidden())
    headerExtra_ = rest;
  if (rowH > 0 && verticalHeader()->defaultSectionSize() != rowH)
    verticalHeader()->setDefaultSectionSize(rowH);
  updateGeometries();
  --fittingBands_;
}

int DataWindow::headerBandHeight() const {
  const QHeaderView* hh = horizontalHeader();
  return hh->isHidden() ? 0 : std::max(hh->minimumHeight(), hh->sizeHint().height());
}

void DataWindow::updateGeometries() {
  // The table sets the viewport margins for its headers; the footer strip
  // adds its height at the bottom. Setting them again re-enters here while
  // the table's own pass is still blocked, so this settles at once.
  QTableView::updateGeometries();
  // A grid laid out without a horizontal scroll bar keeps its left edge:
  // with no bar to slide it back, a click, a key or a sideways wheel that
  // brought a cell past the right edge into view would leave the first
  // columns out of reach. Without a range no scroll can move it.
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setRange(0, 0);
  const QMargins m = viewportMargins();
  const int h = footerHeight();
  QHeaderView* hh = horizontalHeader();
  // The header as the table makes it, and the sliver fitBands() gives it.
  const int top = hh->isHidden() ? m.top() : headerBandHeight() + headerExtra_;
  if (m.bottom() != h || m.top() != top) setViewportMargins(m.left(), top, m.right(), h);
  if (!hh->isHidden() && hh->height() != top) {
    const QRect vg = viewport()->geometry();
    hh->setGeometry(vg.left(), vg.top() - top, vg.width(), top);
  }
  alignTopRow();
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
  fitBands();
  layoutFooter();
}

void DataWindow::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) alignTopRow();
  if (dx != 0) footer_->update();  // summaries follow their columns sideways
}

void DataWindow::alignTopRow() {
  // Scrolled to its end, the table lays the last row against the bottom
  // and shows the top one in part; the rows start whole at the top instead,
  // any room left over staying empty below the last one.
  QHeaderView* vh = verticalHeader();
  const int top = verticalScrollBar()->value();  // a row number: rows scroll whole
  if (top < 0 || top >= vh->count()) return;
  const int start = vh->sectionPosition(vh->logicalIndex(top));
  if (vh->offset() == start) return;
  vh->setOffset(start);
  viewport()->update();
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
