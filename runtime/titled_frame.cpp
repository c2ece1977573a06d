/*
 * Draws a frame with a title bar around one content widget and switches it between normal,
 * maximised and minimised. The bar's boxes and double-clicks lead to the public state methods,
 * which change geometry and stacking first and then pass through setState, where icons, content
 * fit and the signal follow. The saved normal geometry and the sibling once in front are what a
 * restore works from. The room left above an overlapping sibling is measured again at each show,
 * resize and state change.
 */
#include "runtime/titled_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "runtime/datawindow.h"
#include "runtime/fonts.h"

namespace rt {

// Keeps no state of its own: title, boxes and state are read from the frame at each paint or
// click.
class TitledFrame::Bar : public QWidget {
 public:
  explicit Bar(TitledFrame* f) : QWidget(f), frame_(f) {
    setFont(uiFont(9, true));
    setObjectName(QStringLiteral("titleBar"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Highlight));
    const int h = height();
    // A bar 18 high gives an icon of 14 with 2 above it, and the title then starts at 2 + 14 + 3 =
    // 19.
    const int iconSize = qMax(8, h - 4);
    QIcon icon = window()->windowIcon();
    if (icon.isNull()) icon = QApplication::windowIcon();
    int x = 2;
    if (!icon.isNull()) {
      icon.paint(&p, QRect(x, (h - iconSize) / 2, iconSize, iconSize));
      x += iconSize + 3;
    }
    int right = width();
    // The title ends before the leftmost box; a frame without boxes leaves it the whole width.
    for (QToolButton* b : {frame_->minBox_, frame_->maxBox_})
      if (b) right = qMin(right, b->x());
    p.setPen(pal.color(QPalette::HighlightedText));
    p.setFont(font());
    const QRect textRect(x, 0, qMax(0, right - x - 2), h);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(frame_->title_, Qt::ElideRight, textRect.width()));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    // Without a maximise box the bar has nothing to enlarge.
    if (frame_->state_ == State::Minimized)
      frame_->restore();
    else if (frame_->maxBox_)
      frame_->toggleMaximized();
  }

 private:
  TitledFrame* frame_;
};

TitledFrame::TitledFrame(const QString& title, QWidget* content, bool minimizeBox, bool maximizeBox,
                         QWidget* parent)
    : QFrame(parent), title_(title), content_(content), bar_(new Bar(this)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->setSpacing(0);
  bar_->setFixedHeight(titleBarHeight());
  auto* barLay = new QHBoxLayout(bar_);
  barLay->setContentsMargins(0, 2, 2, 2);
  barLay->setSpacing(1);
  barLay->addStretch(1);
  // With a bar of 18 the boxes are 14 high, which fills the bar between its margins of 2.
  const int box = titleBarHeight() - 4;
  const auto makeBox = [&](const char* name) {
    auto* b = new QToolButton(bar_);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(box + 2, box);
    b->setAutoRaise(false);
    // A click on a box leaves the keyboard focus where it was, for example in the grid.
    b->setFocusPolicy(Qt::NoFocus);
    barLay->addWidget(b);
    return b;
  };
  if (minimizeBox) {
    minBox_ = makeBox("minimizeBox");
    connect(minBox_, &QToolButton::clicked, this,
            [this] { state_ == State::Minimized ? restore() : minimize(); });
  }
  if (maximizeBox) {
    maxBox_ = makeBox("maximizeBox");
    connect(maxBox_, &QToolButton::clicked, this, &TitledFrame::toggleMaximized);
  }
  lay->addWidget(bar_);
  // Adding the content to the layout makes the frame its parent, which titledFrameOf relies on.
  lay->addWidget(content_, 1);
  updateBoxes();
}

QWidget* TitledFrame::titleBar() const { return bar_; }

// A font height of 17 gives 21; one of 14 or less gives the minimum of 18.
int TitledFrame::titleBarHeight() const {
  return qMax(18, QFontMetrics(uiFont(9, true)).height() + 4);
}

void TitledFrame::updateBoxes() {
  QStyle* st = style();
  if (minBox_) {
    minBox_->setIcon(st->standardIcon(state_ == State::Minimized ? QStyle::SP_TitleBarNormalButton
                                                                 : QStyle::SP_TitleBarMinButton));
    minBox_->setToolTip(state_ == State::Minimized ? QStringLiteral("还原")
                                                   : QStringLiteral("最小化"));
  }
  if (maxBox_) {
    maxBox_->setIcon(st->standardIcon(state_ == State::Maximized ? QStyle::SP_TitleBarNormalButton
                                                                 : QStyle::SP_TitleBarMaxButton));
    maxBox_->setToolTip(state_ == State::Maximized ? QStringLiteral("还原")
                                                   : QStringLiteral("最大化"));
  }
}

// The fit is repeated here because a resize made by the callers ran while state_ still held the
// old value. The signal comes last, so listeners find the frame settled.
void TitledFrame::setState(State s) {
  if (state_ == s) return;
  state_ = s;
  updateBoxes();
  fitContentAboveCover();
  emit stateChanged(s);
}

// Counts only siblings that span the full width and start below the title bar but inside the
// frame. With the frame's bottom() at 199 and a sibling's top at 180, 199 - 180 + 1 = 20 rows are
// covered; the largest such value wins.
int TitledFrame::coveredBottom() const {
  const QWidget* parent = parentWidget();
  if (!parent || state_ != State::Normal) return 0;
  const QRect g = geometry();
  int covered = 0;
  // Later children are drawn in front.
  const QObjectList& sibs = parent->children();
  for (qsizetype i = sibs.indexOf(this) + 1; i < sibs.size(); ++i) {
    auto* w = qobject_cast<QWidget*>(sibs[i]);
    // isHidden rather than isVisible, so that siblings also count while the parent is not yet
    // shown.
    if (!w || w->isWindow() || w->isHidden()) continue;
    const QRect o = w->geometry();
    if (o.left() <= g.left() && o.right() >= g.right() && o.top() > g.top() + titleBarHeight() &&
        o.top() <= g.bottom())
      covered = qMax(covered, g.bottom() - o.top() + 1);
  }
  return covered;
}

void TitledFrame::fitContentAboveCover() {
  const auto setBottom = [this](int margin) {
    if (layout()->contentsMargins().bottom() == margin) return;
    layout()->setContentsMargins(1, 1, 1, margin);
    // At once, so that the grid fits its header and strip to what is left
    // before anything is drawn.
    layout()->activate();
  };
  // The frame's own bottom line lies under the cover too.
  const int covered = coveredBottom();
  // QFrame already insets the layout by its line of 1, so 20 covered rows need a margin of 19.
  setBottom(covered > 0 ? covered - 1 : 1);
  // A grid that cannot show its header and summaries above the cover even
  // at the smallest size keeps the whole frame: its last line lies under
  // the cover then, not all of the strip.
  auto* grid = qobject_cast<DataWindow*>(content_);
  // Asked only after the smaller margin has been applied, so bandsFit judges the grid at its
  // reduced size.
  if (covered > 0 && grid && isVisible() && !grid->bandsFit()) setBottom(1);
}

void TitledFrame::showEvent(QShowEvent* e) {
  fitContentAboveCover();
  QFrame::showEvent(e);
}

void TitledFrame::resizeEvent(QResizeEvent* e) {
  fitContentAboveCover();
  QFrame::resizeEvent(e);
}

void TitledFrame::maximize() {
  QWidget* parent = parentWidget();
  if (!parent || state_ == State::Maximized) return;
  // A minimised frame has only its bar's geometry now; normalGeometry_ already holds the full one
  // from minimize.
  if (state_ == State::Normal) {
    normalGeometry_ = geometry();
    // Remember the sibling in front, to go back behind it on restore.
    inFront_ = nullptr;
    const QObjectList& sibs = parent->children();
    // Must run before raise, which moves the frame to the end of the parent's children and loses
    // its old position.
    for (qsizetype i = sibs.indexOf(this) + 1; i < sibs.size(); ++i)
      if (auto* w = qobject_cast<QWidget*>(sibs[i]); w && !w->isWindow()) {
        inFront_ = w;
        break;
      }
  }
  content_->show();
  setGeometry(parent->rect());
  raise();
  setState(State::Maximized);
}

void TitledFrame::minimize() {
  if (state_ == State::Minimized) return;
  // Going through Normal first puts back the stacking and the geometry saved below; listeners get
  // Normal, then Minimized.
  if (state_ == State::Maximized) restore();
  normalGeometry_ = geometry();
  content_->hide();
  setGeometry(
      QRect(normalGeometry_.topLeft(), QSize(normalGeometry_.width(), titleBarHeight() + 2)));
  setState(State::Minimized);
}

void TitledFrame::restore() {
  if (state_ == State::Normal) return;
  content_->show();
  setGeometry(normalGeometry_);
  // Comes before setState, whose fit looks for siblings in front and would miss this one while the
  // frame is still raised. If that sibling has been deleted, the QPointer is null and the frame
  // stays on top.
  if (state_ == State::Maximized && inFront_) stackUnder(inFront_);
  setState(State::Normal);
}

// A minimised frame goes straight to maximised here, whereas a double-click on its bar restores
// it.
void TitledFrame::toggleMaximized() { state_ == State::Maximized ? restore() : maximize(); }

// Looks at the direct parent only, so a widget nested deeper in the content gives nullptr.
TitledFrame* titledFrameOf(QWidget* control) {
  return control ? qobject_cast<TitledFrame*>(control->parentWidget()) : nullptr;
}

}  // namespace rt
