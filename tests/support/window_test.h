#pragma once
// The base of every window test: a fresh working folder, scripted dialogs,
// an observed halt, and afterwards every window closed and the game database
// disconnected, so that the next test starts as a new program would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "support/game_db.h"
#include "support/test_env.h"

namespace testenv {

// Deletes every open window; popups of lists and date pickers are top-level
// too but go with the window that owns them.
inline void closeAllWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) windows << w;
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QApplication::processEvents();
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    haltCodes.clear();
    rt::setHaltHook([this](int code) { haltCodes << code; });
  }
  void TearDown() override {
    rt::setHaltHook({});
    closeAllWindows();
    disconnectGameDatabase();
    rt::setDialogService(nullptr);
    QDir::setCurrent(workDir());
  }

  QString path(const QString& name) const { return dir_.path() + "/" + name; }

  // "title|text" of every box shown so far.
  QStringList boxTexts() const {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    return out;
  }

  QTemporaryDir dir_{root() + "/win-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  QList<int> haltCodes;
};

}  // namespace testenv
