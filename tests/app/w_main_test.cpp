#include <QDate>
#include <QLocale>

#include "app/chat.h"
#include "app_fixture.h"
#include "runtime/odbc_setup.h"

namespace {

class MainWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(rt::writeUserDataSource("Wqy11x5", "SQLite3",
                                        {{"Database", path("data/Wqy11x5.db")}}));
    marlinapp::setGame("1");
  }
};

TEST_F(MainWindowTest, OpensTitledWithDateMenuAndConnection) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(w->windowTitle(), "江西11选5 - " + w_main::salesLine());
  EXPECT_EQ(w->st_12->text(),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  EXPECT_TRUE(sqlca.isConnected());
  // Without a configured chat nothing reaches out and the panel stays hidden.
  EXPECT_FALSE(w->chatConfigured());
  EXPECT_FALSE(tr_sql.isConnected());
  EXPECT_FALSE(w->dw_2->isVisible());
  EXPECT_FALSE(w->mle_1->isVisible());
  EXPECT_TRUE(w->plb_1->isVisible());
  // The filler's button lies below the window's bottom edge.
  EXPECT_GE(w->cb_1->geometry().top(), w->height());
}

TEST_F(MainWindowTest, ReRunKeepsTheConnectionAndTheMenuOnce) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_TRUE(sqlca.isConnected());
  ASSERT_EQ(sqlca.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) "
                          "VALUES (?, ?, ?, ?, ?, ?)",
                          {"20140506001", "01", "02", "03", "04", "05"}),
            0);
  ASSERT_EQ(sqlca.commit(), 0);
  marlinapp::runMainOpenHandler();
  marlinapp::runMainOpenHandler();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_TRUE(haltCodes.isEmpty());
  ASSERT_TRUE(sqlca.isConnected());
  auto rows = sqlca.select("SELECT ls_issue FROM ls_datasj");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toString(), "20140506001");
  const QStringList expected = {"直选二", "组选二", "直选三", "组选三",
                                "追守号快速分析", "旗鱼和值", "对位杀号"};
  ASSERT_EQ(w->plb_1->totalItems(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(w->plb_1->text(i + 1), expected[i]);
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);  // the filler leaves no entry chosen
  EXPECT_EQ(w->windowTitle(), "江西11选5 - " + w_main::salesLine());
}

TEST_F(MainWindowTest, UnknownGameKeepsTheDesignedTitleAndFailsToConnect) {
  marlinapp::setGame("3");
  rt::openWindow<w_main>();
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "数据库连接错误");
  EXPECT_EQ(haltCodes.size(), 1);
}

TEST_F(MainWindowTest, ActivationChoosesNoMenuEntry) {
  w_main* w = rt::openWindow<w_main>();
  QApplication::setActiveWindow(w);
  w->plb_1->setFocus();
  QTest::qWait(100);
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);
}

TEST_F(MainWindowTest, ClosingEndsTheProgram) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_NE(w, nullptr);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(haltCodes, QList<int>{0});
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

struct LineCase {
  const char* hy;
  const char* addressee;
};

TEST(ChatRules, AddresseeOfALine) {
  const LineCase cases[] = {
      {"对【abc】说: |-->hi", "abc"},
      {"  对【 大家 】说: |-->hello", "大家"},
      {"对【】说: |-->x", ""},
      {"no brackets here", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(chat::addresseeOf(c.hy), c.addressee) << c.hy;
}

TEST(ChatRules, LineAndSequence) {
  EXPECT_EQ(chat::line(" 大家 ", "  hello  "), "对【大家】说: |-->hello");
  EXPECT_EQ(chat::line("大家", "   "), "对【大家】说: |-->");
  EXPECT_EQ(chat::nextSequence("41"), 42);
  EXPECT_EQ(chat::nextSequence(""), 1);
  EXPECT_EQ(chat::loadSql(18),
            "SELECT TOP 18 ls_id, ls_hy, ls_data FROM tab_qyssc_hy "
            "ORDER BY tab_qyssc_hy.ls_data DESC");
}

}  // namespace
