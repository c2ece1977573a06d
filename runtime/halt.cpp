#include "runtime/halt.h"

#include "runtime/window.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace rt {
namespace {
bool g_halted = false;
int g_code = 0;
std::function<void(int)> g_hook;

void defaultHook(int code) {
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(code);
    // exit() ends only the loops running now; a loop that the caller starts
    // afterwards (the main loop after a response window) ends at once too.
    QTimer::singleShot(0, QCoreApplication::instance(), [code] { QCoreApplication::exit(code); });
  } else {
    std::exit(code);
  }
}
}  // namespace

void halt(int code) {
  g_halted = true;
  g_code = code;
  // Windows check halted() in their close handling and skip the fade.
  QList<QPointer<QWidget>> tops;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    for (QWidget* w : QApplication::topLevelWidgets())
      // Program windows, shown or still opening, and whatever else is on
      // screen (message boxes); not the hidden popups Qt keeps around.
      if (qobject_cast<Window*>(w) || w->isVisible()) tops << w;
  for (auto& w : tops)
    if (w) w->close();
  if (g_hook)
    g_hook(code);
  else
    defaultHook(code);
}

bool halted() { return g_halted; }
int haltCode() { return g_code; }

void setHaltHook(std::function<void(int)> hook) {
  g_hook = std::move(hook);
  g_halted = false;
  g_code = 0;
}
}  // namespace rt
