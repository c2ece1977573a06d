// The column captions of the grids as the windows show them: each caption's
// ground, weight, frame and alignment, read from the drawn header.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "runtime/datawindow.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "support/header_shot.h"
#include "support/window_test.h"
#include "windows_fixture.h"

namespace {

// One letter a caption, left to right over the shown columns:
//   grounds  Y (254,248,134)  O (220,216,0)  G (175,215,136)  P (250,206,156)
//            R (253,226,202)  F the button face  W white  - the platform's
//   weights  b bold  n normal
//   frames   r raised  f flat  - the platform's
//   align    c centred  l left
struct Look {
  const char* window;
  const char* grid;
  const char* grounds;
  const char* weights;
  const char* frames;
  const char* align;
};

// clang-format off
const Look kLooks[] = {
    // dw_qyhsfx: 日 期, 形态选择, A..N, ABC..LMN, A20, A21.
    {"w_qyhsfx", "dw_2", "FFYYYOOOGGGPPPRRYOGPRFF", "nnbbbbbbbbbbbbbbbbbbbbb",
     "rrfffffffffffffffffffff", "ccccccccccccccccccccccc"},
    // dw_qyhsfx_tj: 所选形态, A-N, 0..15, GHI, JKL, LMN, A20, A21.
    {"w_qyhsfx", "dw_5", "FFYYYOOOGGGPPPRRYOGPRFF", "nnbbbbbbbbbbbbbbbbbbbbb",
     "rrfffffffffffffffffffff", "ccccccccccccccccccccccc"},
    // dw_zjsh: 期号, 号码, twelve 杀, 统计, A, ABC..LMN, A20, A21.
    {"w_zjsh", "dw_1", "FFYYYOOOGGGPPPRRYOGPRFF", "nnbbbbbbbbbbbbbbbbbbbbb",
     "fffffffffffffffffffffff", "ccccccccccccccccccccccc"},
    // dw_tj and dw_tj2: green on white, 24 shown columns.
    {"w_zx", "dw_3", "WWWWWWWWWWWWWWWWWWWWWWWW", "nnnnnnnnnnnnnnnnnnnnnnnn",
     "ffffffffffffffffffffffff", "cccccccccccccccccccccccc"},
    {"w_zx", "dw_13", "WWWWWWWWWWWWWWWWWWWWWWWW", "nnnnnnnnnnnnnnnnnnnnnnnn",
     "ffffffffffffffffffffffff", "cccccccccccccccccccccccc"},
    // dw_yz111 and dw_yz222: "   期号" stands at the left.
    {"w_zx", "dw_11", "--------", "nnnnnnnn", "--------", "lccccccc"},
    {"w_zx", "dw_15", "---", "nnn", "---", "lcc"},
};
// clang-format on

QColor groundOf(char code, QColor face) {
  switch (code) {
    case 'Y': return {254, 248, 134};
    case 'O': return {220, 216, 0};
    case 'G': return {175, 215, 136};
    case 'P': return {250, 206, 156};
    case 'R': return {253, 226, 202};
    case 'W': return Qt::white;
    default: return face;
  }
}

using HeaderLookTest = legibility::WindowsTest;

TEST_F(HeaderLookTest, CaptionsShowTheirGroundWeightFrameAndAlignment) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(std::string(look.window) + "/" + look.grid);
    QPointer<QWidget> w = make(QString::fromLatin1(look.window));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    auto* dw = w->findChild<rt::DataWindow*>(QString::fromLatin1(look.grid));
    ASSERT_NE(dw, nullptr);
    const testenv::HeaderShot shot = testenv::HeaderShot::of(*dw);
    const rt::GridModel* m = dw->gridModel();
    const int n = int(strlen(look.grounds));
    ASSERT_EQ(m->columnCount(), n);
    const QColor face = dw->horizontalHeader()->palette().color(QPalette::Button);
    for (int s = 0; s < n; ++s) {
      const QString caption = m->headerData(s, Qt::Horizontal).toString();
      SCOPED_TRACE("caption " + std::to_string(s + 1) + " \"" + caption.toStdString() + "\"");
      if (look.grounds[s] != '-') {
        EXPECT_EQ(shot.ground(s).name(), groundOf(look.grounds[s], face).name());
      }
      // The header draws each caption in the font the model gives it.
      const QFont font = m->headerData(s, Qt::Horizontal, Qt::FontRole).value<QFont>();
      EXPECT_EQ(font.bold(), look.weights[s] == 'b');
      if (look.frames[s] == 'r') {
        EXPECT_TRUE(shot.raised(s));
      } else if (look.frames[s] == 'f') {
        EXPECT_TRUE(shot.flat(s));
        EXPECT_FALSE(shot.raised(s));
      }
      const QRect r = shot.section(s), ink = shot.inkBounds(s);
      if (caption.trimmed().isEmpty()) {
        EXPECT_TRUE(ink.isEmpty());
        continue;
      }
      ASSERT_FALSE(ink.isEmpty());
      const int before = ink.left() - r.left(), after = r.right() - ink.right();
      if (look.align[s] == 'l') {
        EXPECT_LT(before, after - 10);
      } else {
        EXPECT_LE(std::abs(before - after), 3);
      }
    }
    delete w.data();
  }
}

// Bold and normal captions of one grid: a bold caption leaves more ink than
// the same text would at normal weight, which the header shows next to it.
TEST_F(HeaderLookTest, BoldCaptionsAreDrawnHeavier) {
  QPointer<QWidget> w = make(QStringLiteral("w_qyhsfx"));
  ASSERT_TRUE(w);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  auto* dw = w->findChild<rt::DataWindow*>(QStringLiteral("dw_2"));
  ASSERT_NE(dw, nullptr);
  const testenv::HeaderShot bold = testenv::HeaderShot::of(*dw);
  // "ABC" (bold) against the same grid with its captions at normal weight.
  rt::GridObject plain = *dw->dataObject();
  for (rt::Column& c : plain.columns) c.headerBold = false;
  dw->setDataObject(plain);
  QApplication::processEvents();
  const testenv::HeaderShot normal = testenv::HeaderShot::of(*dw);
  for (int s : {2, 16, 22}) {  // "A", "ABC", "A21"
    SCOPED_TRACE(s);
    ASSERT_GT(normal.ink(s), 0);
    EXPECT_GT(bold.ink(s), normal.ink(s) * 11 / 10);
  }
  delete w.data();  // before the object it shows now
}

}  // namespace

// The statistics heading lies over the statistics grid's header band and
// leaves its first row in view, in every filter window.
TEST_F(HeaderLookTest, TheStatisticsHeadingCoversTheHeaderBandOnly) {
  for (const char* name : {"w_zx", "w_zx_2fs", "w_zx_3", "w_zx_3fs", "w_zx_hz27"}) {
    SCOPED_TRACE(name);
    QPointer<QWidget> w = make(QString::fromLatin1(name));
    ASSERT_TRUE(w);
    w->show();
    auto* heading = w->findChild<QWidget*>("st_14");
    auto* grid = w->findChild<rt::DataWindow*>("dw_15");
    ASSERT_TRUE(heading && grid);
    const int headingBottom = heading->mapTo(w, QPoint(0, heading->height())).y();
    const int headerTop = grid->horizontalHeader()->mapTo(w, QPoint(0, 0)).y();
    const int rowsTop = grid->viewport()->mapTo(w, QPoint(0, 0)).y();
    EXPECT_LE(headerTop, heading->mapTo(w, QPoint(0, 0)).y() + 2);
    EXPECT_LE(headingBottom, rowsTop) << "the first row starts below the heading";
    delete w;
  }
}
