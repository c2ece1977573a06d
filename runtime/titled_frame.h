#pragma once
// A grid with a title bar: a small frame inside its window. The bar shows
// the window's icon and the title; its maximise box (or a double-click on
// the bar) enlarges the frame over its parent's whole client area and
// restores it, its minimise box reduces the frame to its bar.
#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QString>

class QToolButton;

namespace rt {

class TitledFrame : public QFrame {
  Q_OBJECT
 public:
  enum class State { Normal, Maximized, Minimized };

  TitledFrame(const QString& title, QWidget* content, bool minimizeBox, bool maximizeBox,
              QWidget* parent = nullptr);

  QWidget* content() const { return content_; }
  QWidget* titleBar() const;
  QString title() const { return title_; }
  // nullptr when the frame has no such box.
  QToolButton* maximizeButton() const { return maxBox_; }
  QToolButton* minimizeButton() const { return minBox_; }

  State state() const { return state_; }
  void maximize();
  void minimize();
  // Back to the place and size of the layout.
  void restore();
  // What the maximise box and a double-click on the bar do.
  void toggleMaximized();

  int titleBarHeight() const;
  // How much of the frame's bottom a sibling in front of it hides across
  // its whole width (a lower titled grid laid over its last lines); the
  // content ends above it.
  int coveredBottom() const;

 signals:
  void stateChanged(rt::TitledFrame::State state);

 private:
  class Bar;
  friend class Bar;
  void setState(State s);
  void updateBoxes();
  void fitContentAboveCover();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QString title_;
  QWidget* content_;
  Bar* bar_;
  QToolButton* minBox_ = nullptr;
  QToolButton* maxBox_ = nullptr;
  State state_ = State::Normal;
  QRect normalGeometry_;
  // The sibling that lay in front of the frame before it was enlarged.
  QPointer<QWidget> inFront_;
};

// The titled frame around a control, or nullptr when it has none.
TitledFrame* titledFrameOf(QWidget* control);

}  // namespace rt
