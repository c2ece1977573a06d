#pragma once
// The Tab key as the user presses it: the window shown and active, a real
// key event to whatever holds the focus, and the name of each control the
// focus lands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testenv {

// A tab control's strip takes the focus for the tab control.
inline QString focusName(const QWidget* w) {
  if (!w) return QStringLiteral("<none>");
  if (auto* tab = qobject_cast<const QTabWidget*>(w->parentWidget()); tab && tab->tabBar() == w)
    return tab->objectName();
  return w->objectName();
}

// The control focused on start, then each one Tab moves to, presses times.
inline QStringList tabWalk(QWidget* start, int presses, bool backwards = false) {
  QWidget* window = start->window();
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  window->activateWindow();
  QApplication::setActiveWindow(window);
  start->setFocus(Qt::OtherFocusReason);
  QStringList seen{focusName(QApplication::focusWidget())};
  for (int i = 0; i < presses; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f) break;
    if (backwards)
      QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(f, Qt::Key_Tab);
    seen << focusName(QApplication::focusWidget());
  }
  return seen;
}

}  // namespace testenv
