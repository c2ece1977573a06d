// The kill-number window hands its three-number items to the direct-three window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "kill/w_zjsh.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "support/http_server.h"
#include "support/window_test.h"

namespace {

// The page is served under the path that zjsh::pageUrl builds for game "1", 20 periods and
// position 1, so the window can load it without the real site.
class KillThreeHandOffTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    ASSERT_TRUE(server.listen());
    QFile f(testenv::fixture("zjsh_page.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    server.serve("/shahao/jx11x5/first1_20.html", f.readAll(), "text/html; charset=utf-8");
    ASSERT_EQ(rt::setProfileString("system.ini", "web", "kill", server.url("/").toString()), 1);
    marlinapp::setGame("1");
  }
  void TearDown() override {
    testenv::WindowTest::TearDown();
    // The game set in SetUp outlives the fixture, so it is cleared here and the next test does not
    // start with "1".
    marlinapp::setGame(QString());
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  testenv::HttpServer server;
};

TEST_F(KillThreeHandOffTest, FrontAndBackThreeGoToTheDirectThreeWindow) {
  ASSERT_TRUE(testenv::connectGameDatabase("1"));
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(40)));
  w_zjsh* w = rt::openWindow<w_zjsh>();
  ASSERT_TRUE(w);
  w->show();
  const QStringList items = {"01,02,03", "11,10,09", "05,01,07"};
  struct Case {
    rt::CheckBox* box;
    bool front;
  };
  // Both rounds use the same kill window. In the second, the direct-three window must change from
  // cbx_2 to cbx_1.
  for (const Case& c : {Case{w->cbx_7, false}, Case{w->cbx_6, true}}) {
    SCOPED_TRACE(c.front);
    click(c.box);
    ASSERT_TRUE(c.box->checked());
    // The items are written straight into the grid, so no reduction has to run first.
    w->dw_7->grid().setColumn("ls_issue", items);
    // Emptied before the click, so the last check of the round sees just the boxes this hand-off
    // raised.
    dialogs->boxes.clear();
    click(w->cb_11);
    w_zx_3* z = rt::windowVar<w_zx_3>();
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ddlb_1->text(), "数据A");
    EXPECT_EQ(z->cbx_1->checked(), c.front);
    EXPECT_EQ(z->cbx_2->checked(), !c.front);
    EXPECT_TRUE(z->cb_4->isEnabled());
    // One row for each of the 40 draws inserted above.
    EXPECT_EQ(z->dw_3->rowCount(), 40);
    EXPECT_EQ(z->dw_10->grid().column("ls_issue"), items);
    EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("\n").toStdString();
  }
}

}  // namespace
