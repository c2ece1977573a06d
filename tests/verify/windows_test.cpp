/*
 * Drives the number verification and number output windows with simulated clicks and keys against
 * a temporary game database, with scripted dialogs and an in-memory clipboard. Tests fill the
 * global st_yz record through a small helper, which then calls handOff(); that opens the window or
 * re-initialises the one already open. Results are read back from the grids, labels, edits and ini
 * values. The settings files have relative names, so each test's temporary working folder keeps
 * its remembered conditions apart from those of other tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "filter/direct_two/w_zx.h"
#include "filter/grid_objects.h"
#include "runtime/app_globals.h"
#include "runtime/clipboard.h"
#include "runtime/dialogs.h"
#include "runtime/ini.h"
#include "support/game_db.h"
#include "support/test_env.h"
#include "verify/w_hm_yz.h"
#include "verify/w_znch_2.h"

namespace {

class VerifyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The folder must be current before a test reads or writes yu2.ini, as that name is resolved
    // against it.
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    clipboard = rt::installMemoryClipboard();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
    // st_yz outlives a test, so it is reset to keep one test's issue, type and items out of the
    // next.
    st_yz = st_hm_yz{};
  }
  void TearDown() override {
    // Deleting one top-level widget can destroy others that it owns. The QPointers turn null in
    // that case, so no widget is deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    // Windows and their pending events are finished while the database connection and both
    // services still exist.
    QApplication::processEvents();
    testenv::disconnectGameDatabase();
    rt::setDialogService(nullptr);
    rt::setClipboardService(nullptr);
    // The working folder is left before dir_ is destroyed, which removes the folder.
    QDir::setCurrent(testenv::workDir());
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The user types into an edit and confirms with Enter.
  static void type(QLineEdit* e, const QString& text) {
    // Selecting everything and pressing Delete makes the new text replace the old. With an empty
    // text this leaves the edit blank, which is how a condition is cleared.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // The user clicks the tab of a page.
  static void choosePage(rt::Tab* tab, int index) { tab->setCurrentIndex(index - 1); }

  // Fills the shared record and hands it over. The window returned may be one that was already
  // open, re-initialised with these values.
  static w_hm_yz* verification(const QString& issue, const QString& type,
                               const QStringList& items) {
    st_yz.ls_issue = issue;
    st_yz.ls_xz = type;
    st_yz.ls_hm = items;
    return w_hm_yz::handOff();
  }

  QTemporaryDir dir_{testenv::root() + "/verify-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  rt::MemoryClipboard* clipboard = nullptr;
};

// ---- number verification ----------------------------------------------

TEST_F(VerifyWindowTest, OpeningRestoresConditionsAndChecksTheNewestFiftyDraws) {
  const QList<testenv::Draw> draws = testenv::syntheticDraws(60, "20140101001", 3);
  ASSERT_TRUE(testenv::insertDraws(draws));
  // Only the first and third conditions are stored, so the others must come back empty. The blanks
  // around AB must survive the restoring, unlike those around the issue and type, which are
  // trimmed.
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "yz1", " AB "), 1);
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "yz3", "C"), 1);
  const testenv::Draw& newest = draws.last();
  // The newest draw's first two numbers form item 1, which guarantees a 前二 hit in the first row.
  const QString hit = newest.numbers[0] + "," + newest.numbers[1];
  w_hm_yz* w = verification(" 20140101061 ", " 前二 ", {hit, "99,99"});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "号码验证....");
  EXPECT_EQ(w->st_2->text(), "20140101061");
  EXPECT_EQ(w->st_3->text(), "前二");
  EXPECT_EQ(w->ls_oldsql, filter::drawSelect());
  const QString want[5] = {" AB ", "", "C", "", ""};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(w->conditions[size_t(k)]->text(), want[k]);
    EXPECT_EQ(w->customLabels[size_t(k)]->text(), want[k]);
    EXPECT_TRUE(w->periodLabels[size_t(k)]->isHidden());
    EXPECT_EQ(w->periodLabels[size_t(k)]->text(), "none");
  }
  const rt::Grid& g = w->dw_2->grid();
  // Of 60 draws only the newest 50 are listed, newest first. Row 50 is therefore draws[10], since
  // 59 - 49 = 10.
  ASSERT_EQ(g.rowCount(), 50);
  EXPECT_EQ(g.text(1, "ls_issue"), newest.issue);
  EXPECT_EQ(g.text(50, "ls_issue"), draws[10].issue);
  EXPECT_EQ(g.text(1, "ls_c6"), hit);
  // The hit belongs to item 1, whose letter is A, and A is shown in ls_a1.
  EXPECT_EQ(g.text(1, "ls_a1"), "1");
  EXPECT_EQ(g.text(1, "ls_c4"), "中");
  EXPECT_EQ(w->tab_1->selectedTab(), 1);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

// An empty item list is valid input: the rows are still filled, and ls_c4 stays unset instead of
// holding an empty mark.
TEST_F(VerifyWindowTest, NoItemsStillListsTheDrawsUnmarked) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(7)));
  w_hm_yz* w = verification("20140101008", "前二", {});
  ASSERT_EQ(w->dw_2->rowCount(), 7);
  for (int r = 1; r <= 7; ++r) EXPECT_FALSE(w->dw_2->item(r, "ls_c4").has_value());
}

TEST_F(VerifyWindowTest, SamePeriodCheckListsTheDrawsOfTheSameDayAndNumber) {
  const QStringList n = {"03", "07", "01", "11", "05"};
  // The period is the last five characters of the issue, day and number: 20140506023 gives 06023.
  // That fits three of these draws across months and years, while 06022 and 07023 do not fit.
  ASSERT_TRUE(testenv::insertDraws({{"20130106023", n},
                                    {"20140406023", {"01", "02", "03", "04", "05"}},
                                    {"20140506022", n},
                                    {"20140507023", n},
                                    {"20140506023", n}}));
  w_hm_yz* w = verification("20140506023", "后二", {"08,09", "11,05"});
  ASSERT_EQ(w->dw_2->rowCount(), 5);
  click(w->cb_3);
  const rt::Grid& g = w->dw_4->grid();
  EXPECT_EQ(g.column("ls_issue"), QStringList({"20130106023", "20140406023", "20140506023"}));
  // 后二 takes the fourth and fifth numbers, 11,05, which is the second item and so marks ls_a2.
  EXPECT_EQ(g.text(1, "ls_a2"), "1");
  EXPECT_EQ(g.text(1, "ls_c4"), "中");
  // This draw ends in 04,05, which is no item, so the row is listed without a mark.
  EXPECT_FALSE(g.item(2, "ls_c4").has_value());
  EXPECT_EQ(w->tab_1->selectedTab(), 3);
  EXPECT_EQ(w->dw_2->rowCount(), 5);  // the latest-draws page keeps its rows

  // A tail that is no period matches nothing and breaks nothing.
  for (const char* bad : {"2014050%023", "201405'6023", "2014050_023"}) {
    // In an SQL LIKE pattern % and _ are wildcards, and a quote ends a string literal. Each bad
    // issue has one of them among its last five characters, and samePeriodPattern accepts digits
    // only there.
    w->close();
    QApplication::processEvents();
    w = verification(bad, "后二", {"11,05"});
    click(w->cb_3);
    EXPECT_EQ(w->dw_4->rowCount(), 0) << bad;
    // The page is still brought to the front when nothing matches, so an empty result is visible
    // as such.
    EXPECT_EQ(w->tab_1->selectedTab(), 3);
    EXPECT_EQ(w->dw_2->rowCount(), 5);
  }
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  // The draws are all still there for a real period.
  w->close();
  QApplication::processEvents();
  w = verification("20140506023", "后二", {"11,05"});
  click(w->cb_3);
  EXPECT_EQ(w->dw_4->rowCount(), 3);
}

TEST_F(VerifyWindowTest, ConditionsAreRememberedAndFollowThePages) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(5)));
  w_hm_yz* w = verification("20140101006", "前二", {"01,02"});
  // Typed in lower case to show that the edit raises letters; the raised text is what gets stored
  // and shown.
  type(w->conditions[0], "ac");
  type(w->conditions[3], "J");
  EXPECT_EQ(w->conditions[0]->text(), "AC");
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "yz1", "<missing>"), "AC");
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "yz4", "<missing>"), "J");
  // Confirming one edit stores that condition alone, so an untouched key stays absent from the
  // file.
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "yz2", "<missing>"), "<missing>");
  EXPECT_EQ(w->customLabels[0]->text(), "AC");

  choosePage(w->tab_1, 2);  // from page 1: labels hidden
  EXPECT_TRUE(w->periodLabels[0]->isHidden());
  choosePage(w->tab_1, 3);  // from page 2: labels shown with the conditions
  EXPECT_FALSE(w->periodLabels[0]->isHidden());
  EXPECT_EQ(w->periodLabels[0]->text(), "AC");
  EXPECT_EQ(w->periodLabels[3]->text(), "J");
  type(w->conditions[1], "B");
  EXPECT_EQ(w->periodLabels[1]->text(), "");  // only a page change refreshes them
  choosePage(w->tab_1, 1);                    // from page 3: nothing changes
  EXPECT_FALSE(w->periodLabels[0]->isHidden());

  // An emptied condition must be remembered as empty; otherwise the earlier AC would return when
  // the window is reopened.
  type(w->conditions[0], "");
  w->close();
  QApplication::processEvents();
  w = verification("20140101006", "前二", {"01,02"});
  EXPECT_EQ(w->conditions[0]->text(), "");
  EXPECT_EQ(w->conditions[1]->text(), "B");
  EXPECT_EQ(w->customLabels[3]->text(), "J");
}

TEST_F(VerifyWindowTest, CustomAnalysisCountsHitsOnItsOwnPage) {
  const QList<testenv::Draw> draws = testenv::syntheticDraws(4);
  ASSERT_TRUE(testenv::insertDraws(draws));
  const testenv::Draw& newest = draws.last();
  w_hm_yz* w = verification("20140101005", "前二", {newest.numbers[0] + "," + newest.numbers[1]});
  // Each letter of a condition is counted separately. The newest draw hits item 1, so A counts
  // twice and B not at all, giving 2 in ls_b8.
  type(w->conditions[0], "AAB");
  click(w->cb_1);
  EXPECT_EQ(w->tab_1->selectedTab(), 2);
  const rt::Grid& g = w->dw_3->grid();
  ASSERT_EQ(g.rowCount(), 4);
  EXPECT_EQ(g.column("ls_issue"), w->dw_2->grid().column("ls_issue"));
  EXPECT_EQ(g.text(1, "ls_b8"), "2");
  // The second condition is empty, which counts as 0 and does not leave the cell blank.
  EXPECT_EQ(g.text(1, "ls_b9"), "0");
  // The custom page takes over the hit columns but not the 中 mark, although this draw is a hit on
  // the first page.
  EXPECT_FALSE(g.item(1, "ls_c4").has_value());
}

TEST_F(VerifyWindowTest, ConfirmationAndASecondHandOffUseTheNewItems) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(3)));
  QStringList items;
  // Twelve items are enough to pass the ten letters once, so items 11 and 12 carry A and B again.
  for (int i = 1; i <= 12; ++i) items << QStringLiteral("i%1").arg(i);
  w_hm_yz* w = verification("20140101004", "前二", items);
  click(w->cb_4);  // nothing typed: nothing changes
  EXPECT_EQ(w->mle_1->text(), "");
  QTest::keyClicks(w->sle_16, "b a");
  EXPECT_EQ(w->sle_16->text(), "B A");
  click(w->cb_4);
  // Output follows the order of the items, not of the typed letters, so "B A" still begins with
  // i1. The blank between the letters selects nothing.
  EXPECT_EQ(w->mle_1->text(), "i1 i2 i11 i12 ");

  // A new hand-over re-initialises the open window with its own copy.
  w_hm_yz* again = verification("20140101009", "后二", {"x1", "x2"});
  EXPECT_EQ(again, w);
  EXPECT_EQ(w->st_2->text(), "20140101009");
  EXPECT_EQ(w->mle_1->text(), "");
  // Changing the shared record after the hand-over must not reach the window, so the next
  // confirmation still yields x1 and x2.
  st_yz.ls_hm = {"changed later"};
  QTest::keyClicks(w->sle_16, "AB");
  click(w->cb_4);
  EXPECT_EQ(w->mle_1->text(), "x1 x2 ");
}

// The confirmation of a long item, clicked again: the second click replaces
// the long text with the same one, and is shown as soon as the first.
TEST_F(VerifyWindowTest, ConfirmingALongItemAgainShowsItAtOnce) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(3)));
  QString item;
  while (item.size() < 300'000) item += "01,02,";
  w_hm_yz* w = verification("20140101004", "前二", {item, "01,02"});
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // A selects only the first, long item; the second one has letter B and stays out of the text.
  QTest::keyClicks(w->sle_16, "a");
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    QElapsedTimer timer;
    timer.start();
    click(w->cb_4);
    // Grabbing forces the edit to lay out and paint its text now, so the time limit covers the
    // display and not only the click handling.
    w->mle_1->grab();
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_EQ(w->mle_1->text(), item + ' ');
  }
}

// ---- number output ------------------------------------------------------

class OutputWindowTest : public VerifyWindowTest {
 protected:
  // Besides the issue and type this passes the group letters in ls_xz2 and the wanted scores in
  // ls_hm. Both tests of the items and of the hand-offs rely on these scores to decide what cb_1
  // produces.
  static w_znch_2* output(const QString& issue, const QString& type, const QString& letters,
                          const QStringList& scores) {
    st_yz.ls_issue = issue;
    st_yz.ls_xz = type;
    st_yz.ls_xz2 = letters;
    st_yz.ls_hm = scores;
    return w_znch_2::handOff();
  }
};

TEST_F(OutputWindowTest, OpeningListsTheItemsAndTheNextIssue) {
  struct Case {
    const char* issue;
    const char* type;
    const char* letters;
    const char* next;
    const char* digits;
    const char* count;
  } cases[] = {
      {"20140506078", " 后二 ", "BD", "20140507001", "24", "110注"},
      {"20140531023", "组选后三", "ACE", "20140531024", "135", "165注"},
      {"20141231078", "前三", "", "20150101001", "", "990注"},
      {"20140506023", "直选二", "", "20140506024", "", "0注"},
  };
  // Issue number 078 is the last of a day, so the next issue moves to 001 of the following day,
  // even over a year's end. The counts come from 11 numbers: 110 ordered pairs, 990 ordered
  // triples, 165 unordered triples, and none for an unknown type. The letters ACE show as digits
  // 135.
  for (const Case& c : cases) {
    w_znch_2* w = output(c.issue, c.type, c.letters, {});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "遗传算法出号....");
    EXPECT_EQ(w->st_2->text(), c.next) << c.issue;
    EXPECT_EQ(w->st_4->text(), QString::fromUtf8(c.type).trimmed());
    EXPECT_EQ(w->st_6->text(), c.digits);
    EXPECT_EQ(w->st_7->text(), QString::fromUtf8(c.count));
    EXPECT_EQ(QString::number(w->dw_1->rowCount()) + "注", QString::fromUtf8(c.count));
    // The three buttons that use a result stay disabled until cb_1 has run.
    for (QWidget* b : {w->cb_2, w->cb_3, w->cb_4}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w->cb_1->isEnabled());
  }
}

TEST_F(OutputWindowTest, ProductionAndCopy) {
  clipboard->value = "before";
  // Without letters a score is just the item's digits read as a number: 01,02 scores 102. No pair
  // can score 1, so this run produces nothing.
  w_znch_2* w = output("20140506023", "前二", "", {"1"});
  click(w->cb_1);  // nothing produced
  EXPECT_EQ(w->st_8->text(), "0注");
  // A run without results still enables this button; a disabled one would ignore the click and
  // show no notice.
  click(w->cb_4);
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].text, "当前并没有任何号码！");
  EXPECT_EQ(clipboard->value, "before");
  w = output("20140506023", "前二", "", {"1011", "102"});
  click(w->cb_1);
  // The edit keeps its lines with the platform's line feeds.
  EXPECT_EQ(w->mle_1->text(), "01,02\n10,11\n");
  EXPECT_EQ(w->dw_2->grid().column("ls_issue"), QStringList({"01,02", "10,11"}));
  EXPECT_EQ(w->st_8->text(), "2注");
  for (QWidget* b : {w->cb_2, w->cb_3, w->cb_4}) EXPECT_TRUE(b->isEnabled());
  click(w->cb_1);  // a second click rebuilds
  EXPECT_EQ(w->dw_2->rowCount(), 2);
  click(w->cb_4);
  // The clipboard gets carriage return and line feed pairs, while the edit reports bare line
  // feeds.
  EXPECT_EQ(clipboard->value, "01,02\r\n10,11\r\n");
  ASSERT_EQ(dialogs->boxes.size(), 2);
  EXPECT_EQ(dialogs->boxes[1].title, "提示！");
  EXPECT_EQ(dialogs->boxes[1].text, "号码已成功复制！");
}

TEST_F(OutputWindowTest, VerificationHandOffTakesTheProducedItemsWhole) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(5)));
  w_znch_2* w = output("20140101005", "组选前三", "", {"10203", "91011"});
  click(w->cb_3);  // empty result: nothing opens
  EXPECT_EQ(rt::windowVar<w_hm_yz>(), nullptr);
  click(w->cb_1);
  click(w->cb_3);
  w_hm_yz* v = rt::windowVar<w_hm_yz>();
  ASSERT_NE(v, nullptr);
  // 组选前三 scores the whole item, so 10203 stands for 01,02,03. The items must arrive with all three
  // numbers, not as the pair used for classifying.
  EXPECT_EQ(v->record().ls_hm, QStringList({"01,02,03", "09,10,11"}));
  // The output window passes on the next issue it shows, not the one it was given.
  EXPECT_EQ(v->st_2->text(), "20140101006");
  EXPECT_EQ(v->st_3->text(), "组选前三");
  EXPECT_EQ(v->dw_2->rowCount(), 5);
  // The output window keeps its own hand-over: producing again gives the same.
  click(w->cb_1);
  EXPECT_EQ(w->dw_2->grid().column("ls_issue"), QStringList({"01,02,03", "09,10,11"}));
  // A new hand-off from the quick analysis re-initialises the open window.
  EXPECT_EQ(output("20140101007", "前二", "", {"102"}), w);
  EXPECT_EQ(w->dw_1->rowCount(), 110);
  EXPECT_EQ(w->mle_1->text(), "");
  EXPECT_FALSE(w->cb_3->isEnabled());
}

TEST_F(OutputWindowTest, FilterHandOffReopensTheDirectTwoWindow) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(30)));
  w_znch_2* w = output("20140101030", "前二", "", {"1"});
  click(w->cb_1);
  click(w->cb_2);  // nothing produced: a notice, no window
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "提示！");
  EXPECT_EQ(dialogs->boxes[0].text, "当前并没有任何号码！");
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);

  w_zx* before = rt::openWindow<w_zx>();
  ASSERT_NE(before, nullptr);
  // This tick marks the old window: if the hand-off reused it, cbx_10 would still be checked
  // later.
  before->cbx_10->setChecked(true);
  // The old window may be destroyed by the hand-off, so it is watched through a QPointer, which
  // turns null then.
  QPointer<w_zx> old = before;
  w = output("20140101030", "前二", "", {"1011", "102", "305"});
  click(w->cb_1);
  ASSERT_EQ(w->dw_2->rowCount(), 3);
  click(w->cb_2);
  QApplication::processEvents();
  w_zx* z = rt::windowVar<w_zx>();
  ASSERT_NE(z, nullptr);
  // Either outcome is accepted, since the old window may be gone already or still be closing.
  EXPECT_TRUE(old.isNull() || old->isClosing());
  EXPECT_EQ(z->ddlb_1->text(), "数据A");
  EXPECT_TRUE(z->cbx_1->checked());
  EXPECT_FALSE(z->cbx_2->checked());
  EXPECT_FALSE(z->cbx_10->checked());
  EXPECT_EQ(z->dw_10->grid().column("ls_issue"), QStringList({"01,02", "03,05", "10,11"}));
}

TEST_F(OutputWindowTest, FilterHandOffPositionAndPatternBoxes) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(30)));
  w_znch_2* w = output("20140101030", "组选前二", "", {"102"});
  click(w->cb_1);
  // The pattern digits shown stand for the groups chosen in the quick window.
  w->st_6->setText("135");
  click(w->cb_2);
  w_zx* z = rt::windowVar<w_zx>();
  ASSERT_NE(z, nullptr);
  // The group play 组选前二 does not count as the front play here; only the exact text 前二 ticks cbx_1.
  EXPECT_FALSE(z->cbx_1->checked());
  EXPECT_TRUE(z->cbx_2->checked());
  const bool want[5] = {true, false, true, false, true};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(z->patternBoxes()[size_t(k)]->checked(), want[k]) << k;
  EXPECT_EQ(z->dw_10->grid().column("ls_issue"), QStringList({"01,02"}));

  // Three-number items go to the direct-three window, never to 直选二.
  z->close();
  QApplication::processEvents();
  // A direct three-number item is scored by its first and third numbers, so 103 produces the nine
  // items 01,x,03.
  w = output("20140101030", "后三", "", {"103"});
  click(w->cb_1);
  click(w->cb_2);
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
}

}  // namespace
