// The grids whose objects place their columns show rows as wide as the
// objects' layouts: from the first column's place to the right edge of the
// last column's cells, each column reaching to the place of the next. An
// object without places lays its columns side by side by their widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include "runtime/datawindow.h"
#include "runtime/fonts.h"
#include "runtime/titled_frame.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "runtime/units.h"
#include "windows_fixture.h"

namespace {

// A column and its place, in layout units.
struct Edge {
  const char* column;
  int x;  // where the column starts
};

struct Row {
  const char* window;
  const char* grid;
  const char* object;
  int first;  // the place of the first column
  int end;    // the right edge of the last column's cells
  int px;     // the row's width on the screen: (end - first) units
  Edge probe[2];
};

// clang-format off
const Row kRows[] = {
    {"w_zx",      "dw_11", "dw_yz111",     14, 1093,  236, {{"ls_a6", 800}, {"ls_b3", 942}}},
    {"w_zx_2fs",  "dw_11", "dw_yz111",     14, 1093,  236, {{"ls_a1", 398}, {"ls_b3", 942}}},
    {"w_zx_3",    "dw_11", "dw_yz111",     14, 1093,  236, {{"ls_a4", 645}, {"ls_b3", 942}}},
    {"w_zx_3fs",  "dw_11", "dw_yz111",     14, 1093,  236, {{"ls_a5", 722}, {"ls_b3", 942}}},
    {"w_zx_hz27", "dw_11", "dw_yz111",     14, 1093,  236, {{"ls_a2", 480}, {"ls_b3", 942}}},
    {"w_zx",      "dw_15", "dw_yz222",     14, 1454,  315, {{"ls_a1", 411}, {"ls_a2", 969}}},
    {"w_qyhsfx",  "dw_5",  "dw_qyhsfx_tj", 14, 8118, 1773, {{"a1", 471},    {"a21", 7963}}},
    {"w_zjsh",    "dw_1",  "dw_zjsh",      14, 5362, 1170, {{"a13", 2350},  {"a14", 4110}}},
    {"w_zjsh",    "dw_3",  "dw_zjsh",      14, 5362, 1170, {{"ls_hm", 425}, {"a21", 5216}}},
    // The pattern tables: the issue 352 wide, the categories 90, the cells
    // 13 apart; the hidden ls_b7 takes no room.
    {"w_zx",      "dw_8",  "dw_tj",        14, 3185,  694, {{"ls_a1", 379}, {"ls_b8", 1874}}},
    {"w_hm_yz",   "dw_2",  "dw_tj2",       14, 3185,  694, {{"ls_b5", 1718}, {"ls_c6", 2885}}},
    // Not placed: 420 and five times 105.
    {"w_data",    "dw_1",  "dw_datasj7",    0,  945,  207, {{"ls_a1", 420}, {"ls_a5", 840}}},
};
// clang-format on

// The kill grids: the view ends about at the right end of a13, a14 and its
// caption lying beyond it.
const char* const kKillGrids[] = {"dw_1", "dw_2", "dw_3", "dw_4", "dw_5"};

using RowWidthTest = legibility::WindowsTest;

int sectionOf(const rt::DataWindow& dw, const char* column) {
  return dw.gridModel()->sectionOfGridColumn(dw.grid().columnIndex(QString::fromLatin1(column)));
}

TEST_F(RowWidthTest, RowsAreAsWideAsTheirObjectsLayouts) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.window) + "/" + r.grid);
    QPointer<QWidget> w = make(QString::fromLatin1(r.window));
    ASSERT_TRUE(w);
    w->show();
    auto* dw = w->findChild<rt::DataWindow*>(QString::fromLatin1(r.grid));
    ASSERT_NE(dw, nullptr);
    ASSERT_NE(dw->dataObject(), nullptr);
    EXPECT_EQ(dw->dataObject()->name, QLatin1String(r.object));
    // 4570 units are 1000 pixels across.
    EXPECT_EQ(r.px, int(std::lround((r.end - r.first) * 1000.0 / 4570.0)));
    const QHeaderView* hh = dw->horizontalHeader();
    EXPECT_EQ(hh->length(), r.px);
    int shown = 0;
    for (int s = 0; s < dw->gridModel()->columnCount(); ++s) shown += dw->columnWidth(s);
    EXPECT_EQ(shown, r.px);
    // Columns stand at their places: the one before reaches to them.
    for (const Edge& e : r.probe) {
      const int s = sectionOf(*dw, e.column);
      ASSERT_GE(s, 0) << e.column;
      EXPECT_EQ(hh->sectionPosition(s), rt::unitsToPxX(e.x - r.first)) << e.column;
    }
    delete w.data();
  }
}

TEST_F(RowWidthTest, KillGridsEndAtTheStatisticsColumn) {
  QPointer<QWidget> w = make(QStringLiteral("w_zjsh"));
  ASSERT_TRUE(w);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tab_1"));
  ASSERT_NE(tabs, nullptr);
  for (int page = 0; page < 5; ++page) {
    SCOPED_TRACE(kKillGrids[page]);
    tabs->setCurrentIndex(page);
    auto* dw = w->findChild<rt::DataWindow*>(QString::fromLatin1(kKillGrids[page]));
    ASSERT_NE(dw, nullptr);
    for (int i = 0; i < 30; ++i) dw->insertRow(0);  // the scroll bar shows
    QTest::qWait(1);
    ASSERT_TRUE(dw->isVisible());
    const QHeaderView* hh = dw->horizontalHeader();
    const int view = dw->viewport()->width();
    const int a13 = sectionOf(*dw, "a13"), a14 = sectionOf(*dw, "a14");
    ASSERT_GE(a13, 0);
    const int a13End = hh->sectionPosition(a13) + hh->sectionSize(a13);
    // "About": within a digit's width either side.
    EXPECT_LE(std::abs(a13End - view), 8) << "a13 ends at " << a13End << ", the view at " << view;
    EXPECT_GE(hh->sectionPosition(a14), view);
    EXPECT_EQ(dw->columnAt(view - 1), a13);
    // The view has no horizontal scroll bar to bring a14 in.
    EXPECT_FALSE(dw->horizontalScrollBar()->isVisible());
  }
  delete w.data();
}

// The verification grid is laid out to fit its control. Once its rows need
// the vertical scroll bar, the room between the columns gives way to it, so
// the gap column and its caption stay whole; the rows are their full width
// again when the bar goes.
TEST_F(RowWidthTest, VerificationRowsStayInTheirViewBesideTheScrollBar) {
  for (const char* window : {"w_zx", "w_zx_2fs", "w_zx_3", "w_zx_3fs", "w_zx_hz27"}) {
    SCOPED_TRACE(window);
    QPointer<QWidget> w = make(QString::fromLatin1(window));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    auto* dw = w->findChild<rt::DataWindow*>(QStringLiteral("dw_11"));
    ASSERT_NE(dw, nullptr);
    const rt::GridModel* m = dw->gridModel();
    const QHeaderView* hh = dw->horizontalHeader();
    for (int i = 0; i < 60; ++i) {
      const int r = dw->insertRow(0);
      dw->setItem(r, "ls_issue", QStringLiteral("20140822%1").arg(i + 1, 3, 10, QLatin1Char('0')));
      dw->setItem(r, "ls_b3", QStringLiteral("88"));
    }
    ASSERT_TRUE(dw->isVisible());
    // The bar comes and goes with a layout pass of its own.
    ASSERT_TRUE(QTest::qWaitFor([dw] { return dw->verticalScrollBar()->isVisible(); }));
    const int view = dw->viewport()->width();
    EXPECT_LE(hh->length(), view);
    EXPECT_GE(hh->length(), view - 1);
    for (int s = 0; s < m->columnCount(); ++s)
      EXPECT_GE(dw->columnWidth(s), rt::unitsToPxX(m->cellWidthUnits(s))) << s;
    const int gap = sectionOf(*dw, "ls_b3");
    EXPECT_FALSE(dw->fitCell(gap, QStringLiteral("88")).elided);
    const QFont caption = m->headerData(gap, Qt::Horizontal, Qt::FontRole).value<QFont>();
    EXPECT_LE(QFontMetrics(caption).horizontalAdvance(QStringLiteral("间隔")),
              hh->sectionSize(gap));

    dw->grid().reset();
    ASSERT_TRUE(QTest::qWaitFor([dw] { return !dw->verticalScrollBar()->isVisible(); }));
    EXPECT_EQ(hh->length(), 236);
    delete w.data();
  }
}

// The merge table of 200 draws, enlarged: its category totals of three
// digits and its letter-group totals of four are drawn at the strip's own
// size, as the two-digit totals of a shorter history are.
TEST_F(RowWidthTest, EnlargedMergeGridDrawsItsTotalsAtTheStripsSize) {
  rt::applyUiLook();
  QPointer<QWidget> w = make(QStringLiteral("w_zx"));
  ASSERT_TRUE(w);
  w->show();
  auto* dw = w->findChild<rt::DataWindow*>(QStringLiteral("dw_8"));
  ASSERT_NE(dw, nullptr);
  static const char* const kCategories[14] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5",
                                              "ls_a6", "ls_a7", "ls_a8", "ls_a9", "ls_b1",
                                              "ls_b2", "ls_b3", "ls_b4", "ls_b5"};
  for (int i = 0; i < 200; ++i) {
    const int r = dw->insertRow(0);
    dw->setItem(r, "ls_issue", QStringLiteral("20140822%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    for (int k = 0; k < 14; ++k)
      dw->setItem(r, kCategories[k], QString::number((i + k) % 6));  // counts of five tables
  }
  rt::titledFrameOf(dw)->maximize();
  QApplication::processEvents();
  const QFont strip = dw->footerFont();
  EXPECT_EQ(strip.pixelSize(), dw->font().pixelSize());
  const rt::GridObject* obj = dw->dataObject();
  ASSERT_NE(obj, nullptr);
  int totals = 0;
  for (const rt::GridObject::Summary& sum : obj->summaries) {
    if (sum.under.isEmpty()) continue;
    const QString text = dw->summaryText(sum.name);
    SCOPED_TRACE((sum.name + " " + text).toStdString());
    ASSERT_GE(text.size(), 3);
    const rt::FittedText drawn = dw->fitSummary(sum.name, text);
    EXPECT_FALSE(drawn.elided);
    EXPECT_EQ(drawn.font.pixelSize(), strip.pixelSize());
    ++totals;
  }
  EXPECT_EQ(totals, 19);
  delete w.data();
}

}  // namespace
