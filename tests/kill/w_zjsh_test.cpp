#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "filter/direct_two/w_zx.h"
#include "kill/w_zjsh.h"
#include "runtime/app_globals.h"
#include "runtime/clipboard.h"
#include "runtime/dialogs.h"
#include "runtime/grid_model.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "support/game_db.h"
#include "support/http_server.h"
#include "support/kill_page.h"
#include "support/test_env.h"
#include "support/tab_walk.h"
#include "support/window_test.h"

namespace {

const QString kTip = QStringLiteral("提示！");

class KillWindowTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    clipboard = rt::installMemoryClipboard();
    ASSERT_TRUE(server.listen());
    QFile f(testenv::fixture("zjsh_page.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    page = f.readAll();
    ASSERT_EQ(rt::setProfileString("system.ini", "web", "kill", server.url("/").toString()), 1);
    marlinapp::setGame("1");
  }
  void TearDown() override {
    testenv::WindowTest::TearDown();
    rt::setClipboardService(nullptr);
    marlinapp::setGame(QString());
  }

  void servePage(const QString& path) { server.serve(path, page, "text/html; charset=utf-8"); }
  w_zjsh* openWindow() {
    servePage("/shahao/jx11x5/first1_20.html");
    return rt::openWindow<w_zjsh>();
  }
  // The window shown over a page of 20 periods for each of the five positions.
  w_zjsh* openShownOnTwentyPeriods() {
    page = testenv::killPage(20);
    for (int p = 1; p <= 5; ++p) servePage(QStringLiteral("/shahao/jx11x5/first%1_20.html").arg(p));
    w_zjsh* w = rt::openWindow<w_zjsh>();
    if (w) w->show();
    return w;
  }
  QStringList boxTexts() const {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    return out;
  }
  static void choosePage(w_zjsh* w, int page) { w->tab_1->setCurrentIndex(page - 1); }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  rt::MemoryClipboard* clipboard = nullptr;
  testenv::HttpServer server;
  QByteArray page;
};

TEST_F(KillWindowTest, OpeningFetchesAndParsesThe20PeriodPageOfPosition1) {
  w_zjsh* w = openWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "旗鱼11选5专家杀号");
  EXPECT_EQ(server.requests(), QStringList({"/shahao/jx11x5/first1_20.html"}));
  EXPECT_EQ(w->li_index, 1);
  EXPECT_EQ(w->dw_1->rowCount(), 4);
  EXPECT_EQ(w->dw_1->currentRow(), 4);
  EXPECT_EQ(w->dw_1->text(4, "ls_hm"), "当前杀号");
  EXPECT_EQ(w->sle_1->text(), "26121804");
  EXPECT_EQ(w->sle_2->text(), "0307");
  EXPECT_TRUE(w->cb_5->isEnabled());
  EXPECT_TRUE(boxTexts().isEmpty());
  // The cut of the delivered page is cached.
  QFile cache("data/zxqh/zjsh.db");
  ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(cache.readAll()).startsWith("<th>统计</th>"));

  // The rest as the layout gives it.
  EXPECT_TRUE(w->cbx_1->checked());
  EXPECT_FALSE(w->cbx_2->checked() || w->cbx_3->checked());
  for (rt::CheckBox* b : {w->cbx_4, w->cbx_5, w->cbx_6, w->cbx_7}) EXPECT_FALSE(b->checked());
  QStringList tolerances;
  for (int p = 1; p <= 5; ++p) {
    tolerances << w->toleranceField(p)->text();
    EXPECT_TRUE(w->reduceButton(p)->isHidden());
    EXPECT_EQ(w->reduceButton(p)->isEnabled(), p == 1);
  }
  EXPECT_EQ(tolerances, QStringList({"01", "01", "012", "012", "012"}));
  EXPECT_EQ(w->dw_6->rowCount(), 0);
  EXPECT_TRUE(w->mle_1->text().isEmpty());
  EXPECT_TRUE(w->st_10->text().isEmpty());

  // The menu's second choice brings the same window up again without a fetch.
  EXPECT_EQ(rt::openWindow<w_zjsh>(), w);
  EXPECT_EQ(server.requests().size(), 1);
}

// Each grid's page label lies over its lower right part and stays empty.
// The current period's row, scrolled to the grid's foot by the page parse,
// shows as the grid draws it, and a click on its right end reaches the grid.
TEST_F(KillWindowTest, TheEmptyPageLabelHidesNoPartOfTheCurrentRow) {
  w_zjsh* w = openShownOnTwentyPeriods();
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QList<rt::DataWindow*> grids = {w->dw_1, w->dw_2, w->dw_3, w->dw_4, w->dw_5};
  const QList<rt::StaticText*> labels = {w->st_11, w->st_12, w->st_13, w->st_14, w->st_15};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    if (p > 1) choosePage(w, p);
    rt::DataWindow* dw = grids[p - 1];
    rt::StaticText* label = labels[p - 1];
    QWidget* tabPage = label->parentWidget();
    QTest::qWait(1);
    ASSERT_EQ(dw->text(dw->currentRow(), "ls_hm"), "当前杀号");
    EXPECT_TRUE(label->text().isEmpty());
    ASSERT_TRUE(label->isVisible());

    const int row = dw->currentRow() - 1;
    const int last = dw->columnAt(dw->viewport()->width() - 1);
    QRect cells = dw->visualRect(dw->model()->index(row, 0))
                      .united(dw->visualRect(dw->model()->index(row, last)));
    cells &= dw->viewport()->rect();
    const QRect onPage(dw->viewport()->mapTo(tabPage, cells.topLeft()), cells.size());
    const QRect covered = onPage & label->geometry();
    ASSERT_FALSE(covered.isEmpty()) << "the label lies over the row's right end";

    const QImage drawn =
        dw->viewport()->grab(cells).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = tabPage->grab(onPage).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == drawn) << "the row shows other pixels than the grid draws";
    QWidget* hit = tabPage->childAt(covered.center());
    EXPECT_TRUE(hit && (hit == dw || dw->isAncestorOf(hit)));
  }
}

// The kill grids have no horizontal scroll bar: their view ends at the
// statistics column, and whatever the player does there, 期号 stays at the
// left edge where it stood. The clicks land on statistics in view, and each
// is given the time after which Qt would scroll its cell into view.
TEST_F(KillWindowTest, GridsKeepTheirLeftEdgeUnderClicksKeysAndTheWheel) {
  w_zjsh* w = openShownOnTwentyPeriods();
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QList<rt::DataWindow*> grids = {w->dw_1, w->dw_2, w->dw_3, w->dw_4, w->dw_5};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    if (p > 1) choosePage(w, p);
    rt::DataWindow* dw = grids[p - 1];
    QTest::qWait(1);
    ASSERT_GT(dw->rowCount(), 2);
    int stat = -1;
    for (int s = 0; s < dw->model()->columnCount(); ++s)
      if (dw->grid().columnName(dw->gridModel()->gridColumn(s)) == "a13") stat = s;
    ASSERT_GE(stat, 0);
    QHeaderView* header = dw->horizontalHeader();
    const int left = header->sectionViewportPosition(0);
    ASSERT_EQ(left, 0);
    // The view ends about at the statistics column's right end; a style
    // with a wider scroll bar than this one ends it inside that column.
    ASSERT_LT(stat + 1, dw->model()->columnCount());
    ASSERT_GE(dw->visualRect(dw->model()->index(0, stat + 1)).right(), dw->viewport()->width());
    dw->resize(dw->width() - dw->columnWidth(stat) / 2, dw->height());
    QApplication::processEvents();
    ASSERT_GT(dw->visualRect(dw->model()->index(0, stat)).right(), dw->viewport()->width());
    // The statistic of a row the player sees: the grid stands at its foot,
    // with the current row and those just above it in view.
    const auto statCell = [&](int row) {
      const QRect r = dw->visualRect(dw->model()->index(row - 1, stat)) & dw->viewport()->rect();
      EXPECT_FALSE(r.isEmpty()) << "row " << row << " is in view";
      EXPECT_EQ(dw->rowAt(r.center().y()), row - 1);
      EXPECT_EQ(dw->columnAt(r.center().x()), stat);
      return r.center();
    };
    const int current = dw->currentRow();
    ASSERT_GT(current, 2);
    struct Act {
      const char* what;
      std::function<void()> act;
      bool click = false;
    };
    const Act acts[] = {
        {"a click on the current row's statistic",
         [&] { QTest::mouseClick(dw->viewport(), Qt::LeftButton, {}, statCell(current)); }, true},
        {"a click on the statistic of the row above",
         [&] { QTest::mouseClick(dw->viewport(), Qt::LeftButton, {}, statCell(current - 1)); },
         true},
        {"a double-click on the statistic two rows above",
         [&] { QTest::mouseDClick(dw->viewport(), Qt::LeftButton, {}, statCell(current - 2)); },
         true},
        {"a sideways wheel",
         [&] {
           const QPointF at = dw->viewport()->rect().center();
           QWheelEvent e(at, dw->viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(dw->viewport(), &e);
         }},
        {"a drag from the statistic to the right edge",
         [&] {
           const QPoint from = statCell(current - 1);
           const QPoint edge(dw->viewport()->width() - 2, from.y());
           QTest::mousePress(dw->viewport(), Qt::LeftButton, {}, from);
           QTest::mouseMove(dw->viewport(), edge);
           QTest::qWait(400);  // the drag scrolls on a timer while it rests at the edge
           QTest::mouseRelease(dw->viewport(), Qt::LeftButton, {}, edge);
         },
         true},
        {"the keys Right and End",
         [&] {
           dw->setFocus();
           for (int k = 0; k < 25; ++k) QTest::keyClick(dw, Qt::Key_Right);
           QTest::keyClick(dw, Qt::Key_End);
         }},
    };
    for (const Act& a : acts) {
      SCOPED_TRACE(a.what);
      dw->horizontalScrollBar()->setValue(0);  // each act from the left edge
      a.act();
      // A click scrolls its cell into view once it is sure to be no
      // double-click, unless a press comes first: every click is given the
      // time, so that the next act cannot cancel it.
      QTest::qWait(a.click ? QApplication::doubleClickInterval() + 250 : 1);
      EXPECT_EQ(header->sectionViewportPosition(0), left);
      EXPECT_EQ(dw->horizontalScrollBar()->value(), 0);
      EXPECT_EQ(dw->columnAt(1), 0) << "期号 is the first column shown";
    }
  }
}

TEST_F(KillWindowTest, PageChoiceFetchesByGamePeriodsAndPosition) {
  w_zjsh* w = openWindow();
  marlinapp::setGame("2");
  servePage("/shahao/11x5/first3_50.html");
  click(w->cbx_2);
  EXPECT_TRUE(w->cbx_2->checked());
  EXPECT_FALSE(w->cbx_1->checked());
  EXPECT_EQ(server.requests().size(), 1);  // a period box fetches nothing
  choosePage(w, 3);
  EXPECT_EQ(server.requests().last(), "/shahao/11x5/first3_50.html");
  EXPECT_EQ(w->li_index, 3);
  EXPECT_TRUE(w->cb_7->isEnabled());
  EXPECT_FALSE(w->cb_6->isEnabled());
  EXPECT_EQ(w->dw_3->rowCount(), 4);
  EXPECT_EQ(w->dw_3->text(1, "ls_hm"), "01");
  EXPECT_EQ(w->sle_4->text(), "0307");
  EXPECT_EQ(w->dw_1->rowCount(), 4);  // the other pages keep theirs
  EXPECT_EQ(w->dw_2->rowCount(), 0);
  EXPECT_TRUE(w->sle_3->text().isEmpty());

  // No period box: a notice, nothing fetched, the page still counts as chosen.
  click(w->cbx_2);
  EXPECT_FALSE(w->cbx_2->checked());
  choosePage(w, 4);
  EXPECT_EQ(w->li_index, 4);
  EXPECT_EQ(server.requests().size(), 2);
  EXPECT_FALSE(w->cb_8->isEnabled());
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|请选择好统计期数据在进行此项操作。"}));
}

TEST_F(KillWindowTest, AFailedOrWrongPageLeavesTheGridsAsTheyWere) {
  w_zjsh* w = openWindow();
  const QString failed = kTip + "|杀号数据下载失败，请检查网络连接后再试。";
  const QString wrong = kTip + "|下载的页面中没有杀号统计数据。";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QString message;
    bool fetched;
  };
  const Case cases[] = {
      {"not found",
       [&] { server.serve("/shahao/jx11x5/first1_20.html", "gone", "text/html", 404); }, failed,
       true},
      {"no statistics table",
       [&] { server.serve("/shahao/jx11x5/first1_20.html", "<html>busy</html>"); }, wrong, true},
      {"page too large",
       [&] {
         server.serve("/shahao/jx11x5/first1_20.html", page + QByteArray(5 * 1024 * 1024, ' '));
       },
       failed, true},
      {"unknown game", [&] { marlinapp::setGame("3"); }, failed, false},
  };
  for (const Case& c : cases) {
    // Page 1 again after a look at page 2, whose page is missing.
    choosePage(w, 2);
    EXPECT_EQ(w->dw_2->rowCount(), 0) << c.name;
    dialogs->boxes.clear();
    c.arrange();
    const int before = int(server.requests().size());
    choosePage(w, 1);
    EXPECT_EQ(server.requests().size() > before, c.fetched) << c.name;
    EXPECT_EQ(boxTexts(), QStringList({c.message})) << c.name;
    EXPECT_EQ(w->dw_1->rowCount(), 4) << c.name;
    EXPECT_EQ(w->sle_2->text(), "0307") << c.name;
    servePage("/shahao/jx11x5/first1_20.html");
    marlinapp::setGame("1");
  }
}

TEST_F(KillWindowTest, PlayTypeBoxesRegenerateAndSetTheRows) {
  w_zjsh* w = openWindow();
  click(w->cbx_6);
  EXPECT_EQ(w->dw_6->rowCount(), 990);
  EXPECT_EQ(w->dw_6->text(990, "ls_issue"), "11,10,09");
  auto enabled = [&] {
    QString s;
    for (int p = 1; p <= 5; ++p)
      s += QString(w->killField(p)->isEnabled() && w->toleranceField(p)->isEnabled() ? "E" : "-") +
           (w->reduceButton(p)->isVisible() ? "V" : "h");
    return s;
  };
  w->show();
  EXPECT_EQ(enabled(), "EVEVEV-h-h");
  click(w->cbx_7);
  EXPECT_FALSE(w->cbx_6->checked());
  EXPECT_EQ(enabled(), "-h-hEVEVEV");
  click(w->cbx_5);
  EXPECT_EQ(w->dw_6->rowCount(), 110);
  EXPECT_EQ(enabled(), "-h-h-hEVEV");
  click(w->cbx_4);
  EXPECT_EQ(enabled(), "EVEV-h-h-h");
  EXPECT_FALSE(w->cbx_5->checked());
  // Unticking changes nothing else.
  click(w->cb_5);
  ASSERT_EQ(w->st_10->text(), "110");
  click(w->cbx_4);
  EXPECT_FALSE(w->cbx_4->checked());
  EXPECT_EQ(enabled(), "EVEV-h-h-h");
  EXPECT_EQ(w->dw_7->rowCount(), 110);
  // Ticking again starts a new list; the count stays as the last press left it.
  click(w->cbx_4);
  EXPECT_EQ(w->dw_7->rowCount(), 0);
  EXPECT_TRUE(w->mle_1->text().isEmpty());
  EXPECT_EQ(w->st_10->text(), "110");
}

TEST_F(KillWindowTest, ReductionsChainAcrossPositions) {
  w_zjsh* w = openWindow();
  w->show();
  // Before any list.
  w->cb_5_clicked();
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|请先设定好“选二或选三注数后在进行此项操作。”"}));
  EXPECT_EQ(w->st_10->text(), "0");
  dialogs->boxes.clear();

  click(w->cbx_4);
  w->em_1->setText("0");
  click(w->cb_5);  // first numbers 03 and 07 struck
  EXPECT_EQ(w->st_10->text(), "90");
  EXPECT_EQ(w->dw_7->rowCount(), 90);
  EXPECT_EQ(w->dw_7->text(1, "ls_issue"), "01,02");

  servePage("/shahao/jx11x5/first2_20.html");
  choosePage(w, 2);
  ASSERT_EQ(w->sle_3->text(), "0307");
  w->em_2->setText("");  // an empty tolerance lets only items without a hit pass
  click(w->cb_6);
  EXPECT_EQ(w->st_10->text(), "72");
  EXPECT_EQ(w->dw_6->rowCount(), 110);
  const QStringList kept = w->dw_7->grid().column("ls_issue");
  EXPECT_EQ(w->mle_1->text(), zjsh::listText(kept).replace("\r\n", "\n"));
  for (const QString& item : kept) {
    EXPECT_FALSE(item.startsWith("03") || item.startsWith("07")) << item;
    EXPECT_FALSE(item.endsWith("03") || item.endsWith("07")) << item;
  }

  // No kill numbers on the further pass: a notice, nothing changes.
  w->sle_3->setText("");
  click(w->cb_6);
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|当前没有任何可以缩水的条件号码。"}));
  EXPECT_EQ(w->st_10->text(), "72");

  // Emptying the text by hand starts again from the full list.
  w->mle_1->setText("");
  w->sle_3->setText("05");
  w->em_2->setText("1");
  click(w->cb_6);
  EXPECT_EQ(w->st_10->text(), "10");
}

// The tolerances show their digits alone, whole in their boxes, and the
// reduction reads what the user types over them.
TEST_F(KillWindowTest, TolerancesShowTheirDigitsAloneAndTakeWhatIsTyped) {
  w_zjsh* w = openWindow();
  w->show();
  const struct {
    rt::EditMask* field;
    const char* text;
  } fields[] = {
      {w->em_1, "01"}, {w->em_2, "01"}, {w->em_3, "012"}, {w->em_4, "012"}, {w->em_5, "012"}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field->objectName().toStdString());
    EXPECT_EQ(f.field->text(), f.text);
    EXPECT_EQ(f.field->displayText().trimmed(), f.text);
    EXPECT_FALSE(f.field->displayText().contains(u'_'));
    // Within the frame and the edit's own text margins, 2 px each side.
    const int frame = f.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f.field);
    EXPECT_LE(f.field->fontMetrics().horizontalAdvance(f.text) + 2 * (frame + 2), f.field->width());
  }
  // "01" lets every item with at most one struck number through.
  click(w->cbx_4);
  click(w->cb_5);
  EXPECT_EQ(w->st_10->text(), "110");
  // Typed over, by a user who tabs into the field: only items without a hit.
  w->mle_1->setText("");
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->em_1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(w->em_1->hasFocus());
  QTest::keyClicks(w->em_1, "0");
  EXPECT_EQ(w->em_1->text(), "0");
  click(w->cb_5);
  EXPECT_EQ(w->st_10->text(), "90");
}

TEST_F(KillWindowTest, KillNumbersTypedApartStrikeLikeTheJoinedOnes) {
  w_zjsh* w = openWindow();
  w->show();
  ASSERT_EQ(w->sle_2->text(), "0307");
  click(w->cbx_4);
  w->em_1->setText("0");
  w->sle_2->clear();
  QTest::keyClicks(w->sle_2, "03, 07");
  click(w->cb_5);
  EXPECT_EQ(w->st_10->text(), "90");
  for (const QString& item : w->dw_7->grid().column("ls_issue"))
    EXPECT_FALSE(item.startsWith("03") || item.startsWith("07")) << item;
}

// Tab runs from the page strip down the period and kill fields, through the
// full list and the result buttons to the tolerances and the result text;
// the period and play boxes and the position grids take clicks only.
TEST_F(KillWindowTest, TabRunsDownTheFieldsAndSkipsTheBoxesAndGrids) {
  w_zjsh* w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(testenv::tabWalk(w->tab_1->tabBar(), 15).join(' ').toStdString(),
            "tab_1 sle_1 sle_2 sle_3 sle_4 sle_5 sle_6 dw_6 cb_11 cb_10 em_1 em_2 em_3 em_4 "
            "em_5 mle_1");
  for (QWidget* c : std::initializer_list<QWidget*>{w->cbx_1, w->cbx_4, w->cbx_7, w->dw_1, w->dw_5})
    EXPECT_EQ(c->focusPolicy(), Qt::ClickFocus) << c->objectName().toStdString();
}

TEST_F(KillWindowTest, KillFieldsTakeTenCharactersAndTolerancesDigitsOnly) {
  w_zjsh* w = openWindow();
  w->show();
  w->sle_5->clear();
  QTest::keyClicks(w->sle_5, "030507091104");
  EXPECT_EQ(w->sle_5->text(), "0305070911");
  // Blanks and commas between the numbers do not count against the ten.
  w->sle_5->clear();
  QTest::keyClicks(w->sle_5, "03 05,07, 09 1104");
  EXPECT_EQ(w->sle_5->text(), "03 05,07, 09 11");
  w->em_3->clear();
  QTest::keyClicks(w->em_3, "1a2345678");
  EXPECT_EQ(w->em_3->text(), "12345");
}

TEST_F(KillWindowTest, CopyPutsTheListTextOnTheClipboard) {
  w_zjsh* w = openWindow();
  w->show();
  click(w->cbx_4);
  click(w->cb_10);
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|当前没有任何号码可复制。"}));
  EXPECT_TRUE(clipboard->value.isEmpty());
  dialogs->boxes.clear();
  w->sle_2->setText("0102");
  w->em_1->setText("1");
  click(w->cb_5);
  ASSERT_EQ(w->st_10->text(), "20");
  click(w->cb_10);
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|号码已成功复制到了剪切板！"}));
  EXPECT_EQ(clipboard->value, zjsh::listText(w->dw_7->grid().column("ls_issue")));
  EXPECT_TRUE(clipboard->value.startsWith("01,02\r\n01,03\r\n"));
  // Blanks are text too.
  w->mle_1->setText("  ");
  click(w->cb_10);
  EXPECT_EQ(clipboard->value, "  ");
}

TEST_F(KillWindowTest, HandOffReplacesTheDirectTwoWindowsNumberList) {
  ASSERT_TRUE(testenv::connectGameDatabase("1"));
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(40)));
  w_zjsh* w = openWindow();
  w->show();
  click(w->cbx_4);
  click(w->cb_11);
  EXPECT_EQ(boxTexts(), QStringList({kTip + "|当前没有任何注数可以添加到旗鱼选号。"}));
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
  dialogs->boxes.clear();

  // An open w_zx with a longer list of its own, in another mode and position.
  w_zx* zx = rt::openWindow<w_zx>();
  ASSERT_TRUE(zx);
  zx->dw_10->grid().setColumn("ls_issue", zjsh::orderedPairs());

  w->em_1->setText("1");
  click(w->cb_5);  // items beginning with 03 or 07
  ASSERT_EQ(w->dw_7->rowCount(), 20);
  click(w->cb_11);
  EXPECT_EQ(rt::windowVar<w_zx>(), zx);
  EXPECT_EQ(zx->ddlb_1->text(), "数据A");
  EXPECT_TRUE(zx->cbx_1->checked());
  EXPECT_FALSE(zx->cbx_2->checked());
  EXPECT_EQ(zx->dw_10->grid().column("ls_issue"), w->dw_7->grid().column("ls_issue"));

  click(w->cbx_5);
  w->sle_6->setText("11");
  servePage("/shahao/jx11x5/first5_20.html");
  choosePage(w, 5);  // the page overwrites the typed kill numbers
  ASSERT_EQ(w->sle_6->text(), "0307");
  w->em_5->setText("1");
  click(w->cb_9);
  ASSERT_EQ(w->dw_7->rowCount(), 20);
  click(w->cb_11);
  EXPECT_TRUE(zx->cbx_2->checked());
  EXPECT_FALSE(zx->cbx_1->checked());
  EXPECT_EQ(zx->dw_10->grid().column("ls_issue"), w->dw_7->grid().column("ls_issue"));
  EXPECT_TRUE(zx->dw_10->text(1, "ls_issue").endsWith(",03"));

  // A closed w_zx is opened for the hand-off.
  zx->close();
  ASSERT_EQ(rt::windowVar<w_zx>(), nullptr);
  click(w->cb_11);
  w_zx* again = rt::windowVar<w_zx>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ddlb_1->text(), "数据A");
  EXPECT_TRUE(again->cbx_2->checked());
  EXPECT_EQ(again->dw_10->grid().column("ls_issue"), w->dw_7->grid().column("ls_issue"));
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("\n").toStdString();
}

// Only web pages are fetched: a host of another scheme is a failed download
// and never reads what it points at.
TEST_F(KillWindowTest, AHostThatIsNoWebAddressIsAFailedDownload) {
  w_zjsh* w = openWindow();
  QDir().mkpath(path("site/shahao/jx11x5"));
  QFile local(path("site/shahao/jx11x5/first2_20.html"));
  ASSERT_TRUE(local.open(QIODevice::WriteOnly));
  local.write(page);
  local.close();
  for (const QString& host : {"file://" + path("site"), QString("ftp://127.0.0.1")}) {
    ASSERT_EQ(rt::setProfileString("system.ini", "web", "kill", host), 1);
    dialogs->boxes.clear();
    choosePage(w, 2);
    EXPECT_EQ(boxTexts(), QStringList({kTip + "|杀号数据下载失败，请检查网络连接后再试。"}))
        << host;
    EXPECT_EQ(w->dw_2->rowCount(), 0) << host;
    choosePage(w, 1);
  }
}

// Closing the window while a page downloads ends the download; the window
// goes once the handler is back, and no message follows.
TEST_F(KillWindowTest, ClosingTheWindowDuringTheDownloadEndsIt) {
  QPointer<w_zjsh> w = openWindow();
  ASSERT_TRUE(w);
  testenv::HttpServer::Route slow;
  slow.body = page;
  slow.contentType = "text/html; charset=utf-8";
  slow.delayMs = 4000;
  server.route("/shahao/jx11x5/first2_20.html", slow);
  dialogs->boxes.clear();
  QTimer::singleShot(150, w, [w] { w->close(); });
  QElapsedTimer t;
  t.start();
  QEventLoop outer;
  bool aliveAfterHandler = false;
  QTimer::singleShot(0, w, [&] {
    choosePage(w, 2);
    aliveAfterHandler = !w.isNull();
    outer.quit();
  });
  outer.exec();
  EXPECT_TRUE(aliveAfterHandler);
  EXPECT_LT(t.elapsed(), 3000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 3000));
  EXPECT_TRUE(boxTexts().isEmpty());
}

}  // namespace
