#pragma once
// The fixture of the tests that build the program's windows one by one: a
// game database to open them on.
#include <gtest/gtest.h>

#include "support/game_db.h"
#include "support/window_test.h"
#include "windows.h"

namespace legibility {

class WindowsTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
  }
  static QWidget* make(const QString& name) { return makeWindow(name); }
};

}  // namespace legibility
