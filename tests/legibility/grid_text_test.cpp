// Texts too wide or too tall for their place in a grid are drawn smaller,
// then elided, never into the next column or under the next control; a
// grid too low for its header and summary strip draws them smaller.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include "runtime/datawindow.h"
#include "runtime/fonts.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "runtime/text_fit.h"
#include "runtime/titled_frame.h"

using rt::DataWindow;
using rt::GridObject;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

// Issue, then six count columns 90 units (20 px) wide, as wide as the
// letter cells of the pattern tables; each total under its column, the count of
// rows on a second line under the issue. Neighbouring columns draw in red
// and blue, so that a text that runs into its neighbour shows in its colour.
GridObject countObject(const QString& total) {
  GridObject o;
  o.name = "dw_counts";
  rt::Column issue;
  issue.name = "ls_issue";
  issue.header = "期号";
  issue.width = 352;
  o.columns << issue;
  for (int i = 1; i <= 6; ++i) {
    rt::Column c;
    c.name = QStringLiteral("ls_a%1").arg(i);
    c.header = QString(QChar(u'A' + i - 1));
    c.width = 90;
    o.columns << c;
  }
  o.fontPointSize = 10;
  o.headerPointSize = 12;
  o.summaries << GridObject::Summary{
      "t_3", [](const rt::Grid&) { return QString("总统计期"); }, {}, 1, kBlue};
  o.summaries << GridObject::Summary{
      "t_4", [](const rt::Grid& g) { return QString::number(g.rowCount()); }, {}, 2, kBlue};
  for (int i = 1; i <= 6; ++i)
    o.summaries << GridObject::Summary{QStringLiteral("t_%1").arg(10 + i),
                                       [total](const rt::Grid&) { return total; },
                                       QStringLiteral("ls_a%1").arg(i), 1, i % 2 ? kRed : kBlue};
  o.foreground = [](const rt::Grid&, int, int c, bool) -> std::optional<QColor> {
    if (c >= 2) return c % 2 ? kBlue : kRed;
    return std::nullopt;
  };
  return o;
}

enum class Ink { None, Red, Blue };
Ink inkAt(const QImage& img, int x, int y) {
  const QColor c = img.pixelColor(x, y);
  // Anti-aliased strokes keep their hue: much more of one primary than of
  // the others.
  if (c.red() - c.blue() > 60 && c.red() - c.green() > 60) return Ink::Red;
  if (c.blue() - c.red() > 60 && c.blue() - c.green() > 60) return Ink::Blue;
  return Ink::None;
}

struct Inked {
  int own = 0, neighbours = 0, onEdge = 0;
};
// The ink inside one column's band of an image of the grid: its own
// colour, its neighbours', and its own on the column's outer pixels.
Inked inkIn(const QImage& img, int left, int width, int top, int height, Ink own) {
  Inked out;
  for (int x = left; x < left + width; ++x)
    for (int y = top; y < top + height; ++y) {
      const Ink k = inkAt(img, x, y);
      if (k == Ink::None) continue;
      if (k == own) {
        ++out.own;
        if (x == left || x == left + width - 1) ++out.onEdge;
      } else {
        ++out.neighbours;
      }
    }
  return out;
}

struct Case {
  const char* total;
  bool elided;  // elided even at the smallest size
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.total; }

// Drawn in the program's own look, as a player sees it.
class TextFitTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { rt::applyUiLook(); }
};
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override { rt::applyUiLook(); }
};

TEST_P(TextFitTest, TotalsAndCellsStayInTheirColumns) {
  const Case k = GetParam();
  const GridObject obj = countObject(QString::fromLatin1(k.total));
  DataWindow dw;
  dw.setDataObject(obj);
  dw.resize(300, 200);
  const int r = dw.insertRow(0);
  dw.setItem(r, "ls_issue", QStringLiteral("20140822037"));
  for (int i = 1; i <= 6; ++i) dw.setItem(r, QStringLiteral("ls_a%1").arg(i), k.total);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  const QImage img = dw.grab().toImage();

  const QRect vp = dw.viewport()->geometry();
  QHeaderView* hh = dw.horizontalHeader();
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(std::string(k.total) + " column " + std::to_string(s));
    const int left = vp.left() + hh->sectionViewportPosition(s);
    const int width = hh->sectionSize(s);
    const Ink own = s % 2 ? Ink::Red : Ink::Blue;
    // The total on the strip's first line.
    const Inked total = inkIn(img, left, width, vp.bottom() + 1, dw.footerLineHeight(), own);
    EXPECT_GT(total.own, 0);
    EXPECT_EQ(total.neighbours, 0) << "a neighbour's total runs into this column";
    EXPECT_EQ(total.onEdge, 0) << "no gap to the neighbour";
    const rt::FittedText t = dw.fitSummary(QStringLiteral("t_%1").arg(10 + s), k.total);
    EXPECT_GE(t.font.pixelSize(), rt::kMinTextPx);
    EXPECT_EQ(t.elided, k.elided);
    EXPECT_LE(QFontMetrics(t.font).horizontalAdvance(t.text), dw.summaryBox("t_11").width());
    // The same value in a cell of the row.
    const Inked cell = inkIn(img, left, width, vp.top(), dw.rowHeight(0), own);
    EXPECT_GT(cell.own, 0);
    EXPECT_EQ(cell.neighbours, 0) << "a neighbour's cell runs into this column";
    EXPECT_EQ(dw.fitCell(s, k.total).elided, k.elided);
  }
}

// Three digits, the totals of a merge of 101 draws, fit a 20 px column when
// drawn smaller; four do not even at the smallest size and are elided.
INSTANTIATE_TEST_SUITE_P(Totals, TextFitTest,
                         ::testing::Values(Case{"101", false}, Case{"303", false},
                                           Case{"1000", true}, Case{"123456", true}));

TEST_F(TextFit, FontStepsDownToTheSmallestSizeThenElides) {
  const QFont f = rt::uiFont(10);
  const rt::FittedText whole = rt::fitText(f, "101", 100);
  EXPECT_EQ(whole.font.pixelSize(), f.pixelSize());
  EXPECT_EQ(whole.text, "101");
  EXPECT_FALSE(whole.elided);

  const rt::FittedText smaller = rt::fitText(f, "101", 18);
  EXPECT_LT(smaller.font.pixelSize(), f.pixelSize());
  EXPECT_GE(smaller.font.pixelSize(), rt::kMinTextPx);
  EXPECT_LE(QFontMetricsF(smaller.font).horizontalAdvance("101"), 18);
  EXPECT_FALSE(smaller.elided);

  const rt::FittedText elided = rt::fitText(f, "123456", 18);
  EXPECT_EQ(elided.font.pixelSize(), rt::kMinTextPx);
  EXPECT_TRUE(elided.elided);
  EXPECT_NE(elided.text, "123456");

  // Too tall for a low row: smaller too.
  const rt::FittedText low = rt::fitText(f, "1", 100, 10);
  const QFontMetrics fm(low.font);
  EXPECT_LE(fm.ascent() + fm.descent(), 10);
}

// A titled grid 64 px high, as the merge grid of the direct-two window: the
// title bar, the header and both lines of the strip fit, smaller.
TEST_F(TextFit, LowTitledGridFitsHeaderAndStrip) {
  const GridObject obj = countObject("101");
  QWidget window;
  window.resize(400, 300);
  auto* dw = new DataWindow;
  dw->setDataObject(obj);
  for (int i = 0; i < 101; ++i) dw->insertRow(0);
  auto* frame = new rt::TitledFrame("统计....[双击放大]", dw, false, true, &window);
  frame->setGeometry(0, 0, 300, 64);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();

  const int room = dw->height() - 2 * dw->frameWidth();
  EXPECT_LE(dw->horizontalHeader()->height() + dw->footerHeight(), room);
  EXPECT_TRUE(dw->bandsFit());
  EXPECT_GE(dw->footerFont().pixelSize(), rt::kMinTextPx);
  const QFontMetrics fm(dw->footerFont());
  EXPECT_GE(dw->footerLineHeight(), fm.ascent() + fm.descent());
  // The count on the strip's second line is drawn inside the grid.
  const QImage img = dw->grab().toImage();
  const QRect vp = dw->viewport()->geometry();
  const int line2 = vp.bottom() + 1 + dw->footerLineHeight();
  ASSERT_LE(line2 + dw->footerLineHeight(), dw->height() - dw->frameWidth());
  EXPECT_GT(inkIn(img, vp.left(), dw->columnWidth(0), line2, dw->footerLineHeight(), Ink::Blue).own,
            0);
  // No row shows only in part.
  const int rows = dw->viewport()->height();
  EXPECT_TRUE(rows == 0 || rows >= dw->rowHeight(0)) << rows;

  // Enlarged, the header and the strip take their own sizes again.
  frame->maximize();
  QApplication::processEvents();
  EXPECT_EQ(dw->footerFont().pixelSize(), dw->font().pixelSize());
}

// Room for the header and one line of the strip only, even at the smallest
// size: the count of the second line stands beside the text of the first.
TEST_F(TextFit, AStripWithoutRoomForTwoLinesIsDrawnAsOne) {
  const GridObject obj = countObject("101");
  DataWindow dw;
  dw.setDataObject(obj);
  for (int i = 0; i < 7; ++i) dw.insertRow(0);
  dw.resize(300, 200);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  const int oneLine = dw.horizontalHeader()->height() + dw.footerLineHeight();
  EXPECT_FALSE(dw.footerFolded());

  // The header at the smallest size and a line of the strip, no more.
  QFont small = dw.font();
  small.setPixelSize(rt::kMinTextPx);
  const int lowest = QFontMetrics(small).height() + 2;
  dw.resize(300, 2 * dw.frameWidth() + lowest + 2 + QFontMetrics(small).ascent() +
                     QFontMetrics(small).descent() + 4);
  QApplication::processEvents();
  ASSERT_LT(dw.height(), oneLine + lowest);
  EXPECT_TRUE(dw.footerFolded());
  EXPECT_TRUE(dw.bandsFit());
  EXPECT_EQ(dw.footerHeight(), dw.footerLineHeight());
  EXPECT_LE(dw.horizontalHeader()->height() + dw.footerHeight(), dw.height() - 2 * dw.frameWidth());
  // "总统计期 7" in one box: more ink than the label alone leaves.
  const QImage img = dw.grab().toImage();
  const QRect vp = dw.viewport()->geometry();
  const int top = vp.bottom() + 1;
  const Inked both =
      inkIn(img, vp.left(), dw.columnWidth(0), top, dw.footerLineHeight(), Ink::Blue);
  QImage label(dw.columnWidth(0), dw.footerLineHeight(), QImage::Format_RGB32);
  label.fill(Qt::white);
  {
    QPainter p(&label);
    const rt::FittedText t = dw.fitSummary("t_3", "总统计期");
    p.setFont(t.font);
    p.setPen(kBlue);
    p.drawText(label.rect(), Qt::AlignCenter, t.text);
  }
  EXPECT_GT(both.own, inkIn(label, 0, label.width(), 0, label.height(), Ink::Blue).own);

  // With room again, two lines.
  dw.resize(300, 200);
  QApplication::processEvents();
  EXPECT_FALSE(dw.footerFolded());
  EXPECT_EQ(dw.footerHeight(), 2 * dw.footerLineHeight());
}

// A lower titled grid laid over the last pixels of this one: the grid ends
// above it, so its strip is not hidden; where that leaves too little room,
// the grid keeps the whole frame.
TEST_F(TextFit, GridEndsAboveALowerGridLaidOverIt) {
  for (const int coverTop : {90, 40}) {
    SCOPED_TRACE(coverTop);
    const GridObject obj = countObject("101");
    QWidget window;
    window.resize(400, 300);
    auto* dw = new DataWindow;
    dw->setDataObject(obj);
    auto* frame = new rt::TitledFrame("再次统计...[双击放大]", dw, true, true, &window);
    frame->setGeometry(0, 0, 300, 110);
    auto* cover = new rt::TitledFrame("再次统计...[双击放大]", new DataWindow, true, true, &window);
    cover->setGeometry(0, coverTop, 300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(frame->coveredBottom(), 110 - coverTop);
    const int gridBottom = dw->mapTo(&window, QPoint(0, dw->height())).y();
    if (coverTop == 90) {
      EXPECT_LE(gridBottom, coverTop);
      EXPECT_TRUE(dw->bandsFit());
    } else {
      EXPECT_EQ(gridBottom, 110 - 2);
    }
    // Enlarged, nothing lies in front of it.
    frame->maximize();
    EXPECT_EQ(frame->coveredBottom(), 0);
  }
}

}  // namespace
