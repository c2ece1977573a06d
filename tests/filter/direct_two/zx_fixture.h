#pragma once
// A direct-two window test: fresh working folder, scripted dialogs, observed
// halt and a game database with the draws a test asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "filter/direct_two/w_zx.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "runtime/window.h"
#include "support/game_db.h"
#include "support/test_env.h"

class ZxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    rt::setHaltHook([this](int code) { haltCodes << code; });
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
  }
  void TearDown() override {
    rt::setHaltHook({});
    // Deleting a window also deletes its popups, which are top-level too.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    testenv::disconnectGameDatabase();
    rt::setDialogService(nullptr);
    QDir::setCurrent(testenv::workDir());
  }

  // Stores n synthetic draws from firstIssue on and returns them.
  QList<testenv::Draw> store(int n, const QString& firstIssue = QStringLiteral("20140101001")) {
    const auto draws = testenv::syntheticDraws(n, firstIssue, 7);
    EXPECT_TRUE(testenv::insertDraws(draws));
    return draws;
  }

  w_zx* openZx() {
    w_zx* w = rt::openWindow<w_zx>();
    EXPECT_NE(w, nullptr);
    return w;
  }

  // The user picks a data mode in ddlb_1.
  static void chooseMode(w_zx* w, const QString& mode) {
    w->ddlb_1->setText(mode);
    w->ddlb_1_selectionchanged(w->ddlb_1->selectedIndex());
  }

  QStringList boxTexts() const {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    return out;
  }

  QTemporaryDir dir_{testenv::root() + "/zx-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  QList<int> haltCodes;
};
