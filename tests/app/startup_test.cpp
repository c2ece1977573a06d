#include <QFile>
#include <QSqlQuery>

#include "app/startup.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "app_fixture.h"
#include "runtime/odbc_setup.h"
#include "runtime/single_instance.h"

using marlinapp::OsKind;
using marlinapp::StartupConfig;

namespace {

class StartupTest : public AppTest {
 protected:
  // The game connection's PRAGMA synchronous (2 = FULL).
  static int syncLevel() {
    const auto rows = sqlca.select("PRAGMA synchronous");
    const int level = rows.size() == 1 ? rows[0][0].toInt() : -1;
    (void)sqlca.commit();
    return level;
  }
  rt::SingleInstance lock;  // a fresh lock per test stands for a fresh process
  StartupConfig config(OsKind os = OsKind::Linux, QString driver = "SQLite3") {
    StartupConfig c;
    c.os = os;
    c.driver = driver;
    c.lock = &lock;
    return c;
  }
};

TEST_F(StartupTest, FirstStartRegistersSourcesAndOpensTheChosenGame) {
  chooseGameWhenAsked(2);
  w_main* w = marlinapp::startUp(config());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(ini("start", "first6"), "2");
  EXPECT_EQ(ini("start", "first"), "0");
  EXPECT_EQ(marlinapp::game(), "2");
  for (const char* dsn : {"Wqy11x5", "Wqy11x5_2"}) {
    EXPECT_EQ(rt::userDataSourceAttribute(dsn, "Driver"), "SQLite3") << dsn;
    EXPECT_EQ(rt::userDataSourceAttribute(dsn, "SyncPragma"), "FULL") << dsn;
  }
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Database"), path("data/Wqy11x5.db"));
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5_2", "Database"), path("data/Wqy11x5_2.db"));

  EXPECT_TRUE(w->windowTitle().startsWith("十一运夺金 - "));
  ASSERT_TRUE(sqlca.isConnected());
  EXPECT_FALSE(sqlca.AutoCommit);
  // A fresh install opens on an empty history of the chosen game.
  EXPECT_TRUE(QFile::exists(path("data/Wqy11x5_2.db")));
  EXPECT_FALSE(QFile::exists(path("data/Wqy11x5.db")));
  auto rows = sqlca.select("SELECT COUNT(*) FROM ls_datasj");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toInt(), 0);
  EXPECT_EQ(syncLevel(), 2) << "synchronous=FULL";
  EXPECT_TRUE(haltCodes.isEmpty());
}

// The menu list gets the focus at start and again whenever the main window
// is activated; Qt's automatic current entry is no pick of the user's.
TEST_F(StartupTest, NoAnalysisWindowOpensUnlessTheUserPicksOne) {
  chooseGameWhenAsked(1);
  w_main* w = marlinapp::startUp(config());
  ASSERT_NE(w, nullptr);
  auto settle = [] {
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
      QTest::qWait(20);
    }
  };
  QApplication::setActiveWindow(w);
  settle();
  ASSERT_TRUE(w->plb_1->view()->hasFocus());
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr) << "after the choice";

  // The menu is refilled (as after closing a window, an import or an
  // update), the main window loses the activation and gets it back.
  marlinapp::runMainOpenHandler();
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QApplication::setActiveWindow(&other);
  settle();
  QApplication::setActiveWindow(w);
  w->activateWindow();
  settle();
  EXPECT_TRUE(w->plb_1->view()->hasFocus());
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr) << "after re-activation";
  EXPECT_EQ(w->plb_1->selectedIndex(), 0);

  // A real click on an entry opens exactly that window.
  QListWidget* v = w->plb_1->view();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualItemRect(v->item(2)).center());
  settle();
  EXPECT_NE(rt::windowVar<w_zx_3>(), nullptr);
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(StartupTest, SecondCopyIsRefusedBeforeItWritesAnything) {
  ASSERT_EQ(rt::setProfileString("system.ini", "start", "first6", "1"), 1);
  rt::SingleInstance running;
  ASSERT_TRUE(running.acquire("marlinapp"));
  chooseGameWhenAsked(2);  // would answer, were the choice asked
  EXPECT_EQ(marlinapp::startUp(config()), nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "提示信息");
  EXPECT_EQ(dialogs->boxes[0].text, "程序已经运行了!");
  EXPECT_EQ(dialogs->boxes[0].icon, rt::Icon::Information);
  EXPECT_EQ(ini("start", "first6"), "1");
  EXPECT_EQ(rt::windowVar<w_main>(), nullptr);
}

struct Refusal {
  const char* name;
  OsKind os;
  const char* driver;
  const char* title;
  const char* text;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class StartupRefusalTest : public StartupTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StartupRefusalTest, EndsWithItsBoxAndLeavesTheFirstStartFlag) {
  const Refusal& r = GetParam();
  chooseGameWhenAsked(1);
  EXPECT_EQ(marlinapp::startUp(config(r.os, r.driver)), nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, r.title);
  EXPECT_EQ(dialogs->boxes[0].text, r.text);
  EXPECT_EQ(dialogs->boxes[0].buttons, rt::Buttons::Ok);
  EXPECT_EQ(ini("start", "first6"), "1");  // the choice was made before
  EXPECT_EQ(ini("start", "first"), "<missing>");
  EXPECT_EQ(rt::windowVar<w_main>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, StartupRefusalTest,
    ::testing::Values(
        Refusal{"NoDriver", OsKind::Linux, "NoSuchDriver", "错误", "未安装SQLite3 ODBC Driver"},
        // Debian lists a "SQLite" driver whose library is not shipped.
        Refusal{"DeadDriver", OsKind::Linux, "SQLite", "错误", "未安装SQLite3 ODBC Driver"},
        Refusal{"UnknownSystem", OsKind::Unknown, "SQLite3", "错误!",
                "该软件只能在Windows或WindowsNT上运行!!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, LaterStartSkipsTheSetupAndKeepsTheFirstFolder) {
  // The sources point at the folder of an earlier first start.
  const QString first = path("first/data/Wqy11x5.db");
  ASSERT_TRUE(rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", first}}));
  ASSERT_EQ(rt::setProfileString("system.ini", "start", "first", "0"), 1);
  chooseGameWhenAsked(1);
  // With the flag cleared the driver is not checked: a bogus one passes.
  w_main* w = marlinapp::startUp(config(OsKind::Unknown, "NoSuchDriver"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Database"), first);
  EXPECT_TRUE(QFile::exists(first));
  EXPECT_TRUE(w->windowTitle().startsWith("江西11选5 - "));
  // The source of an earlier release names no sync; the connection does.
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "SyncPragma"), "");
  EXPECT_EQ(syncLevel(), 2) << "synchronous=FULL";
}

// The driver manager keeps what it once read of the data sources for the
// life of the process, so a start without the game's source runs in a
// process of its own (the death-test child re-runs this binary).
TEST_F(StartupTest, MissingDataSourceShowsTheDriversTextAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ASSERT_EQ(rt::setProfileString("system.ini", "start", "first", "0"), 1);
        chooseGameWhenAsked(2);
        const bool ended = marlinapp::startUp(config()) == nullptr;
        const bool box = dialogs->boxes.size() == 1 &&
                         dialogs->boxes[0].title == "数据库连接错误" &&
                         dialogs->boxes[0].text.contains("not found") &&
                         dialogs->boxes[0].icon == rt::Icon::Exclamation;
        std::exit(ended && box && haltCodes.size() == 1 && !sqlca.isConnected() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(DatabaseFile, RootFolderHasNoDoubledSeparator) {
  EXPECT_EQ(marlinapp::databaseFile("/", "Wqy11x5.db"), "/data/Wqy11x5.db");
  EXPECT_EQ(marlinapp::databaseFile("/home/u", "Wqy11x5.db"), "/home/u/data/Wqy11x5.db");
}

}  // namespace
