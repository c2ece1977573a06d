#pragma once
// A fresh working folder, scripted dialogs and an observed halt for every
// application test; the global connections are closed afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/w_main.h"
#include "app/w_tabxz.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "support/test_env.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    haltCodes.clear();
    rt::setHaltHook([this](int code) { haltCodes << code; });
    marlinapp::setGame(QString());
  }
  void TearDown() override {
    rt::setHaltHook({});
    for (QTimer* t : pollers_)
      if (t) delete t;
    // Popups are top-level too but owned by their control: delete only the
    // windows, and skip any that an earlier deletion took along.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    tr_sql.disconnect();
    sqlca.disconnect();
    sqlca.DBParm.clear();  // a new process starts without one
    tr_sql.DBParm.clear();
    rt::setDialogService(nullptr);
    QDir::setCurrent(testenv::workDir());
  }

  QString path(const QString& name) const { return dir_.path() + "/" + name; }
  QString ini(const QString& section, const QString& key) const {
    return rt::profileString("system.ini", section, key, "<missing>");
  }

  // Answers the lottery choice window, as soon as it is up, by a click on
  // the picture of game 1 or 2.
  void chooseGameWhenAsked(int game) {
    auto* poll = new QTimer(qApp);
    pollers_ << poll;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, game] {
      w_tabxz* w = rt::windowVar<w_tabxz>();
      if (!w || !w->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      QTest::mouseClick(game == 1 ? static_cast<QWidget*>(w->p_1) : w->p_2, Qt::LeftButton);
    });
    poll->start(10);
  }

  QTemporaryDir dir_{testenv::root() + "/app-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
  QList<int> haltCodes;
  QList<QPointer<QTimer>> pollers_;
};
