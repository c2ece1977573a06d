/*
 * Builds the column, footer and colour definitions of the filter and verification grids. Each
 * definition is a function-local static filled by a lambda on the first call and then handed out
 * by const reference, so its users share one object. The pattern tables take their columns from
 * patternColumns and their footers from addTotals; the other grids list their own columns.
 * Callbacks address cells by 1-based column number, so the order of the columns is a contract:
 * moving one means changing kGroups, kGroupPlace and the callbacks.
 */
#include "filter/grid_objects.h"

#include <QStringList>

namespace filter {

// Index i stands for the letter 'A' + i and sits in grid column i + 2, as ls_issue takes column 1:
// index 9 is J, column 11.
const char* const kCategoryColumns[14] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5",
                                          "ls_a6", "ls_a7", "ls_a8", "ls_a9", "ls_b1",
                                          "ls_b2", "ls_b3", "ls_b4", "ls_b5"};

namespace {

using rt::ColType;
using rt::Column;
using rt::GridObject;

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

Column col(const char* name, const QString& header, int width,
           Qt::Alignment align = Qt::AlignCenter) {
  Column c;
  c.name = QString::fromLatin1(name);
  c.type = ColType::Text;
  c.header = header;
  c.width = width;
  c.align = align;
  return c;
}

// toInt gives 0 for an empty or non-numeric cell, so a blank counts as zero in the sums and fails
// the "> 0" colour tests.
int num(const rt::Grid& g, int row, int col) { return g.text(row, col).trimmed().toInt(); }

// Letter groups by their place column: the 1-based grid columns of their
// three categories (L belongs to JKL and LMN).
struct LetterGroup {
  const char* place;
  const char* header;
  // Column 13 (L) is in two rows, so the five group sums of a row add up to its fourteen
  // categories plus L once more.
  int cats[3];
};
// Column numbers: ls_issue 1, ls_a1..ls_a9 2..10, ls_b1..ls_b5 11..15.
const LetterGroup kGroups[5] = {{"ls_b8", "ABC", {2, 3, 4}},
                                {"ls_b9", "DEF", {5, 6, 7}},
                                {"ls_c1", "GHI", {8, 9, 10}},
                                {"ls_c2", "JKL", {11, 12, 13}},
                                {"ls_c3", "LMN", {13, 14, 15}}};
// Grid column of each letter-group place: ls_b8 18, ls_b9 19, ls_c1..ls_c3 20..22.
constexpr int kGroupPlace[5] = {18, 19, 20, 21, 22};

int groupSum(const rt::Grid& g, int row, int k) {
  int s = 0;
  for (int c : kGroups[k].cats) s += num(g, row, c);
  return s;
}

// Rows count from 1 to rowCount inclusive, so an empty grid gives 0. Nothing is cached: each call
// walks the whole column.
int columnTotal(const rt::Grid& g, int col) {
  int s = 0;
  for (int r = 1; r <= g.rowCount(); ++r) s += num(g, r, col);
  return s;
}

QList<Column> patternColumns(bool boldGroups) {
  QList<Column> cols;
  cols << col("ls_issue", QStringLiteral("期号"), 352);
  for (int i = 0; i < 14; ++i) cols << col(kCategoryColumns[i], QString(QChar(u'A' + i)), 90);
  cols << col("ls_b6", QString(), 40);
  // Stays in the list although hidden, since it holds number 17: without it the letter groups
  // would move to 17..21 and kGroupPlace would point one column too far.
  Column b7 = col("ls_b7", QString(), 0);
  b7.visible = false;
  cols << b7;
  for (const LetterGroup& lg : kGroups) {
    Column c = col(lg.place, QString::fromLatin1(lg.header), 120);
    c.bold = boldGroups;
    cols << c;
  }
  cols << col("ls_c4", QString(), 200)
       << col("ls_c5", QString(), 120, Qt::AlignLeft | Qt::AlignVCenter)
       // Wide enough for a draw's three numbers back to back ("010203").
       << col("ls_c6", QString(), 300, Qt::AlignLeft | Qt::AlignVCenter);
  // The cells stand 13 units apart from 14 on, as those of the objects laid
  // out cell by cell do (dw_yz111, dw_zjsh); the room between is its
  // column's (grid_model.h), so that a category's total of three digits
  // keeps its size beside those of two.
  int x = 14;
  // ls_issue starts at 14 and is 352 wide, so ls_a1 starts at 14 + 352 + 13 = 379 and ls_a2 at
  // 482. A hidden column adds nothing: ls_b6 starts at 1821 and ls_b8 at 1821 + 40 + 13 = 1874.
  for (Column& c : cols) {
    if (!c.visible) continue;
    c.x = x;
    x += c.width + 13;
  }
  for (Column& c : cols) {
    c.maxLength = c.name == u"ls_issue" ? 10 : 3;
    // The captions stand on the table's own white.
    c.headerGround = QColor(Qt::white);
    c.headerFrame = rt::HeaderFrame::Flat;
  }
  return cols;
}

// The flag chooses the source of the letter-group totals: the category columns when the grid draws
// computed sums over the group places, or the group columns when it shows their stored text. With
// the wrong choice the footer could disagree with the rows above it.
void addTotals(GridObject& o, bool groupTotalFromCategories) {
  o.summaries << GridObject::Summary{QStringLiteral("t_3"),
                                     [](const rt::Grid&) { return QStringLiteral("总统计期"); },
                                     QString(), 1, kBlue};
  o.summaries << GridObject::Summary{
      QStringLiteral("t_4"), [](const rt::Grid& g) { return QString::number(g.rowCount()); },
      QString(), 2, kBlue};
  // Totals of A..N: t_2, then t_5..t_17.
  for (int i = 0; i < 14; ++i) {
    const QString name = i == 0 ? QStringLiteral("t_2") : QStringLiteral("t_%1").arg(i + 4);
    // Captured by value below, because the callback runs after this loop has ended.
    const int c = i + 2;
    o.summaries << GridObject::Summary{
        name, [c](const rt::Grid& g) { return QString::number(columnTotal(g, c)); },
        QString::fromLatin1(kCategoryColumns[i]), 1, kGreen};
  }
  for (int k = 0; k < 5; ++k) {
    std::function<QString(const rt::Grid&)> value;
    if (groupTotalFromCategories)
      value = [k](const rt::Grid& g) {
        int s = 0;
        // L lies in both JKL and LMN, so its column total goes into both t_26 and t_27.
        for (int c : kGroups[k].cats) s += columnTotal(g, c);
        return QString::number(s);
      };
    else
      value = [k](const rt::Grid& g) { return QString::number(columnTotal(g, kGroupPlace[k])); };
    o.summaries << GridObject::Summary{QStringLiteral("t_%1").arg(23 + k), value,
                                       QString::fromLatin1(kGroups[k].place), 1, kGreen};
  }
}

}  // namespace

QString drawSelect() { return draws::dw_datasj7().select; }

// The letter-group places are covered by sums computed from the row's categories. Their colours
// and footer totals come from the same categories, so text stored in ls_b8..ls_c3 affects none of
// them.
const GridObject& dw_tj() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_tj");
    o.columns = patternColumns(false);
    o.fontPointSize = 10;
    o.headerPointSize = 12;
    o.headerHeight = 96;
    o.headerColor = kGreen;
    // The row's group sums are drawn over the letter-group places.
    const char* sumNames[5] = {"t_1", "t_19", "t_20", "t_21", "t_22"};
    for (int k = 0; k < 5; ++k) {
      GridObject::Computed c;
      c.name = QString::fromLatin1(sumNames[k]);
      c.value = [k](const rt::Grid& g, int row) { return QString::number(groupSum(g, row, k)); };
      c.covers = QString::fromLatin1(kGroups[k].place);
      o.computed << c;
    }
    addTotals(o, true);
    // A group place is red when its three categories add up to 0 and cream otherwise, judged by
    // the computed sum and not by the stored text. Columns 1, 16 and 17 fall through to nullopt.
    // The last argument, the current-row flag, is ignored, so this table has no row highlight.
    o.background = [](const rt::Grid& g, int row, int c, bool) -> std::optional<QColor> {
      if (c >= 2 && c <= 15) return num(g, row, c) > 0 ? QColor(249, 244, 0) : QColor(Qt::white);
      for (int k = 0; k < 5; ++k)
        if (c == kGroupPlace[k])
          return groupSum(g, row, k) < 1 ? QColor(229, 70, 70) : QColor(254, 235, 208);
      if (c >= 23 && c <= 25) return QColor(255, 251, 240);
      return std::nullopt;
    };
    o.foreground = [](const rt::Grid&, int, int c, bool) -> std::optional<QColor> {
      if (c == 1) return kGreen;
      if (c == 23) return kRed;
      return std::nullopt;
    };
    return o;
  }();
  return obj;
}

// Same column layout as dw_tj but without computed sums: the text, colours and footer totals of
// the letter groups read the stored cells, so whoever fills the rows has to fill those columns
// too.
const GridObject& dw_tj2() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_tj2");
    o.columns = patternColumns(true);
    // kGroupPlace is 1-based and the list 0-based: place 18 is index 17.
    for (int k = 0; k < 5; ++k) o.columns[kGroupPlace[k] - 1].align = Qt::AlignCenter;
    o.fontPointSize = 10;
    o.headerPointSize = 12;
    o.headerHeight = 96;
    o.headerColor = kGreen;
    addTotals(o, false);
    o.background = [](const rt::Grid& g, int row, int c, bool current) -> std::optional<QColor> {
      // A to J and the letter groups are coloured by their value even in the current row; K to N
      // follow the row highlight, like the issue and the trailing columns.
      const bool value = (c >= 2 && c <= 11) || (c >= 18 && c <= 22);
      if (value) return num(g, row, c) > 0 ? QColor(249, 244, 0) : QColor(Qt::white);
      if (c == 1 || (c >= 12 && c <= 16) || (c >= 23 && c <= 25))
        return current ? QColor(255, 126, 0) : QColor(255, 251, 205);
      return std::nullopt;
    };
    o.foreground = [](const rt::Grid&, int, int c, bool) -> std::optional<QColor> {
      if (c == 1) return kGreen;
      if ((c >= 2 && c <= 15) || c == 23) return kRed;
      if (c >= 18 && c <= 22) return QColor(0, 0, 128);
      return std::nullopt;
    };
    return o;
  }();
  return obj;
}

const GridObject& dw_hm() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_hm");
    o.columns = {col("ls_issue", QStringLiteral("号码"), 400)};
    o.background = [](const rt::Grid&, int, int, bool current) -> std::optional<QColor> {
      return current ? QColor(255, 126, 0) : QColor(255, 251, 205);
    };
    return o;
  }();
  return obj;
}

const GridObject& dw_sstj() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_sstj");
    // clang-format off
    o.columns = {col("ls_issue", QStringLiteral("形态"), 240), col("ls_a1", QStringLiteral("A - N"), 200),
                 col("ls_a2", QStringLiteral("><"), 160), col("ls_a3", QStringLiteral("0-9"), 160),
                 col("ls_a4", QStringLiteral("位置"), 200), col("ls_a5", QString(), 120)};
    // clang-format on
    // The sixth place shows the row's number, which the delete button reads
    // back through st_6.
    GridObject::Computed number;
    number.name = QStringLiteral("t_1");
    // Derived from the row's position and not stored, so the numbers run on without gaps after a
    // row is deleted.
    number.value = [](const rt::Grid&, int row) { return QString::number(row); };
    number.covers = QStringLiteral("ls_a5");
    o.computed << number;
    o.headerColor = kGreen;
    return o;
  }();
  return obj;
}

const GridObject& dw_yz111() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_yz111");
    // The cells' places and widths; each column reaches to the next one's
    // place, the gap reaching to the right edge of its cells (1093).
    struct Cells {
      const char* name;
      QString header;
      int x, width, maxLength;
    };
    // clang-format off
    const Cells cells[8] = {
        {"ls_issue", QStringLiteral("   期号"), 14, 370, 30},
        {"ls_a1", QStringLiteral("1"), 398, 69, 6},
        {"ls_a2", QStringLiteral("2"), 480, 69, 3},
        {"ls_a3", QStringLiteral("3"), 562, 69, 3},
        {"ls_a4", QStringLiteral("4"), 645, 64, 3},
        {"ls_a5", QStringLiteral("5"), 722, 64, 3},
        {"ls_a6", QStringLiteral("中出"), 800, 128, 3},
        {"ls_b3", QStringLiteral("间隔"), 942, 151, 0},
    };
    // clang-format on
    for (const Cells& k : cells) {
      // The place comes from the table and not from a running sum, as the gaps differ: ls_a1 ends
      // at 467 and ls_a2 starts at 480, while ls_a3 ends at 631 and ls_a4 starts at 645.
      Column c = col(k.name, k.header, k.width);
      c.x = k.x;
      c.maxLength = k.maxLength;
      c.editable = true;
      o.columns << c;
    }
    // Has to follow the loop, which gives each column the centred default. Indices 0 and 7 are
    // grid columns 1 and 8.
    o.columns[0].headerAlign = Qt::AlignLeft | Qt::AlignVCenter;
    o.columns[7].bold = true;
    o.fontPointSize = 9;
    o.headerColor = kGreen;
    // Columns: ls_issue 1, ls_a1..ls_a5 2..6, ls_a6 7, ls_b3 8.
    o.background = [](const rt::Grid& g, int row, int c, bool) -> std::optional<QColor> {
      // Compared as stored, without trimming: "中" followed by a space stays white.
      if (c == 7) return g.text(row, 7) == u"中" ? QColor(255, 255, 0) : QColor(Qt::white);
      // The limit is exclusive: 5 stays white, 6 turns red, and an empty cell counts as 0.
      if (c == 8) return num(g, row, 8) > 5 ? kRed : QColor(Qt::white);
      if (c >= 1 && c <= 6) return row % 2 == 0 ? QColor(252, 218, 213) : QColor(Qt::white);
      return std::nullopt;
    };
    o.foreground = [](const rt::Grid&, int, int c, bool) -> std::optional<QColor> {
      if (c == 1) return kGreen;
      if (c == 7) return QColor(0, 0, 0);
      if (c == 8) return kBlue;
      return std::nullopt;
    };
    return o;
  }();
  return obj;
}

const GridObject& dw_yz222() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_yz222");
    o.columns = {col("ls_issue", QStringLiteral("   期号"), 384, Qt::AlignRight | Qt::AlignVCenter),
                 col("ls_a1", QStringLiteral("1"), 544), col("ls_a2", QStringLiteral("2"), 485)};
    // Placed at 14, 411 and 969: the row is 1440 units wide, more than the
    // grids that show it.
    const int places[3] = {14, 411, 969};
    // The places leave gaps of 13 and 14 units: 14 + 384 + 13 = 411 and 411 + 544 + 14 = 969.
    for (int i = 0; i < 3; ++i) o.columns[i].x = places[i];
    o.columns[0].maxLength = 30;
    o.columns[0].headerAlign = Qt::AlignLeft | Qt::AlignVCenter;
    o.columns[1].maxLength = 6;
    o.columns[1].bold = true;
    o.columns[2].maxLength = 3;
    for (Column& c : o.columns) c.editable = true;
    o.fontPointSize = 9;
    // The statistics heading laid over the grid's top covers this band.
    o.headerHeight = 96;
    o.headerColor = kGreen;
    o.background = [](const rt::Grid&, int, int, bool current) -> std::optional<QColor> {
      return current ? QColor(255, 126, 0) : QColor(255, 251, 205);
    };
    o.foreground = [](const rt::Grid&, int, int c, bool) -> std::optional<QColor> {
      if (c == 1) return kGreen;
      if (c == 2) return kRed;
      return std::nullopt;
    };
    return o;
  }();
  return obj;
}

}  // namespace filter
