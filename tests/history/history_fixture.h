#pragma once
// The draw history window over a real game database in a fresh folder, with
// scripted dialogs and a counted main-window refresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "history/w_data.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/halt.h"
#include "support/game_db.h"
#include "support/test_env.h"
#include "support/window_test.h"

class WDataTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    mainRuns = 0;
    marlinapp::setMainOpenHandler([this] { ++mainRuns; });
  }
  void TearDown() override {
    marlinapp::setMainOpenHandler({});
    testenv::WindowTest::TearDown();
  }

  // The database of game holding draws, and the window opened on it.
  w_data* openOn(const QList<testenv::Draw>& draws, const QString& game = "1") {
    EXPECT_TRUE(testenv::connectGameDatabase(game));
    EXPECT_TRUE(testenv::insertDraws(draws));
    return rt::openWindow<w_data>();
  }

  // The table as "issue n1 n2 n3 n4 n5" lines, by issue.
  static QStringList table() {
    QStringList out;
    for (const auto& r : sqlca.select("SELECT ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5 FROM "
                                      "ls_datasj ORDER BY ls_issue")) {
      QStringList f;
      for (const QVariant& v : r) f << (v.isNull() ? "<null>" : v.toString());
      out << f.join(' ');
    }
    return out;
  }
  static QStringList lines(const QList<testenv::Draw>& draws) {
    QStringList out;
    for (const auto& d : draws) out << d.issue + ' ' + d.numbers.join(' ');
    return out;
  }
  static QStringList issues(const w_data* w) { return w->dw_1->grid().column("ls_issue"); }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.path() + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  // The title and text of every box shown since the last call.
  QStringList shown() {
    QStringList out;
    for (const auto& b : dialogs->boxes) out << b.title + "|" + b.text;
    dialogs->boxes.clear();
    return out;
  }

  int mainRuns = 0;
};
