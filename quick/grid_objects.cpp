#include "quick/grid_objects.h"

#include "quick/gap_stats.h"

namespace quick {

namespace {

using rt::Column;
using rt::GridObject;

Column col(const char* name, const QString& header, int width, bool bold = false) {
  Column c;
  c.name = QString::fromLatin1(name);
  c.header = header;
  c.width = width;
  c.align = Qt::AlignCenter;
  c.bold = bold;
  return c;
}

const QColor kBand(252, 218, 213);
const QColor kCurrentText(255, 126, 0);
// Grounds of the letter groups ABC, DEF, GHI, JKL, LMN.
const QColor kGroupColour[5] = {QColor(254, 248, 134), QColor(220, 216, 0), QColor(175, 215, 136),
                                QColor(250, 206, 156), QColor(253, 226, 202)};

// Captions: the leading two normal and raised on the button face, the others
// bold and flat, on their letter group's ground where they have one.
void raisedCaption(Column& c) { c.headerFrame = rt::HeaderFrame::Raised; }
void boldCaption(Column& c, std::optional<QColor> ground = std::nullopt) {
  c.headerBold = true;
  c.headerFrame = rt::HeaderFrame::Flat;
  c.headerGround = ground;
}

QColor banded(int row) { return row % 2 == 0 ? kBand : QColor(Qt::white); }

std::optional<QColor> currentRowText(const rt::Grid&, int, int, bool isCurrent) {
  return isCurrent ? kCurrentText : QColor(Qt::black);
}

}  // namespace

const GridObject& dw_qyhsfx() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_qyhsfx");
    o.columns = {col("ls_issue", QStringLiteral("日 期"), 470),
                 col("ls_hm", QStringLiteral("形态选择"), 260)};
    for (int k = 0; k < 14; ++k)
      o.columns << col(qPrintable(QStringLiteral("a%1").arg(k + 1)), QString(QChar(u'A' + k)), 165);
    const char* groups[5] = {"ABC", "DEF", "GHI", "JKL", "LMN"};
    for (int k = 0; k < 5; ++k)
      o.columns << col(qPrintable(QStringLiteral("a%1").arg(15 + k)),
                       QString::fromLatin1(groups[k]), 190);
    o.columns << col("a20", QStringLiteral("A20"), 170) << col("a21", QStringLiteral("A21"), 260);
    raisedCaption(o.columns[0]);
    raisedCaption(o.columns[1]);
    // A category takes its letter group's ground; L that of JKL.
    static const int categoryGroup[14] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    for (int k = 0; k < 14; ++k) boldCaption(o.columns[2 + k], kGroupColour[categoryGroup[k]]);
    for (int k = 0; k < 5; ++k) boldCaption(o.columns[16 + k], kGroupColour[k]);
    boldCaption(o.columns[21]);
    boldCaption(o.columns[22]);
    o.fontPointSize = 10;
    // Columns 3..16 are the categories, 17..21 the letter groups.
    o.background = [](const rt::Grid& g, int row, int c, bool) -> std::optional<QColor> {
      if (c >= 3 && c <= 16)
        return cellValue(g.text(row, c)) > 0 ? QColor(249, 244, 0) : QColor(Qt::white);
      if (c >= 17 && c <= 21)
        return cellValue(g.text(row, c)) > 0 ? QColor(218, 47, 33) : kGroupColour[c - 17];
      return banded(row);
    };
    o.foreground = currentRowText;
    return o;
  }();
  return obj;
}

const GridObject& dw_qyhsfx_tj() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = QStringLiteral("dw_qyhsfx_tj");
    o.columns = {col("ls_issue", QStringLiteral("所选形态"), 265, true),
                 col("ls_hm", QStringLiteral("A-N"), 165, true)};
    static const int widths[16] = {453, 393, 407, 453, 411, 430, 398, 389,
                                   402, 434, 375, 402, 407, 402, 462, 421};
    for (int k = 0; k < 16; ++k)
      o.columns << col(qPrintable(QStringLiteral("a%1").arg(k + 1)), QString::number(k), widths[k]);
    o.columns << col("a17", QStringLiteral("GHI"), 151) << col("a18", QStringLiteral("JKL"), 137)
              << col("a19", QStringLiteral("LMN"), 123) << col("a20", QStringLiteral("A20"), 169)
              << col("a21", QStringLiteral("A21"), 155);
    // The cells' places (their captions stand a few units to the left, a few
    // wider); the row reaches to 8118, the right edge of a21's cells.
    static const int places[23] = {14,   293,  471,  937,  1344, 1765, 2231, 2656,
                                   3099, 3511, 3913, 4329, 4777, 5166, 5582, 6002,
                                   6418, 6894, 7328, 7493, 7643, 7781, 7963};
    for (int i = 0; i < 23; ++i) o.columns[i].x = places[i];
    raisedCaption(o.columns[0]);
    raisedCaption(o.columns[1]);
    // The values 0 to 13 in runs of three a ground, then the five letter
    // groups in the same order.
    for (int k = 0; k < 14; ++k) boldCaption(o.columns[2 + k], kGroupColour[k / 3]);
    for (int k = 0; k < 5; ++k) boldCaption(o.columns[16 + k], kGroupColour[k]);
    boldCaption(o.columns[21]);
    boldCaption(o.columns[22]);
    o.fontPointSize = 10;
    o.headerHeight = 72;
    o.rowHeight = 76;
    o.background = [](const rt::Grid&, int row, int, bool) -> std::optional<QColor> {
      return banded(row);
    };
    o.foreground = currentRowText;
    return o;
  }();
  return obj;
}

}  // namespace quick
