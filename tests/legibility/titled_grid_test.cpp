// The titled grids of every window enlarge over the window's client area by
// their maximise box and by a double-click on their bar, and restore; those
// with a minimise box reduce to their bar.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/fonts.h"
#include "runtime/titled_frame.h"
#include "support/window_test.h"
#include "windows_fixture.h"

namespace {

using rt::TitledFrame;

struct Titled {
  const char* window;
  const char* grid;
  bool minimizeBox;
};

const Titled kTitled[] = {
    {"w_zx", "dw_8", false},
    {"w_zx", "dw_11", false},
    {"w_zx", "dw_12", true},
    {"w_zx", "dw_13", true},
    {"w_zx_2fs", "dw_8", false},
    {"w_zx_2fs", "dw_11", false},
    {"w_zx_2fs", "dw_12", true},
    {"w_zx_2fs", "dw_13", true},
    {"w_zx_3", "dw_8", false},
    {"w_zx_3", "dw_11", false},
    {"w_zx_3", "dw_12", true},
    {"w_zx_3", "dw_13", true},
    {"w_zx_3fs", "dw_8", false},
    {"w_zx_3fs", "dw_11", false},
    {"w_zx_3fs", "dw_12", true},
    {"w_zx_3fs", "dw_13", true},
    {"w_qyhsfx", "dw_5", false},
    // The sum window, once it is part of the program (its first page's
    // formula grid dw_14 enlarges over that page).
    {"w_zx_hz27", "dw_8", false},
    {"w_zx_hz27", "dw_11", false},
    {"w_zx_hz27", "dw_12", true},
    {"w_zx_hz27", "dw_13", true},
    {"w_zx_hz27", "dw_14", false},
};

using TitledGridTest = legibility::WindowsTest;

// The widget the user would hit at the middle of the window.
QWidget* atCentre(QWidget* window) { return window->childAt(window->rect().center()); }

TEST_F(TitledGridTest, EnlargeRestoreAndMinimise) {
  for (const Titled& t : kTitled) {
    SCOPED_TRACE(std::string(t.window) + "/" + t.grid);
    QPointer<QWidget> w = make(QString::fromLatin1(t.window));
    ASSERT_TRUE(w);
    w->show();
    auto* grid = w->findChild<rt::DataWindow*>(QString::fromLatin1(t.grid));
    ASSERT_NE(grid, nullptr);
    TitledFrame* frame = rt::titledFrameOf(grid);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->maximizeButton(), nullptr);
    EXPECT_EQ(frame->minimizeButton() != nullptr, t.minimizeBox);
    QWidget* client = frame->parentWidget();
    // The sum window's formula grid lies on a tab page and enlarges over
    // it; every other titled grid over the window's client area.
    if (QLatin1String(t.grid) == QLatin1String("dw_14")) {
      ASSERT_NE(qobject_cast<rt::TabPage*>(client), nullptr);
      // The page in front, its tab enabled, as after a data-mode choice.
      for (QWidget* p = client->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
          tabs->setEnabled(true);
          tabs->setCurrentWidget(client);
          break;
        }
    } else
      EXPECT_EQ(client, w.data());
    frame->show();  // a hidden titled grid is measured as when it is shown
    const QRect normal = frame->geometry();
    const qsizetype depth = client->children().indexOf(frame);
    // The formula grid already nearly fills its page; the others are small.
    const bool onPage = client != w.data();
    if (!onPage) {
      EXPECT_LT(normal.height(), client->height());
    }

    // The maximise box: over the whole client area, in front of every control.
    frame->maximizeButton()->click();
    EXPECT_EQ(frame->state(), TitledFrame::State::Maximized);
    EXPECT_EQ(frame->geometry(), client->rect());
    EXPECT_TRUE(frame->isAncestorOf(atCentre(client)) || atCentre(client) == frame);
    if (!onPage) {
      EXPECT_GT(grid->height(), normal.height());
    }
    frame->maximizeButton()->click();
    EXPECT_EQ(frame->state(), TitledFrame::State::Normal);
    EXPECT_EQ(frame->geometry(), normal);
    // Back behind the controls the layout puts in front of it.
    EXPECT_EQ(client->children().indexOf(frame), depth);

    // A double-click on the bar does the same.
    QWidget* bar = frame->titleBar();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 3, bar->height() / 2));
    EXPECT_EQ(frame->geometry(), client->rect());
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 3, bar->height() / 2));
    EXPECT_EQ(frame->geometry(), normal);
    EXPECT_FALSE(grid->isHidden());

    if (t.minimizeBox) {
      frame->minimizeButton()->click();
      EXPECT_EQ(frame->state(), TitledFrame::State::Minimized);
      EXPECT_EQ(frame->geometry().topLeft(), normal.topLeft());
      EXPECT_EQ(frame->height(), frame->titleBarHeight() + 2);
      EXPECT_TRUE(grid->isHidden());
      frame->minimizeButton()->click();
      EXPECT_EQ(frame->geometry(), normal);
      EXPECT_FALSE(grid->isHidden());
    }
    delete w.data();
  }
}

TEST_F(TitledGridTest, EnlargedMergeGridShowsItsRowsAndFullIssues) {
  rt::applyUiLook();
  QPointer<QWidget> w = make("w_zx");
  w->show();
  auto* grid = w->findChild<rt::DataWindow*>("dw_8");
  for (int i = 0; i < 40; ++i) {
    const int r = grid->insertRow(0);
    grid->setItem(r, "ls_issue", QStringLiteral("201408220%1").arg(i + 10));
  }
  rt::titledFrameOf(grid)->maximize();
  QApplication::processEvents();
  // Rows are shown, not just the header and the summary strip.
  EXPECT_GE(grid->viewport()->height() / grid->rowHeight(0), 20);
  const int col = 0;  // the issue comes first
  EXPECT_GE(grid->columnWidth(col),
            grid->fontMetrics().horizontalAdvance(QStringLiteral("20140822037")) + 2);
  delete w.data();
}

}  // namespace
