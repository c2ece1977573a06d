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
#include "support/window_test.h"

class AppTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    marlinapp::setGame(QString());
  }
  void TearDown() override {
    for (QTimer* t : pollers_)
      if (t) delete t;
    testenv::WindowTest::TearDown();
    tr_sql.disconnect();
    tr_sql.DBParm.clear();
  }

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

  QList<QPointer<QTimer>> pollers_;
};
