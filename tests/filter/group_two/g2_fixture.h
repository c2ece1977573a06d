#pragma once
// A group-two window test: fresh working folder, scripted dialogs, observed
// halt, memory clipboard and a game database with the draws a test asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "filter/group_two/w_zx_2fs.h"
#include "runtime/app_globals.h"
#include "runtime/clipboard.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "runtime/window.h"
#include "support/game_db.h"
#include "support/test_env.h"

class G2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    clipboard = rt::installMemoryClipboard();
    rt::setHaltHook([this](int code) { haltCodes << code; });
    gg_xz.ll_dw10 = 0;
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
  }
  void TearDown() override {
    rt::setHaltHook({});
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    testenv::disconnectGameDatabase();
    rt::setClipboardService(nullptr);
    rt::setDialogService(nullptr);
    QDir::setCurrent(testenv::workDir());
  }

  QList<testenv::Draw> store(int n, const QString& firstIssue = QStringLiteral("20140101001")) {
    const auto draws = testenv::syntheticDraws(n, firstIssue, 7);
    EXPECT_TRUE(testenv::insertDraws(draws));
    return draws;
  }

  w_zx_2fs* open2fs() {
    w_zx_2fs* w = rt::openWindow<w_zx_2fs>();
    EXPECT_NE(w, nullptr);
    return w;
  }

  static void chooseMode(w_zx_2fs* w, const QString& mode) {
    w->ddlb_1->setText(mode);
    w->ddlb_1_selectionchanged(w->ddlb_1->selectedIndex());
  }

  // "数据A" chosen and "组选前二" ticked; the notices so far forgotten.
  w_zx_2fs* readyWindow() {
    w_zx_2fs* w = open2fs();
    chooseMode(w, "数据A");
    w->cbx_1->click();
    dialogs->boxes.clear();
    return w;
  }

  struct Entry {
    QList<int> groups;  // 1..5
    QString letter, letterGroup, comparison, digit;
  };
  static void addCondition(w_zx_2fs* w, const Entry& e) {
    const auto boxes = w->patternBoxes();
    for (int g = 1; g <= 5; ++g) boxes[g - 1]->setChecked(e.groups.contains(g));
    w->ddlb_2->setText(e.letter);
    if (!e.letter.isEmpty()) w->ddlb_2_selectionchanged(w->ddlb_2->selectedIndex());
    w->ddlb_5->setText(e.letterGroup);
    if (!e.letterGroup.isEmpty()) w->ddlb_5_selectionchanged(w->ddlb_5->selectedIndex());
    w->ddlb_3->setText(e.comparison);
    if (!e.comparison.isEmpty()) w->ddlb_3_selectionchanged(w->ddlb_3->selectedIndex());
    w->ddlb_4->setText(e.digit);
    w->cb_4->click();
  }

  QStringList boxTexts() const {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    return out;
  }

  QTemporaryDir dir_{testenv::root() + "/g2-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  rt::MemoryClipboard* clipboard = nullptr;
  QList<int> haltCodes;
};
