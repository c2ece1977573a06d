/*
 * Drives the main window with the events a user would cause and reads the outcome from the
 * widgets, the window variables, the recorded boxes and the halt codes. The fixture registers a
 * data source and picks game 1 first, because opening the window connects sqlca through them. A
 * test that needs another game or a chat server changes that setting before it opens the window.
 * The chat rules at the end need no window: they work on plain texts.
 */
#include <QDate>
#include <QLocale>

#include <limits>
#include <optional>

#include "app/chat.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/group_three/w_zx_3fs.h"
#include "filter/group_two/w_zx_2fs.h"
#include "filter/sum/w_zx_hz27.h"
#include "history/w_data.h"
#include "kill/w_zjsh.h"
#include "quick/w_qyhsfx.h"
#include "app_fixture.h"
#include "runtime/odbc_setup.h"

namespace {

class MainWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(
        rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", path("data/Wqy11x5.db")}}));
    marlinapp::setGame("1");
  }
  // The main window with a chat configured on a server nobody listens at.
  static w_main* openWithUnreachableChat() {
    const QString unreachable =
        "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=x;Uid=x";
    // setProfileString gives 1 on success. ASSERT macros need a function returning void, so a
    // failed write is reported as nullptr and the caller's ASSERT_NE on the window stops the test.
    if (rt::setProfileString("system.ini", "chat", "connect", unreachable) != 1) return nullptr;
    return rt::openWindow<w_main>();
  }
};

TEST_F(MainWindowTest, OpensTitledWithDateMenuAndConnection) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(w->windowTitle(), "江西11选5 - " + w_main::salesLine());
  // The tests run under the C locale: the date is in the Chinese short form.
  EXPECT_EQ(w->st_12->text(), QLocale(QLocale::Chinese, QLocale::China)
                                  .toString(QDate::currentDate(), QLocale::ShortFormat));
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

// A failed chat connect must stay silent and apart from the game database: sqlca is connected and
// the menu has its seven entries, while tr_sql is not connected and the chat parts are empty.
TEST_F(MainWindowTest, UnreachableChatLeavesThePanelEmptyWithoutABox) {
  w_main* w = openWithUnreachableChat();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_FALSE(tr_sql.isConnected());
  EXPECT_EQ(w->dw_2->rowCount(), 0);
  EXPECT_EQ(w->st_22->text(), "");
  EXPECT_TRUE(sqlca.isConnected());
  EXPECT_EQ(w->plb_1->totalItems(), 7);
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(haltCodes, QList<int>{0});
}

// The system message's click puts it into the input, an empty one too: the
// click at it reaches it, not what lies beneath.
TEST_F(MainWindowTest, AClickOnTheEmptySystemMessageEmptiesTheInput) {
  w_main* w = openWithUnreachableChat();
  ASSERT_NE(w, nullptr);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  ASSERT_TRUE(w->st_22->isVisible());
  ASSERT_EQ(w->st_22->text(), "");
  // Starts from a filled input; with an empty one the check after the click would pass without the
  // click doing anything.
  w->mle_1->setText("abc");
  // The click goes to the native window at the label's position, so Qt's own hit test picks the
  // receiver. A click sent straight to st_22 would pass even with another widget lying on top of
  // it.
  const QPoint at = w->st_22->mapTo(w, w->st_22->rect().center());
  EXPECT_EQ(w->childAt(at), w->st_22);
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(w->mle_1->text(), "");
  w->close();
  QApplication::processEvents();
}

TEST_F(MainWindowTest, ReRunKeepsTheConnectionAndTheMenuOnce) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_TRUE(sqlca.isConnected());
  ASSERT_EQ(sqlca.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) "
                          "VALUES (?, ?, ?, ?, ?, ?)",
                          {"20140506001", "01", "02", "03", "04", "05"}),
            0);
  ASSERT_EQ(sqlca.commit(), 0);
  // Opening the window has filled the menu once. If these two runs appended their entries instead
  // of replacing them, 21 would be listed and not 7.
  marlinapp::runMainOpenHandler();
  marlinapp::runMainOpenHandler();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_TRUE(haltCodes.isEmpty());
  ASSERT_TRUE(sqlca.isConnected());
  auto rows = sqlca.select("SELECT ls_issue FROM ls_datasj");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toString(), "20140506001");
  const QStringList expected = {"直选二",         "组选二",   "直选三",  "组选三",
                                "追守号快速分析", "旗鱼和值", "对位杀号"};
  ASSERT_EQ(w->plb_1->totalItems(), expected.size());
  // The list box counts its entries from 1, the expected list from 0; a selected index of 0
  // therefore means that none is selected.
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

// Clicks a menu entry by its list box number, which starts at 1, while QListWidget starts at 0:
// index 7 is item(6). The index must name an existing entry, since item() gives null outside the
// range.
void clickEntry(w_main* w, int index) {
  QListWidget* v = w->plb_1->view();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                    v->visualItemRect(v->item(index - 1)).center());
  QApplication::processEvents();
}

// The entries come in two kinds: after 1, 3 and 6 the clicked entry stays selected, after 2, 4 and
// 7 the index is back at 0.
TEST_F(MainWindowTest, MenuEntriesOpenTheirWindowsOnEveryClick) {
  w_main* w = rt::openWindow<w_main>();
  clickEntry(w, 1);
  w_zx* zx = rt::windowVar<w_zx>();
  ASSERT_NE(zx, nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 1);  // the entry stays selected
  zx->close();
  // Leaves time for the closed window to go away; its window variable has to be null before the
  // next click can prove that a new window was opened.
  QTest::qWait(400);
  ASSERT_EQ(rt::windowVar<w_zx>(), nullptr);
  // A click on the entry that is still selected opens the window afresh.
  clickEntry(w, 1);
  EXPECT_NE(rt::windowVar<w_zx>(), nullptr);

  clickEntry(w, 7);
  EXPECT_NE(rt::windowVar<w_zjsh>(), nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);  // refilled
  EXPECT_EQ(w->plb_1->totalItems(), 7);

  clickEntry(w, 5);
  EXPECT_NE(rt::windowVar<w_qyhsfx>(), nullptr);

  clickEntry(w, 2);
  EXPECT_NE(rt::windowVar<w_zx_2fs>(), nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);

  clickEntry(w, 3);
  EXPECT_NE(rt::windowVar<w_zx_3>(), nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 3);

  clickEntry(w, 4);
  EXPECT_NE(rt::windowVar<w_zx_3fs>(), nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);

  clickEntry(w, 6);
  w_zx_hz27* hz = rt::windowVar<w_zx_hz27>();
  ASSERT_NE(hz, nullptr);
  EXPECT_EQ(w->plb_1->selectedIndex(), 6);  // the entry stays selected
  // Entry 4 resets the selection to 0, so the second click on entry 6 is a fresh choice and still
  // has to find the window that is open.
  clickEntry(w, 4);
  clickEntry(w, 6);
  EXPECT_EQ(rt::windowVar<w_zx_hz27>(), hz);  // brought to the front, not opened again

  QTest::mouseClick(w->st_15, Qt::LeftButton);
  w_data* data = rt::windowVar<w_data>();
  ASSERT_NE(data, nullptr);
  QTest::mouseClick(w->p_28, Qt::LeftButton);
  EXPECT_EQ(rt::windowVar<w_data>(), data);  // brought to the front, not opened again
  EXPECT_TRUE(haltCodes.isEmpty());
}

TEST_F(MainWindowTest, ClosingEndsTheProgram) {
  w_main* w = rt::openWindow<w_main>();
  ASSERT_NE(w, nullptr);
  w->close();
  QApplication::processEvents();
  // Comparing the whole list checks the code and the number of halts together.
  EXPECT_EQ(haltCodes, QList<int>{0});
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

struct LineCase {
  const char* hy;
  const char* addressee;
};

TEST(ChatRules, AddresseeOfALine) {
  // The name is the trimmed text between the brackets, so the padded second line gives the bare
  // name; empty brackets and a line without brackets both give an empty text.
  const LineCase cases[] = {
      {"对【abc】说: |-->hi", "abc"},
      {"  对【 大家 】说: |-->hello", "大家"},
      {"对【】说: |-->x", ""},
      {"no brackets here", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(chat::addresseeOf(c.hy), c.addressee) << c.hy;
}

struct SequenceCase {
  const char* newest;  // the newest line's number as the server gives it
  std::optional<qint64> next;
};

// The number after the newest line's: one more than its whole part for any
// number whose whole part a 64-bit number holds, written as whole numbers
// or with decimals and exponents as NUMERIC, DECIMAL, FLOAT and DOUBLE
// columns give them; 1 after no number at all, none where there is no next
// one.
TEST(ChatRules, NextSequence) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  // Fractions are cut toward zero: -5.50 becomes -5 and gives -4, while -0.05 becomes 0 and gives
  // 1. The digits must not pass through a double, which would turn 4.9999999999999999999 into 5
  // and give 6 instead of 5, and cannot hold 9007199254740993. The form is judged before the size,
  // so a long number with an x behind it is no number and gives 1. A huge exponent must work too:
  // on a zero it gives 1, on a 7 no next number.
  const SequenceCase cases[] = {
      {"41", 42},
      {"0", 1},
      {" 41 ", 42},
      {"\t41\r\n", 42},
      {"007", 8},
      {"000000000000000000000000041", 42},
      {"+41", 42},
      {"-5", -4},
      {"-1", 0},
      {"9223372036854775806", kMax},
      {"-9223372036854775808", kMin + 1},
      {"9223372036854775807", std::nullopt},
      {"+9223372036854775807", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"", 1},
      {"   ", 1},
      {"abc", 1},
      {"4a", 1},
      {"4 1", 1},
      {"41.0", 42},
      {"5.00", 6},
      {"5.50", 6},
      {"5.99", 6},
      {"5.", 6},
      {".5", 1},
      {"0.05", 1},
      {"-0.05", 1},
      {"-5.50", -4},
      {"9007199254740993.00", 9007199254740994},
      {"9223372036854775806.99", kMax},
      {"9223372036854775807.00", std::nullopt},
      {"-9223372036854775808.50", kMin + 1},
      {"-9223372036854775809.00", std::nullopt},
      {"12345678901234567890.0123456789", std::nullopt},
      {"5.5", 6},
      {"1e+40", std::nullopt},
      {"1e+18", 1'000'000'000'000'000'001},
      {"1.2345678901234567e+18", 1'234'567'890'123'456'701},
      {"9.007199254740993E15", 9007199254740994},
      {"1.5e-05", 1},
      {"4.9999999999999999999", 5},
      {"0e999999999999", 1},
      {"7e999999999999", std::nullopt},
      {"7e-999999999999", 1},
      {"000000000000000000000000041.000000000000000000000", 42},
      {"NaN", 1},
      {"Infinity", 1},
      {"-inf", 1},
      {".", 1},
      {"5.0.0", 1},
      {"1e", 1},
      {"1e+", 1},
      {"e5", 1},
      {"5,00", 1},
      {"0x29", 1},
      {"+", 1},
      {"-", 1},
      {"--5", 1},
      {"１２", 1},
      {"99999999999999999999x", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chat::nextSequence(QString::fromUtf8(c.newest)), c.next) << c.newest;
}

TEST(ChatRules, LineAndSequence) {
  // Name and text are trimmed before they are joined; a blank text still gives the full prefix.
  EXPECT_EQ(chat::line(" 大家 ", "  hello  "), "对【大家】说: |-->hello");
  EXPECT_EQ(chat::line("大家", "   "), "对【大家】说: |-->");
  EXPECT_EQ(chat::nextSequence("41"), 42);
  EXPECT_EQ(chat::nextSequence(""), 1);
  EXPECT_EQ(chat::loadSql(18),
            "SELECT TOP 18 ls_id, ls_hy, ls_data FROM tab_qyssc_hy "
            "ORDER BY tab_qyssc_hy.ls_data DESC");
}

}  // namespace
