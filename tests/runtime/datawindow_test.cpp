#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "runtime/datawindow.h"
#include "runtime/dialogs.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "runtime/units.h"
#include "support/header_shot.h"
#include "support/test_env.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"

using rt::Cell;
using rt::Column;
using rt::DataWindow;
using rt::Grid;
using rt::GridObject;

namespace {

const QColor kOrange(255, 126, 0), kPale(255, 251, 205), kYellow(249, 244, 0), kRed(229, 70, 70);

Column col(const QString& name, const QString& header, bool visible = true) {
  Column c;
  c.name = name;
  c.header = header;
  c.width = 300;
  c.visible = visible;
  c.editable = true;
  c.maxLength = 3;
  return c;
}

int num(const Grid& g, int row, const char* c) { return g.text(row, c).toInt(); }

// A small pattern table: issue, three flags, a letter-group column covered by
// the flags' sum, a hidden column and a computed column of its own.
const GridObject& tableObject() {
  static const GridObject obj = [] {
    GridObject o;
    o.name = "dw_test";
    o.columns = {col("ls_issue", "期号"), col("ls_a1", "A"),   col("ls_a2", "B"),
                 col("ls_a3", "C"),       col("ls_b8", "ABC"), col("ls_c6", "Ls C6", false)};
    o.computed = {
        {"t_1", "",
         [](const Grid& g, int r) {
           return QString::number(num(g, r, "ls_a1") + num(g, r, "ls_a2") + num(g, r, "ls_a3"));
         },
         0, Qt::AlignCenter, "ls_b8"},
        {"t_len",
         "len",
         [](const Grid& g, int r) { return QString::number(g.text(r, 1).size()); },
         200,
         Qt::AlignCenter,
         {}},
    };
    o.summaries = {
        {"t_3", [](const Grid&) { return QString("总统计期"); }, {}, 1, QColor(0, 0, 255)},
        {"t_4",
         [](const Grid& g) { return QString::number(g.rowCount()); },
         {},
         2,
         QColor(0, 0, 255)},
        {"t_2",
         [](const Grid& g) {
           int s = 0;
           for (int r = 1; r <= g.rowCount(); ++r) s += num(g, r, "ls_a1");
           return QString::number(s);
         },
         "ls_a1",
         1,
         {}},
    };
    o.background = [](const Grid& g, int row, int c, bool isCurrent) -> std::optional<QColor> {
      if (c == 1) return isCurrent ? kOrange : kPale;
      if (c >= 2 && c <= 4) return g.text(row, c).toInt() > 0 ? kYellow : QColor(Qt::white);
      if (c == 5)
        return num(g, row, "ls_a1") + num(g, row, "ls_a2") + num(g, row, "ls_a3") < 1
                   ? kRed
                   : QColor(254, 235, 208);
      return std::nullopt;
    };
    return o;
  }();
  return obj;
}

struct DataWindowTest : ::testing::Test {
  DataWindow dw;
  rt::GridModel* m = nullptr;

  void SetUp() override {
    dw.setDataObject(tableObject());
    m = dw.gridModel();
    dw.resize(800, 300);
    Grid& g = dw.grid();
    const QList<QStringList> rows = {{"20240101001", "1", "0", "1"},
                                     {"20240101002", "0", "0", "0"},
                                     {"20240101003", "0", "1", "0"}};
    for (const QStringList& r : rows) {
      const int n = g.insertRow(0);
      for (int c = 0; c < r.size(); ++c) g.setItem(n, c + 1, r[c]);
    }
    dw.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  }

  QVariant cell(int row, int section, int role = Qt::DisplayRole) const {
    return m->data(m->index(row - 1, section), role);
  }
  QColor background(int row, int section) const {
    return cell(row, section, Qt::BackgroundRole).value<QBrush>().color();
  }
  QPoint centre(int row, int section) const {
    return dw.visualRect(m->index(row - 1, section)).center();
  }
};

}  // namespace

TEST_F(DataWindowTest, ModelShowsValuesNullsAndComputedTexts) {
  // Shown: 5 data columns (ls_c6 hidden) and the computed column of its own.
  ASSERT_EQ(m->columnCount(), 6);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "期号");
  EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "len");
  EXPECT_EQ(cell(1, 0).toString(), "20240101001");
  EXPECT_EQ(cell(1, 4).toString(), "2") << "the group sum is drawn over ls_b8";
  EXPECT_EQ(cell(1, 5).toString(), "11");

  Grid& g = dw.grid();
  g.setItem(2, "ls_issue", QString(""));
  g.setItem(3, "ls_issue", std::nullopt);
  EXPECT_TRUE(cell(2, 0).isValid());
  EXPECT_EQ(cell(2, 0).toString(), "");
  EXPECT_FALSE(cell(3, 0).isValid()) << "no value shows nothing, not an empty text";

  g.setItem(2, "ls_a2", QString("3"));
  EXPECT_EQ(cell(2, 4).toString(), "3") << "computed texts follow the values";
  EXPECT_EQ(m->gridColumn(4), 5);
  EXPECT_EQ(m->gridColumn(5), 0);
}

TEST_F(DataWindowTest, ColourRulesFollowValuesAndCurrentRow) {
  Grid& g = dw.grid();
  EXPECT_EQ(background(1, 1), kYellow);
  EXPECT_EQ(background(1, 2), QColor(Qt::white));
  EXPECT_EQ(background(2, 4), kRed);
  EXPECT_EQ(background(1, 4), QColor(254, 235, 208));

  g.scrollToRow(2);
  EXPECT_EQ(background(2, 0), kOrange);
  EXPECT_EQ(background(1, 0), kPale);
  EXPECT_EQ(dw.currentIndex().row(), 1) << "the view follows the grid's current row";

  g.setItem(2, "ls_a3", QString("1"));
  EXPECT_EQ(background(2, 3), kYellow);
  EXPECT_EQ(background(2, 4), QColor(254, 235, 208));
}

TEST_F(DataWindowTest, UserClickReportsRowAndColumn) {
  QSignalSpy clicked(&dw, &DataWindow::clicked);
  QSignalSpy focus(&dw, &DataWindow::rowFocusChanged);

  QTest::mouseClick(dw.viewport(), Qt::LeftButton, {}, centre(3, 2));
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
  EXPECT_EQ(clicked.at(0).at(1).toString(), "ls_a2");
  EXPECT_EQ(dw.clickedColumn(), 3);
  ASSERT_EQ(focus.size(), 1);
  EXPECT_EQ(focus.at(0).at(0).toInt(), 3);
  EXPECT_EQ(dw.grid().currentRow(), 3);
  EXPECT_EQ(background(3, 0), kOrange);

  // A click on a text laid over a column counts as that column; one on a
  // computed column of its own as no column.
  QTest::mouseClick(dw.viewport(), Qt::LeftButton, {}, centre(1, 4));
  EXPECT_EQ(dw.clickedColumn(), 5);
  EXPECT_EQ(clicked.last().at(1).toString(), "ls_b8");
  QTest::mouseClick(dw.viewport(), Qt::LeftButton, {}, centre(1, 5));
  EXPECT_EQ(dw.clickedColumn(), 0);

  // Below the last row: no row.
  const QPoint below(centre(3, 1).x(), dw.visualRect(m->index(2, 1)).bottom() + 20);
  QTest::mouseClick(dw.viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(clicked.last().at(0).toInt(), 0);
  EXPECT_EQ(dw.clickedColumn(), 2);

  QSignalSpy dbl(&dw, &DataWindow::doubleClicked);
  QTest::mouseDClick(dw.viewport(), Qt::LeftButton, {}, centre(2, 0));
  ASSERT_EQ(dbl.size(), 1);
  EXPECT_EQ(dbl.at(0).at(0).toInt(), 2);
  EXPECT_EQ(dbl.at(0).at(1).toString(), "ls_issue");
}

TEST_F(DataWindowTest, CodeChangesFireNoUserSignals) {
  QSignalSpy clicked(&dw, &DataWindow::clicked);
  QSignalSpy focus(&dw, &DataWindow::rowFocusChanged);
  QSignalSpy changed(&dw, &DataWindow::itemChanged);
  Grid& g = dw.grid();
  g.setItem(1, "ls_a1", QString("0"));
  g.setCurrentRow(2);
  dw.scrollToRow(99);
  g.insertRow(1);
  g.deleteRow(1);
  g.setColumn("ls_a2", {"1", "1", "1", "1"});
  g.setSort("ls_issue D");
  g.sort();
  g.reset();
  EXPECT_EQ(clicked.size() + focus.size() + changed.size(), 0);
  EXPECT_EQ(m->rowCount(), 0);
}

TEST_F(DataWindowTest, UserEditReportsItemChanged) {
  QSignalSpy changed(&dw, &DataWindow::itemChanged);
  // The handler runs while the edit is being accepted: the row still reads as it was.
  QString heldDuringSignal;
  QObject::connect(&dw, &DataWindow::itemChanged, &dw,
                   [&] { heldDuringSignal = dw.grid().text(2, "ls_a1"); });
  dw.edit(m->index(1, 1));
  auto* editor = dw.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->maxLength(), 3);
  editor->setText("12");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor commits through a queued call
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
  EXPECT_EQ(changed.at(0).at(1).toString(), "ls_a1");
  EXPECT_EQ(changed.at(0).at(2).toString(), "12");
  EXPECT_EQ(heldDuringSignal, "0");
  EXPECT_EQ(dw.grid().text(2, "ls_a1"), "12");
  EXPECT_FALSE(m->flags(m->index(0, 4)) & Qt::ItemIsEditable)
      << "computed texts are not typed into";
}

TEST_F(DataWindowTest, SummariesAndBulkLoads) {
  EXPECT_GT(dw.footerHeight(), 0);
  // The strip must not push the column headers out of sight.
  ASSERT_TRUE(dw.horizontalHeader()->isVisible());
  EXPECT_GT(dw.horizontalHeader()->height(), 0);
  EXPECT_GE(dw.viewport()->geometry().top(), dw.horizontalHeader()->geometry().bottom());
  EXPECT_LE(dw.viewport()->geometry().bottom(), dw.height() - dw.footerHeight());
  EXPECT_EQ(dw.summaryText("t_4"), "3");
  EXPECT_EQ(dw.summaryText("t_2"), "1");
  EXPECT_EQ(dw.summaryText("t_3"), "总统计期");
  EXPECT_EQ(dw.summaryText("nope"), "");

  QSignalSpy dataChanged(m, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(m, &QAbstractItemModel::modelReset);
  Grid& g = dw.grid();
  {
    Grid::BulkUpdate bulk(g);
    for (int i = 0; i < 5000; ++i) {
      const int r = g.insertRow(0);
      g.setItem(r, "ls_a1", QString("1"));
    }
  }
  EXPECT_EQ(dataChanged.size(), 0);
  EXPECT_EQ(inserted.size(), 0);
  EXPECT_EQ(reset.size(), 1);
  EXPECT_EQ(m->rowCount(), 5003);
  EXPECT_EQ(dw.summaryText("t_4"), "5003");
  EXPECT_EQ(dw.summaryText("t_2"), "5001");
  dw.scrollToRow(4000);
  QApplication::processEvents();
  EXPECT_EQ(g.firstVisibleRow(), dw.rowAt(0) + 1);
  EXPECT_GT(g.firstVisibleRow(), 3000);
  // The last row can be scrolled fully into view above the footer strip.
  dw.scrollToRow(g.rowCount());
  QApplication::processEvents();
  const QRect last = dw.visualRect(m->index(g.rowCount() - 1, 0));
  EXPECT_TRUE(last.isValid());
  EXPECT_LE(last.bottom(), dw.viewport()->height());
}

// Each caption is drawn with its own look: a raised caption on the button
// face, flat ones on their grounds (a ground alone makes a caption flat),
// bold and normal captions of the same text, a left-aligned caption, and one
// left to the platform.
TEST(DataWindowHeader, CaptionsDrawTheirGroundWeightFrameAndAlignment) {
  const QColor yellow(254, 248, 134), green(175, 215, 136);
  GridObject o;
  o.name = "dw_heads";
  const auto caption = [](const char* name, const char* text, rt::HeaderFrame frame,
                          std::optional<QColor> ground, bool bold) {
    Column c = col(name, QString::fromUtf8(text));
    c.width = 260;
    c.headerFrame = frame;
    c.headerGround = ground;
    c.headerBold = bold;
    return c;
  };
  using rt::HeaderFrame;
  o.columns = {caption("a", "日 期", HeaderFrame::Raised, std::nullopt, false),
               caption("b", "ABC", HeaderFrame::Flat, yellow, true),
               caption("c", "ABC", HeaderFrame::Flat, yellow, false),
               caption("d", "GHI", HeaderFrame::Platform, green, true),
               caption("e", "   期号", HeaderFrame::Platform, std::nullopt, false),
               caption("f", "A21", HeaderFrame::Flat, std::nullopt, true)};
  o.columns[4].headerAlign = Qt::AlignLeft | Qt::AlignVCenter;
  o.columns[4].width = 500;
  o.fontPointSize = 10;
  DataWindow dw;
  dw.setDataObject(o);
  dw.resize(900, 200);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  const testenv::HeaderShot shot = testenv::HeaderShot::of(dw);
  const QColor face = dw.horizontalHeader()->palette().color(QPalette::Button);

  EXPECT_EQ(shot.ground(0).name(), face.name());
  EXPECT_TRUE(shot.raised(0));
  EXPECT_FALSE(shot.flat(0));
  EXPECT_EQ(shot.ground(1).name(), yellow.name());
  EXPECT_TRUE(shot.flat(1));
  EXPECT_FALSE(shot.raised(1));
  EXPECT_EQ(shot.ground(2).name(), yellow.name());
  EXPECT_EQ(shot.ground(3).name(), green.name());
  EXPECT_TRUE(shot.flat(3));
  EXPECT_EQ(shot.ground(5).name(), face.name());
  EXPECT_TRUE(shot.flat(5));

  // The same text leaves more ink bold than at normal weight.
  ASSERT_GT(shot.ink(2), 0);
  EXPECT_GT(shot.ink(1), shot.ink(2) * 11 / 10) << shot.ink(1) << " " << shot.ink(2);
  rt::GridModel* m = dw.gridModel();
  const auto weight = [m](int s) {
    return m->headerData(s, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
  };
  EXPECT_TRUE(weight(1));
  EXPECT_FALSE(weight(2));
  EXPECT_TRUE(weight(3));
  EXPECT_FALSE(weight(0));

  // Left-aligned: the text starts well left of where it would stand centred.
  const QRect left = shot.section(4), ink = shot.inkBounds(4);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LT(ink.left() - left.left(), (left.width() - ink.width()) / 2 - 10);
  // The other captions stand centred over their columns.
  const QRect mid = shot.section(5), midInk = shot.inkBounds(5);
  EXPECT_LE(std::abs((midInk.left() - mid.left()) - (mid.right() - midInk.right())), 3);
}

// Retrieve, change and save through the control over a real SQLite source;
// a failure is reported to the user once and returned as -1.
TEST(DataWindowDb, RetrieveUpdateAndErrorReport) {
  const QString path = testenv::root() + "/dw.db";
  ASSERT_TRUE(rt::writeUserDataSource("DwTest", "SQLite3", {{"Database", path}}));
  rt::Transaction tx;
  tx.DBParm = "ConnectString='DSN=DwTest'";
  ASSERT_EQ(tx.connect(), 0) << tx.SQLErrText.toStdString();
  ASSERT_EQ(tx.execute("CREATE TABLE ls_t (ls_issue VARCHAR(20) PRIMARY KEY, ls_a1 VARCHAR(10))"),
            0);
  ASSERT_EQ(tx.execute("INSERT INTO ls_t VALUES (?, ?)", {"20240101002", "05"}), 0);
  ASSERT_EQ(tx.execute("INSERT INTO ls_t VALUES (?, ?)", {"20240101001", "03"}), 0);
  ASSERT_EQ(tx.commit(), 0);

  static GridObject obj;
  obj.columns = {col("ls_issue", "期号"), col("ls_a1", "A")};
  obj.select = "SELECT ls_issue, ls_a1 FROM ls_t WHERE ls_issue > ?";
  obj.updateTable = "ls_t";
  obj.keyColumns = {"ls_issue"};
  obj.sort = "ls_issue A";
  auto* dialogs = rt::installScriptedDialogs();

  DataWindow dw;
  dw.setDataObject(obj);
  EXPECT_EQ(dw.retrieve({"0"}), -1) << "no transaction yet";
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].icon, rt::Icon::StopSign);

  dw.setTransaction(&tx);
  ASSERT_EQ(dw.retrieve({"0"}), 2);
  EXPECT_EQ(dw.grid().column(u"ls_issue"), (QStringList{"20240101001", "20240101002"}));
  EXPECT_EQ(dw.gridModel()->rowCount(), 2);

  dw.setItem(1, "ls_a1", QString("09"));
  const int n = dw.insertRow(0);
  dw.setItem(n, "ls_issue", QString("20240101003"));
  ASSERT_EQ(dw.update(), 1) << tx.SQLErrText.toStdString();
  ASSERT_EQ(tx.commit(), 0);
  const auto rows = tx.select("SELECT ls_issue, ls_a1 FROM ls_t ORDER BY ls_issue");
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0][1].toString(), "09");
  EXPECT_TRUE(rows[2][1].isNull());

  dw.setSqlSelect("SELECT nope FROM missing_table");
  EXPECT_EQ(dw.retrieve(), -1);
  ASSERT_EQ(dialogs->boxes.size(), 2);
  EXPECT_FALSE(tx.SQLErrText.isEmpty());
  EXPECT_TRUE(dialogs->boxes[1].text.contains(tx.SQLErrText));
  EXPECT_EQ(dw.rowCount(), 3) << "a failed retrieve leaves the rows as they were";
  rt::setDialogService(nullptr);
}

TEST_F(DataWindowTest, AnEditorClosedWithoutAChangeReportsNoEdit) {
  // A double-click opens the editor; its handler may take the focus away (a
  // notice does), and the editor then closes with the text it was given.
  QSignalSpy changed(&dw, &DataWindow::itemChanged);
  QSignalSpy doubleClicked(&dw, &DataWindow::doubleClicked);
  // Through the window, as the system delivers it: press, release, then the
  // second press as a double-click.
  const auto doubleClick = [this](int row, int section) {
    QTest::mouseDClick(dw.windowHandle(), Qt::LeftButton, {},
                       dw.viewport()->mapTo(&dw, centre(row, section)));
  };
  QLineEdit elsewhere;
  elsewhere.show();
  const auto doubleClickThenLeave = [&](int row, int section) {
    dw.activateWindow();
    dw.setFocus();
    doubleClick(row, section);
    ASSERT_NE(dw.viewport()->findChild<QLineEdit*>(), nullptr) << "the editor opened";
    elsewhere.activateWindow();
    elsewhere.setFocus();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dw.viewport()->findChild<QLineEdit*>(), nullptr) << "the editor closed";
  };
  doubleClickThenLeave(1, 1);  // a value
  dw.grid().setItem(2, "ls_a2", rt::Cell());
  doubleClickThenLeave(2, 2);  // no value
  EXPECT_EQ(doubleClicked.size(), 2);
  EXPECT_EQ(changed.size(), 0);
  EXPECT_EQ(dw.grid().text(1, "ls_a1"), "1");
  EXPECT_FALSE(dw.grid().item(2, "ls_a2").has_value()) << "an untouched cell keeps its null";

  // A text the user changed is reported when the editor closes the same way.
  dw.activateWindow();
  dw.setFocus();
  doubleClick(3, 1);
  auto* editor = dw.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_7);
  elsewhere.activateWindow();
  elsewhere.setFocus();
  QApplication::processEvents();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.at(0).at(2).toString(), "07");
}

TEST(DataWindowRows, RowsStartWholeAtTheTopAndTheLastEndsInView) {
  // A viewport that holds whole rows and a part of one more, scrolled to the
  // end by code and by the user's scroll bar: no row is shown in part.
  GridObject obj;
  obj.name = "dw_rows";
  obj.columns = {col("ls_issue", "期号")};
  DataWindow dw;
  dw.setDataObject(obj);
  for (int i = 0; i < 60; ++i) dw.grid().setItem(dw.insertRow(0), 1, QString::number(i + 1));
  const int rowH = dw.rowHeight(0);
  dw.resize(200, dw.horizontalHeader()->height() + 2 * dw.frameWidth() + 10 * rowH + rowH / 2);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  const auto expectWholeRows = [&](const char* how) {
    SCOPED_TRACE(how);
    const int top = dw.rowAt(0);
    ASSERT_GE(top, 0);
    EXPECT_EQ(dw.rowViewportPosition(top), 0) << "the top row starts at the top";
    EXPECT_LE(dw.rowViewportPosition(59) + rowH, dw.viewport()->height()) << "the last row in view";
  };
  dw.scrollToRow(60);
  QApplication::processEvents();
  expectWholeRows("scrolled by code");
  dw.verticalScrollBar()->setValue(0);
  dw.verticalScrollBar()->setValue(dw.verticalScrollBar()->maximum());
  QApplication::processEvents();
  expectWholeRows("scroll bar at its end");
  dw.resize(200, dw.height() + rowH / 3);
  QApplication::processEvents();
  expectWholeRows("after a resize");
}

TEST(DataWindowRows, TheHeaderBandIsAsHighAsTheObjectSaysUnlessTheGridIsTooLow) {
  GridObject obj;
  obj.name = "dw_band";
  obj.columns = {col("ls_issue", "期号")};
  obj.headerHeight = 160;
  obj.summaries = {{"t_1", [](const Grid&) { return QString("总统计期"); }, {}, 1, {}},
                   {"t_2", [](const Grid& g) { return QString::number(g.rowCount()); }, {}, 2, {}}};
  DataWindow dw;
  dw.setDataObject(obj);
  dw.resize(200, 300);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));
  EXPECT_EQ(dw.horizontalHeader()->height(), rt::unitsToPxY(160));
  EXPECT_EQ(dw.viewport()->geometry().top(), dw.frameWidth() + rt::unitsToPxY(160));
  // Too low for the band and the strip: the band gives way to the strip.
  dw.resize(200, rt::unitsToPxY(160) + 2 * dw.frameWidth() + 10);
  QApplication::processEvents();
  EXPECT_LT(dw.horizontalHeader()->height(), rt::unitsToPxY(160));
  EXPECT_TRUE(dw.bandsFit());
}

// Placed columns reach to the place of the next column shown; a hidden
// column takes no room, so the one before it reaches past it; the last
// column, one whose neighbour is not placed and one without a place are as
// wide as their cells. Their edges convert from the first place, so each
// placed column starts where its place says.
TEST(DataWindowColumns, PlacedColumnsReachToTheNextOneShown) {
  struct Spec {
    const char* name;
    int x, width;
    bool visible;
    int shownUnits;  // -1: not shown
  };
  // clang-format off
  const Spec specs[] = {
      {"a",      14, 100, true,  116},  // to b
      {"b",     130,  50, true,  130},  // past the hidden h, to c
      {"h",     200,  40, false,  -1},
      {"c",     260,  60, true,   60},  // d has no place
      {"d",      -1,  80, true,   80},  // no place of its own
      {"e",     400,  70, true,  100},  // to the computed column's place
  };
  // clang-format on
  GridObject o;
  o.name = "dw_placed";
  for (const Spec& s : specs) {
    Column c;
    c.name = s.name;
    c.header = s.name;
    c.x = s.x;
    c.width = s.width;
    c.visible = s.visible;
    o.columns << c;
  }
  GridObject::Computed own;
  own.name = "t_own";
  own.header = "t";
  own.value = [](const Grid&, int r) { return QString::number(r); };
  own.width = 30;
  own.x = 500;
  o.computed << own;

  DataWindow dw;
  dw.setDataObject(o);
  const rt::GridModel* m = dw.gridModel();
  ASSERT_EQ(m->columnCount(), 6);  // five data columns shown and the computed one
  int section = 0;
  for (const Spec& s : specs) {
    if (s.shownUnits < 0) {
      EXPECT_EQ(m->sectionOfGridColumn(dw.grid().columnIndex(s.name)), -1) << s.name;
      continue;
    }
    SCOPED_TRACE(s.name);
    ASSERT_EQ(m->gridColumn(section), dw.grid().columnIndex(s.name));
    EXPECT_EQ(m->widthUnits(section), s.shownUnits);
    if (s.x >= 0 && s.x < 400) {  // those before the column without a place
      EXPECT_EQ(dw.horizontalHeader()->sectionPosition(section), rt::unitsToPxX(s.x - 14));
    }
    ++section;
  }
  EXPECT_EQ(m->widthUnits(5), 30);  // the last: its own width
  EXPECT_EQ(dw.columnWidth(3), rt::unitsToPxX(80));
  EXPECT_EQ(dw.columnWidth(4), rt::unitsToPxX(500 - 14) - rt::unitsToPxX(400 - 14));
  EXPECT_EQ(dw.columnWidth(5), rt::unitsToPxX(530 - 14) - rt::unitsToPxX(500 - 14));
}
