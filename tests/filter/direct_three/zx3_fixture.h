#pragma once
// A direct-three window test: fresh working folder, scripted dialogs, observed
// halt and a game database with the draws a test asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "filter/direct_three/w_zx_3.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "runtime/window.h"
#include "support/game_db.h"
#include "support/test_env.h"

class Zx3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    rt::setHaltHook([this](int code) { haltCodes << code; });
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
    gg_xz.ll_dw10 = 0;
  }
  void TearDown() override {
    rt::setHaltHook({});
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    testenv::disconnectGameDatabase();
    rt::setDialogService(nullptr);
    QDir::setCurrent(testenv::workDir());
  }

  QList<testenv::Draw> store(int n, const QString& firstIssue = QStringLiteral("20140101001")) {
    const auto draws = testenv::syntheticDraws(n, firstIssue, 11);
    EXPECT_TRUE(testenv::insertDraws(draws));
    return draws;
  }

  w_zx_3* openZx3() {
    w_zx_3* w = rt::openWindow<w_zx_3>();
    EXPECT_NE(w, nullptr);
    return w;
  }

  static void chooseMode(w_zx_3* w, const QString& mode) {
    w->ddlb_1->setText(mode);
    w->ddlb_1_selectionchanged(w->ddlb_1->selectedIndex());
  }

  struct Entry {
    QList<int> groups;  // 1..5
    QString letter, letterGroup, comparison, digit, typed = {};
  };
  // The user fills the editor and presses "确认".
  static void addCondition(w_zx_3* w, const Entry& e) {
    const auto boxes = w->patternBoxes();
    for (int g = 1; g <= 5; ++g) boxes[g - 1]->setChecked(e.groups.contains(g));
    w->ddlb_2->setText(e.letter);
    if (!e.letter.isEmpty()) w->ddlb_2_selectionchanged(w->ddlb_2->selectedIndex());
    w->ddlb_5->setText(e.letterGroup);
    if (!e.letterGroup.isEmpty()) w->ddlb_5_selectionchanged(w->ddlb_5->selectedIndex());
    w->ddlb_3->setText(e.comparison);
    if (!e.comparison.isEmpty()) w->ddlb_3_selectionchanged(w->ddlb_3->selectedIndex());
    w->ddlb_4->setText(e.digit);
    w->sle_1->setText(e.typed);
    w->cb_4->click();
  }

  QStringList boxTexts() const {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    return out;
  }

  QTemporaryDir dir_{testenv::root() + "/zx3-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  QList<int> haltCodes;
};
