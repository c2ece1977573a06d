#pragma once
// The grid engine: named text columns over rows of nullable text cells, with
// row statuses, a delete buffer, a filter buffer, sorting, searching, import
// of tab-separated text and export as text or workbook. Data only (Qt Core,
// and the colour a column's caption is drawn on); views follow it through the
// signals below.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

namespace rt {

struct GridObject;

// A cell holds a text or no value at all; the empty text is a value.
using Cell = std::optional<QString>;

enum class ColType { Text, Number };

// How a column's caption is framed: as the platform draws headers, flat on
// its ground, or raised in three dimensions on it.
enum class HeaderFrame { Platform, Flat, Raised };

struct Column {
  QString name;
  ColType type = ColType::Text;
  QString header;
  int width = 0;  // layout units
  // Where the object places the column, in layout units from the grid's
  // left edge; -1 when it gives no place. A placed column reaches to the
  // place of the next column shown (grid_model.h), its width being that of
  // its cells.
  int x = -1;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  bool editable = false;
  int maxLength = 0;    // 0 = no limit
  bool visible = true;  // hidden columns hold data but are not shown
  bool bold = false;    // the cells; the caption has its own weight below
  // The caption. A ground or a frame of the grid's own has the grid draw the
  // caption itself: on that ground (the button face when none is given),
  // flat unless raised. Without either the platform draws it.
  std::optional<QColor> headerGround = std::nullopt;
  HeaderFrame headerFrame = HeaderFrame::Platform;
  bool headerBold = false;
  Qt::Alignment headerAlign = Qt::AlignCenter;
};

enum class RowStatus { NotModified, DataModified, New, NewModified };

class Grid : public QObject {
  Q_OBJECT
 public:
  using RowPredicate = std::function<bool(const Grid&, int row)>;

  explicit Grid(QList<Column> cols = {}, QObject* parent = nullptr);
  ~Grid() override;

  // Columns. Column numbers are 1-based; 0 means "none".
  void setColumns(QList<Column> cols);  // drops all rows and buffers
  const QList<Column>& columns() const { return cols_; }
  int columnCount() const { return int(cols_.size()); }
  int columnIndex(QStringView name) const;  // case-insensitive; 0 = none
  int columnIndex(const char* name) const { return columnIndex(QString::fromUtf8(name)); }
  QString columnName(int col) const;  // "" when out of range

  // The grid object this grid was built from (columns, sort, rules).
  void setObject(const GridObject& obj);
  const GridObject* object() const { return object_; }

  // Rows (primary buffer).
  int rowCount() const { return int(rows_.size()); }
  int insertRow(int before);  // 0 appends; returns the new row, -1 on error
  int deleteRow(int row);     // 0 = the current row; 1 ok, -1 bad row
  int reset();                // every buffer emptied; 1

  // Cells.
  Cell item(int row, int col) const;
  Cell item(int row, QStringView col) const;
  QString text(int row, int col) const;  // null -> ""
  QString text(int row, QStringView col) const;
  int setItem(int row, int col, Cell v);  // 1 ok, -1 bad row/col
  int setItem(int row, QStringView col, Cell v);
  // Column names written as plain literals in the program.
  Cell item(int row, const char* col) const { return item(row, columnIndex(col)); }
  QString text(int row, const char* col) const { return text(row, columnIndex(col)); }
  int setItem(int row, const char* col, Cell v) {
    return setItem(row, columnIndex(col), std::move(v));
  }

  // Whole-column access.
  QStringList column(QStringView col) const;
  int column(int col, QStringList& out) const;
  int setColumn(QStringView col, const QStringList& values);  // 1 ok, -1 bad column
  QStringList column(const char* col) const { return column(QString::fromUtf8(col)); }
  int setColumn(const char* col, const QStringList& values) {
    return setColumn(QString::fromUtf8(col), values);
  }

  // Reads one column without copying its cells: f(const Cell&) for rows
  // 1..n in order (a cell a short row lacks reads as no value). Nothing
  // for a bad column.
  template <class F>
  void forEachInColumn(int col, F&& f) const {
    static const Cell none;
    if (!validCol(col)) return;
    for (const Row& r : rows_) f(size_t(col) <= r.cells.size() ? r.cells[size_t(col - 1)] : none);
  }

  // The cells of one row as they stand; a cell a short row lacks reads as
  // no value.
  class RowCells {
   public:
    explicit RowCells(const std::vector<Cell>& cells) : cells_(cells) {}
    const Cell& operator()(int col) const {
      static const Cell none;
      return col >= 1 && size_t(col) <= cells_.size() ? cells_[size_t(col - 1)] : none;
    }

   private:
    const std::vector<Cell>& cells_;
  };
  // Reads the rows in order without copying them: f(row, RowCells) for
  // rows 1..n. A row's cells lie together, so several columns are read
  // in one pass.
  template <class F>
  void forEachRow(F&& f) const {
    int r = 0;
    for (const Row& row : rows_) f(++r, RowCells(row.cells));
  }

  // Loading without status tracking (rows arrive NotModified), used by
  // database retrieval: appends a row of cells (short rows padded with null).
  int appendRetrievedRow(std::vector<Cell> cells);

  // Status tracking.
  RowStatus rowStatus(int row) const;
  void setRowStatus(int row, RowStatus s);
  int deletedCount() const { return int(deleted_.size()); }
  Cell deletedItem(int row, int col) const;
  RowStatus deletedStatus(int row) const;
  // The value a cell had when it was retrieved (or last saved); for
  // updates by the original key. Falls back to the current value.
  Cell originalItem(int row, int col) const;
  Cell deletedOriginalItem(int row, int col) const;
  void resetUpdate();

  // Sorting. Spec: "col A, col2 D" or "#2 A"; A ascending, D descending.
  int setSort(const QString& sortText);  // 1 ok, -1 bad sort text
  QString sortSpec() const { return sortSpec_; }
  int sort();  // 1 ok, -1 when the sort text names an unknown column

  // Filtering: rows not kept move to the filter buffer.
  int setFilter(RowPredicate keep);
  int filter();  // 1 ok
  int filteredCount() const { return int(filtered_.size()); }

  // First row in [start, end] (backwards when start > end) matching; 0 none, -1 bad args.
  int find(const RowPredicate& pred, int start, int end) const;

  // Current row and scroll position.
  int currentRow() const { return current_; }
  int setCurrentRow(int row);  // 1 ok, -1 bad row
  int scrollToRow(int row);    // 1 ok, -1 bad row (row > rowCount goes to the last)
  int firstVisibleRow() const { return firstVisible_; }
  void setFirstVisibleRow(int row);  // views report their scroll position; no signal

  // Import of tab-separated text (one row a line, LF or CR LF); rows
  // appended, all of them or none. Returns rows added, or
  //   -1 no rows / bad start line,
  //   -4 a number column holds a value that is no number (nothing added).
  // Files are read and decoded by their callers (rt::readFile, decodeText),
  // which tell an unreadable or undecodable file apart.
  [[nodiscard]] int importString(const QString& text, int startLine = 1);

  // Export, UTF-8 with CR LF. 1 when written, -1 when not (the file at
  // path is then as it was before).
  QString toText(bool headings = false) const;
  [[nodiscard]] int saveAsText(const QString& path, bool headings = false) const;
  [[nodiscard]] int saveAsXlsx(const QString& path, bool headings = false) const;

  // Coalesces every change inside its scope into one model reset.
  class BulkUpdate {
   public:
    explicit BulkUpdate(Grid& g);
    ~BulkUpdate();
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

   private:
    Grid& g_;
  };
  bool inBulk() const { return bulkDepth_ > 0; }

 signals:
  void modelAboutToReset();
  void modelReset();
  // The "about to" signals come before the rows change, the others after.
  void rowsAboutToBeInserted(int first, int count);
  void rowsInserted(int first, int count);
  void rowsAboutToBeRemoved(int first, int count);
  void rowsRemoved(int first, int count);
  void cellChanged(int row, int col);
  void currentRowChanged(int row);
  void scrollRequested(int row);

 private:
  struct Row {
    std::vector<Cell> cells;
    std::vector<Cell> orig;  // empty = unchanged since retrieve/save
    RowStatus status = RowStatus::New;
  };
  struct SortKey {
    int col;  // 0-based
    bool desc;
  };

  bool validRow(int row) const { return row >= 1 && row <= rowCount(); }
  bool validCol(int col) const { return col >= 1 && col <= columnCount(); }
  Row newRow() const;
  void beginReset();
  void endReset();
  void clampCurrent();
  [[nodiscard]] int importLines(const QString& text, int startLine);

  QList<Column> cols_;
  std::vector<Row> rows_;
  std::vector<Row> deleted_;
  std::vector<Row> filtered_;
  const GridObject* object_ = nullptr;
  QString sortSpec_;
  std::vector<SortKey> sortKeys_;
  bool sortValid_ = true;
  RowPredicate filter_;
  int current_ = 0;
  int firstVisible_ = 0;
  int bulkDepth_ = 0;
  bool bulkDirty_ = false;
  int bulkCurrent_ = 0;
};

}  // namespace rt
