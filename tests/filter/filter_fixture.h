#pragma once
// The base of the filter window tests: a window test with a game database,
// a memory clipboard and the user's steps that every filter window shares.
#include <QList>
#include <QString>

#include "runtime/clipboard.h"
#include "runtime/window.h"
#include "support/window_test.h"

template <class W>
class FilterWindowTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    clipboard = rt::installMemoryClipboard();
    gg_xz.ll_dw10 = 0;
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
  }
  void TearDown() override {
    testenv::WindowTest::TearDown();
    rt::setClipboardService(nullptr);
  }

  // Stores n synthetic draws from firstIssue on and returns them.
  QList<testenv::Draw> store(int n, const QString& firstIssue = QStringLiteral("20140101001")) {
    const auto draws = testenv::syntheticDraws(n, firstIssue, drawSeed);
    EXPECT_TRUE(testenv::insertDraws(draws));
    return draws;
  }

  W* openFilterWindow() {
    W* w = rt::openWindow<W>();
    EXPECT_NE(w, nullptr);
    return w;
  }

  // The user picks a data mode in ddlb_1.
  static void chooseMode(W* w, const QString& mode) {
    w->ddlb_1->setText(mode);
    w->ddlb_1_selectionchanged(w->ddlb_1->selectedIndex());
  }

  // Opening the window and loading each data mode end every read they make:
  // another program can write to the database right after each.
  void expectDataModesLeaveTheDatabaseWritable() {
    store(300);
    W* w = openFilterWindow();
    EXPECT_EQ(testenv::writeFromSecondConnection(), "") << "after opening";
    for (const char* mode : {"数据A", "数据C", "数据A"}) {
      chooseMode(w, QString::fromUtf8(mode));
      EXPECT_EQ(testenv::writeFromSecondConnection(), "") << mode;
    }
  }

  struct Entry {
    QList<int> groups;  // 1..5
    QString letter, letterGroup, comparison, digit, typed = {};
  };
  // The user fills the condition editor and presses "确认".
  static void addCondition(W* w, const Entry& e) {
    const auto boxes = w->patternBoxes();
    for (int g = 1; g <= 5; ++g) boxes[g - 1]->setChecked(e.groups.contains(g));
    w->ddlb_2->setText(e.letter);
    if (!e.letter.isEmpty()) w->ddlb_2_selectionchanged(w->ddlb_2->selectedIndex());
    w->ddlb_5->setText(e.letterGroup);
    if (!e.letterGroup.isEmpty()) w->ddlb_5_selectionchanged(w->ddlb_5->selectedIndex());
    w->ddlb_3->setText(e.comparison);
    if (!e.comparison.isEmpty()) w->ddlb_3_selectionchanged(w->ddlb_3->selectedIndex());
    w->ddlb_4->setText(e.digit);
    if (w->sle_1) w->sle_1->setText(e.typed);  // windows without typed digits have none
    w->cb_4->click();
  }

  std::uint32_t drawSeed = 7;
  rt::MemoryClipboard* clipboard = nullptr;
};
