/*
 * Drives top-level windows through sizing, opening, fading and closing. Opening runs open() once
 * before the window is shown; closing passes through closeEvent, which runs closeHandler and then
 * emits closed, the signal that ends the loop in openModal. While networkWaits_ is above zero the
 * close is put off, and the last NetworkWait to go starts it again. Handlers may run event loops
 * in which the window is deleted, hence the QPointer checks after them.
 */
#include "runtime/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include "runtime/controls.h"
#include "runtime/units.h"

namespace rt {

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowStyle(style_);
}

Window::~Window() = default;

void Window::setLayoutSize(int widthUnits, int heightUnits) {
  // 4570 by 400 units give 1000 by 100 pixels.
  const QSize size(unitsToPxX(widthUnits), unitsToPxY(heightUnits));
  if (style_.resizable)
    resize(size);
  else
    setFixedSize(size);
}

void Window::setWindowStyle(const WindowStyle& style) {
  style_ = style;
  Qt::WindowFlags f = Qt::Window;
  if (!style.titleBar) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.controlMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minimizeBox) f |= Qt::WindowMinimizeButtonHint;
    if (style.maximizeBox) f |= Qt::WindowMaximizeButtonHint;
  }
  // Qt hides a visible window when its flags change, so a style set later needs another show().
  setWindowFlags(f);
  if (!style.resizable && size().isValid()) setFixedSize(size());
}

void Window::setBackground(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  setAutoFillBackground(true);
}

void Window::setIconName(const QString& pictureName) { setWindowIcon(QIcon(picture(pictureName))); }

void Window::centerOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void Window::bringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void Window::openAndShow() {
  QPointer<Window> self(this);
  if (!opened_) {
    opened_ = true;
    open();
  }
  // open() may have closed the window: it is then already deleted, or still alive with closing_
  // set and its deletion pending.
  if (!self || closing_) return;
  if (halted()) {  // the program ended while the window was opening
    close();
    return;
  }
  centerOnScreen();
  show();
  // The title bar and borders count in frameGeometry() only once the window is shown, so the first
  // centring can be slightly off.
  centerOnScreen();
  raise();
  activateWindow();
}

int Window::openModal() {
  QPointer<Window> self(this);
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  int result = 0;
  connect(this, &Window::closed, &loop, [&] {
    // Copied into a local, because the window may be gone when the loop returns.
    result = result_;
    loop.quit();
  });
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  openAndShow();
  // A window closed during open() has already emitted closed, so a loop entered now would have
  // nothing to end it.
  if (self && !closing_ && isVisible()) loop.exec();
  return result;
}

void Window::closeWithReturn(int value) {
  // Set before close(), since openModal reads it when closed is emitted.
  result_ = value;
  close();
}

void Window::fadeOut(int ms) {
  if (faded_ || halted() || !isVisible()) {
    faded_ = true;
    return;
  }
  faded_ = true;
  QEventLoop loop;
  QPropertyAnimation anim(this, "windowOpacity");
  anim.setDuration(ms);
  anim.setStartValue(1.0);
  anim.setEndValue(0.0);
  connect(&anim, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
  // Safety net: the loop ends even if the animation never reports back.
  QTimer::singleShot(ms + 1000, &loop, &QEventLoop::quit);
  anim.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  anim.stop();
  hide();
}

Window::NetworkWait::NetworkWait(Window* w) : w_(w) {
  if (w_) ++w_->networkWaits_;
}

Window::NetworkWait::~NetworkWait() {
  // With two nested waits the inner one only lowers the count from 2 to 1; the outer one brings it
  // to 0 and goes on to the pending close.
  if (!w_ || --w_->networkWaits_ > 0 || !w_->closePending_) return;
  // The waiting handler is still on the stack. A deferred delete posted from
  // here is carried out only when control is back in the event loop that
  // called the handler (not in a nested one, such as a message box's), so
  // the close rides on one.
  auto* carrier = new QObject;
  QObject::connect(carrier, &QObject::destroyed, w_.data(), [w = w_] {
    if (w && !w->closing_) w->close();
  });
  carrier->deleteLater();
}

void Window::closeEvent(QCloseEvent* event) {
  // A second close arriving while closeHandler runs its fade loop is accepted at once, so the
  // handler does not run twice.
  if (closing_) {
    event->accept();
    return;
  }
  if (networkWaits_ > 0) {
    event->ignore();
    if (!closePending_) {
      closePending_ = true;
      emit closeRequestedWhileWaiting();
    }
    return;
  }
  closing_ = true;
  QPointer<Window> self(this);
  closeHandler();
  if (!self) return;
  event->accept();
  emit closed();
}

}  // namespace rt
