#pragma once
// The grid control: shows its Grid through GridModel, with computed texts,
// colour rules and a footer strip of summary texts. Its own signals fire on
// the user's actions only; code that changes the grid fires none of them.

#include "runtime/grid.h"
#include "runtime/text_fit.h"

#include <QTableView>
#include <QVariantList>

class QPaintEvent;

namespace rt {

struct GridObject;
class GridModel;
class Transaction;

class DataWindow : public QTableView {
  Q_OBJECT
 public:
  explicit DataWindow(QWidget* parent = nullptr);
  ~DataWindow() override;

  Grid& grid() { return grid_; }
  const Grid& grid() const { return grid_; }
  GridModel* gridModel() const { return model_; }

  void setDataObject(const GridObject& obj);
  const GridObject* dataObject() const { return grid_.object(); }

  // Scroll bars as the layout asks for them.
  void setVScrollBar(bool on);
  void setHScrollBar(bool on);

  // The grid column (1-based) hit by the last click or double-click; 0 none.
  int clickedColumn() const { return clickedColumn_; }

  // Footer strip: the text a summary shows now ("" unknown).
  QString summaryText(const QString& name) const;
  int footerHeight() const;
  // The strip's font and line height: those of the cells, made smaller in a
  // grid too low for its header and strip at their own sizes.
  QFont footerFont() const;
  int footerLineHeight() const;
  // Whether the header and the strip fit the grid's height (at the
  // smallest size, if need be).
  bool bandsFit() const { return bandsFit_; }
  // Whether the strip's lines are drawn as one line, for want of height.
  bool footerFolded() const { return footerFolded_; }
  // The box a summary is drawn in (footer coordinates; null when it is not
  // shown), and how `text` is drawn there: the font and the text fitted to
  // the box.
  QRect summaryBox(const QString& name) const;
  FittedText fitSummary(const QString& name, const QString& text) const;
  // How a cell of a shown column draws `text`, fitted to the cell's text box.
  FittedText fitCell(int section, const QString& text) const;

  // Conveniences forwarded to the grid.
  int rowCount() const { return grid_.rowCount(); }
  int currentRow() const { return grid_.currentRow(); }
  int setCurrentRow(int row) { return grid_.setCurrentRow(row); }
  int scrollToRow(int row) { return grid_.scrollToRow(row); }
  int insertRow(int before) { return grid_.insertRow(before); }
  int deleteRow(int row) { return grid_.deleteRow(row); }
  Cell item(int row, QStringView col) const { return grid_.item(row, col); }
  QString text(int row, QStringView col) const { return grid_.text(row, col); }
  int setItem(int row, QStringView col, Cell v) { return grid_.setItem(row, col, std::move(v)); }
  int setItem(int row, int col, Cell v) { return grid_.setItem(row, col, std::move(v)); }
  Cell item(int row, const char* col) const { return grid_.item(row, col); }
  QString text(int row, const char* col) const { return grid_.text(row, col); }
  int setItem(int row, const char* col, Cell v) { return grid_.setItem(row, col, std::move(v)); }

  // Database binding.
  void setTransaction(Transaction* t) { trans_ = t; }
  Transaction* transaction() const { return trans_; }
  void setSqlSelect(const QString& sql) { sqlSelect_ = sql; }
  QString sqlSelect() const { return sqlSelect_; }
  // On failure both show the database error to the user, then return -1.
  [[nodiscard]] int retrieve(const QVariantList& args = {});  // rows retrieved, -1 error
  [[nodiscard]] int update();                                 // 1 ok, -1 error; never commits
  // Lets the user type into every data column (the grid object's own
  // settings decide otherwise).
  void setTyping(bool on);

  // Row number of the view row at a point of the viewport (0 none), and
  // the grid column there (0 none).
  int gridRowAt(const QPoint& viewportPos) const;
  int gridColumnAt(const QPoint& viewportPos) const;

 signals:
  void clicked(int row, QString column);
  void doubleClicked(int row, QString column);
  void rowFocusChanged(int row);
  // An edit being accepted, before the grid stores the text.
  void itemChanged(int row, QString column, QString text);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  bool viewportEvent(QEvent* e) override;

 private:
  class Footer;
  friend class Footer;

  void applyObjectLook();
  // Sets the columns' widths for the view's width now and fits the captions
  // to them: always, or only when a width changed.
  void fitColumnsToView(bool always);
  void updateTabKey();
  void syncCurrentFromGrid(int row);
  void scrollFromGrid(int row);
  void layoutFooter();
  void alignTopRow();
  // The header's height as the table lays it out: the object's band, or
  // the captions' own height where that is more (0 when hidden).
  int headerBandHeight() const;
  void fitBands();
  void refreshFooter();
  void hit(const QPoint& pos, int& row, int& col, QString& name);
  void reportDbError(const QString& what);

  Grid grid_;
  GridModel* model_ = nullptr;
  Footer* footer_ = nullptr;
  Transaction* trans_ = nullptr;
  QString sqlSelect_;
  int clickedColumn_ = 0;
  int syncing_ = 0;   // >0 while code moves the view's current index
  int fromView_ = 0;  // >0 while the user's move is passed to the grid
  bool footerDirty_ = true;
  // The header fonts as the object asks for them; fitBands() draws the
  // header smaller than these when the grid is too low.
  QList<QFont> headerFonts_;
  QFont headerFont_;       // the object's caption font
  QList<int> rowWidths_;   // per shown column, px, with its room; -1 unset
  QList<int> cellWidths_;  // per shown column, px, its cells alone
  bool fittingColumns_ = false;
  QFont footerFont_;
  int footerLineH_ = 0;  // 0: from the cell font
  int fittingBands_ = 0;
  bool bandsFit_ = true;
  bool footerFolded_ = false;  // the strip's lines drawn as one (see fitBands)
  int rowHeight_ = 0;          // the object's row height; fitBands() may draw rows lower
  int headerBandPx_ = 0;       // the object's header band height; 0: from the font
  int headerExtra_ = 0;        // pixels fitBands() adds to the header's height
};

}  // namespace rt
