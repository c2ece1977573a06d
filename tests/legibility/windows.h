#pragma once
// Every window of the program, built as the program builds it, for the tests
// that look at all of them at once.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace legibility {

struct WindowMaker {
  QString name;
  std::function<QWidget*()> make;  // the window, laid out, not yet opened
};

QList<WindowMaker> allWindows();
// One of them by name, laid out, not yet opened; nullptr for an unknown name.
QWidget* makeWindow(const QString& name);

}  // namespace legibility
