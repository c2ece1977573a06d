#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "runtime/halt.h"

class QCloseEvent;

namespace rt {

// Title-bar look of a window.
struct WindowStyle {
  bool titleBar = true;     // false: borderless, no caption
  bool controlMenu = true;  // close box / system menu
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool resizable = false;  // false: fixed size from the layout
};

// Base of every window. Subclasses build their layout in the constructor
// (applyLayout) and put their open handler in open().
class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // The window's open handler; runs once, before the window is shown.
  virtual void open() {}

  // Window size in layout units (fixed unless the style is resizable).
  void setLayoutSize(int widthUnits, int heightUnits);
  void setWindowStyle(const WindowStyle& style);
  const WindowStyle& windowStyle() const { return style_; }
  void setBackground(const QColor& color);
  // The icon by picture name (through the picture provider).
  void setIconName(const QString& pictureName);

  // Runs open() (once) and shows the window centred on the screen. A window
  // that open() closed is not shown. Used by openWindow<W>().
  void openAndShow();
  // Response window: open() runs, the window is shown application-modal
  // centred, and the call returns when it has closed, with the value given
  // to closeWithReturn() (0 otherwise).
  int openModal();
  void closeWithReturn(int value);

  void centerOnScreen();
  void bringToFront();
  bool isOpened() const { return opened_; }
  // Closed (or closing): about to be destroyed.
  bool isClosing() const { return closing_; }

  // Fades the window out (window opacity 1 -> 0 over ms, user input held
  // back meanwhile) and returns when done. Skipped once the program halts.
  void fadeOut(int ms = 300);
  bool fadedOut() const { return faded_; }

  // Held by a fetch for as long as a handler of this window waits on the
  // network (nullptr: no window). A close asked for meanwhile (the user's
  // close box, Alt+F4, code) does not destroy the window under the waiting
  // handler: it ends the wait (closeRequestedWhileWaiting) and is carried
  // out once control is back in the event loop the handler was called from.
  class NetworkWait {
   public:
    explicit NetworkWait(Window* w);
    ~NetworkWait();
    NetworkWait(const NetworkWait&) = delete;
    NetworkWait& operator=(const NetworkWait&) = delete;

   private:
    QPointer<Window> w_;
  };
  // A close was asked for while a handler waited: the handler should end
  // without further messages; the window goes after it.
  bool closePending() const { return closePending_; }

 signals:
  void closed();
  void closeRequestedWhileWaiting();

 protected:
  // The window's close handler; the default fades the window out. Runs
  // once per close; the close cannot be refused.
  virtual void closeHandler() { fadeOut(); }
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowStyle style_;
  bool opened_ = false;
  bool faded_ = false;
  bool closing_ = false;
  bool closePending_ = false;
  int networkWaits_ = 0;
  int result_ = 0;
};

// Global window variables: one instance per window type.
template <class W>
QPointer<W>& windowSlot() {
  static QPointer<W> slot;
  return slot;
}

// The open instance of W, or nullptr.
template <class W>
W* windowVar() {
  W* w = windowSlot<W>().data();
  return w && !w->isClosing() ? w : nullptr;
}

// Opens W (created, open() run, shown centred) or brings the open one to the
// front without running open() again. nullptr when open() closed it.
template <class W>
W* openWindow() {
  if (W* open = windowVar<W>()) {
    open->bringToFront();
    return open;
  }
  W* w = new W();
  windowSlot<W>() = w;
  w->openAndShow();
  return windowVar<W>();
}

// Opens W as a response window and waits until it has closed.
template <class W>
int openWindowModal() {
  W* w = new W();
  windowSlot<W>() = w;
  return w->openModal();
}

}  // namespace rt
