// Windows: open once per global variable, modal windows return after their
// close, the fade-out ends and destroys, halt closes everything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "runtime/halt.h"
#include "runtime/window.h"

using namespace rt;

namespace {

// The counter is static so that it outlives each window and adds up over instances; a test sets it
// to 0 first.
struct Counting : Window {
  static inline int opens = 0;
  Counting() { setLayoutSize(2043, 1108); }
  void open() override { ++opens; }
};

struct SelfClosing : Window {
  void open() override { close(); }
};

// The zero timer fires from an event loop, so the close comes after open has returned and the
// modal wait has begun.
struct Answering : Window {
  void open() override {
    QTimer::singleShot(0, this, [this] { closeWithReturn(7); });
  }
};

// Closing counts its close handler and remembers whether it faded out.
struct Closing : Window {
  // Static, because the tests read both values after the window may have been destroyed.
  static inline int handlers = 0;
  static inline bool faded = false;
  void closeHandler() override {
    ++handlers;
    // The base handler has to run first: the fade is over only when it returns, and fadedOut is
    // read after that.
    Window::closeHandler();
    faded = fadedOut();
  }
};

// processEvents alone does not carry out deferred deletes here, so they are sent explicitly.
// Several rounds are made because handling one event can post another.
void settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

}  // namespace

TEST(Window, OpenWindowRunsOpenOnceAndReusesTheInstance) {
  Counting::opens = 0;
  Counting* a = openWindow<Counting>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isVisible());
  // The layout size of 2043 by 1108 comes out as 447 by 277 pixels.
  EXPECT_EQ(a->size(), QSize(447, 277));
  Counting* b = openWindow<Counting>();
  EXPECT_EQ(a, b);
  EXPECT_EQ(Counting::opens, 1);
  EXPECT_EQ(windowVar<Counting>(), a);

  a->close();
  settle();
  // Once the window is destroyed its variable is null again, which lets the next openWindow build
  // a new instance and run open a second time.
  EXPECT_EQ(windowVar<Counting>(), nullptr);
  Counting* c = openWindow<Counting>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Counting::opens, 2);
  c->close();
  settle();
}

TEST(Window, ClosedDuringOpenIsNeverShown) {
  // The caller gets null instead of a pointer to a window that is already closing.
  EXPECT_EQ(openWindow<SelfClosing>(), nullptr);
  settle();
  EXPECT_EQ(windowVar<SelfClosing>(), nullptr);
}

TEST(Window, ModalWindowReturnsAfterItHasClosed) {
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(openWindowModal<Answering>(), 7);
  settle();
  EXPECT_EQ(windowVar<Answering>(), nullptr);
  EXPECT_LT(t.elapsed(), 5000);
}

TEST(Window, CloseFadesOutThenDestroys) {
  Closing::handlers = 0;
  auto* w = openWindow<Closing>();
  // QPointer turns null when the object is deleted, so it can be checked after the raw pointer has
  // become invalid.
  QPointer<Closing> p(w);
  QElapsedTimer t;
  t.start();
  w->close();
  const qint64 took = t.elapsed();
  EXPECT_GE(took, 250);  // the close waits for the fade
  EXPECT_LT(took, 3000);
  EXPECT_EQ(Closing::handlers, 1);
  EXPECT_TRUE(Closing::faded);
  settle();
  EXPECT_TRUE(p.isNull());
}

TEST(Window, HaltClosesEveryWindowWithoutFadeAndReportsTheCode) {
  int code = -1;
  setHaltHook([&](int c) { code = c; });
  Closing::handlers = 0;
  Closing::faded = false;
  QPointer<Counting> a = openWindow<Counting>();
  QPointer<Closing> b = openWindow<Closing>();
  QElapsedTimer t;
  t.start();
  halt(3);
  // 250 ms is the least a fading close takes in the test above, so staying below it shows that no
  // fade ran.
  EXPECT_LT(t.elapsed(), 250);
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(halted());
  EXPECT_EQ(Closing::handlers, 1);
  settle();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  // Removing the hook also resets the halted state, so later tests do not start in a halted
  // program.
  setHaltHook({});
  EXPECT_FALSE(halted());
}

TEST(Window, StyleSetsTitleBarFlags) {
  Window w;
  w.setLayoutSize(5531, 2988);
  w.setWindowStyle({.titleBar = true, .controlMenu = true, .minimizeBox = true});
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed size
  w.setWindowStyle({.titleBar = false, .controlMenu = false});
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
}
