#include "runtime/controls.h"

#include "runtime/item_text.h"

#include <QCalendarWidget>
#include <QDesktopServices>
#include <QTextCharFormat>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

namespace rt {

namespace {
PictureProvider& provider() {
  static PictureProvider p;
  return p;
}
std::function<void(const QUrl&)>& urlOpener() {
  static std::function<void(const QUrl&)> f;
  return f;
}
}  // namespace

void setPictureProvider(PictureProvider p) { provider() = std::move(p); }

QPixmap picture(const QString& name, QSize size) {
  if (name.isEmpty() || !provider()) return {};
  return provider()(name, size);
}

void setUrlOpener(std::function<void(const QUrl&)> opener) { urlOpener() = std::move(opener); }

void applyBorder(QFrame* f, Border b) {
  switch (b) {
    case Border::None: f->setFrameStyle(QFrame::NoFrame); break;
    case Border::Box: f->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case Border::Lowered: f->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case Border::Raised: f->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
  f->setLineWidth(1);
}

void setTextColor(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  w->setPalette(pal);
}

void setBackColor(QWidget* w, const QColor& c) {
  if (auto* t = qobject_cast<StaticText*>(w)) {
    t->setGround(c);
    return;
  }
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  // The box of a check box or radio button keeps its own colour, or a black
  // background would hide it.
  if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) {
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
  }
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// The focus leaving with its window (another window or a message box comes
// to the front) and coming back when the window is active again is no
// change of focus inside the window: a getFocus handler that shows a message
// box would otherwise run again each time the box closes.
static bool countsAsFocusChange(const QFocusEvent* e) {
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// Focus signals: the same two overrides for every focusable kind.
#define RT_FOCUS_SIGNALS(Class, Base)             \
  void Class::focusInEvent(QFocusEvent* e) {      \
    Base::focusInEvent(e);                        \
    if (countsAsFocusChange(e)) emit getFocus();  \
  }                                               \
  void Class::focusOutEvent(QFocusEvent* e) {     \
    Base::focusOutEvent(e);                       \
    if (countsAsFocusChange(e)) emit loseFocus(); \
  }

// ---- CommandButton, CheckBox, RadioButton ----

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }
RT_FOCUS_SIGNALS(CommandButton, QPushButton)

void CommandButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    emit keyEnter();
    e->accept();
    return;
  }
  QPushButton::keyPressEvent(e);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}
RT_FOCUS_SIGNALS(CheckBox, QCheckBox)

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {}
RT_FOCUS_SIGNALS(RadioButton, QRadioButton)

void RadioButton::setCheckedQuiet(bool on) {
  const QSignalBlocker block(this);
  if (!on && isChecked()) {
    // An exclusive group refuses to have none checked; lift it for a moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  } else {
    setChecked(on);
  }
}

// ---- SingleLineEdit ----

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (upper_ && t != t.toUpper()) {
      const int pos = cursorPosition();
      QLineEdit::setText(t.toUpper());
      setCursorPosition(pos);
    }
    dirty_ = true;
    emit editChanged();
  });
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (!dirty_) return;
    dirty_ = false;
    emit modified();
  });
}

void SingleLineEdit::setLimit(int chars) {
  limit_ = chars;
  setMaxLength(chars > 0 ? chars : 32767);
}

void SingleLineEdit::setUpperCase(bool on) { upper_ = on; }

void SingleLineEdit::setPassword(bool on) { setEchoMode(on ? Password : Normal); }

void SingleLineEdit::selectText(int start, int length) { setSelection(start - 1, length); }

RT_FOCUS_SIGNALS(SingleLineEdit, QLineEdit)

// ---- MultiLineEdit ----

namespace {

// Qt's wrap between words lays out a line that has no break opportunity by
// trying every line from its start to the end of the run before it breaks
// anywhere: the cost grows with the square of the run's length (seconds for
// a result of one item of 300,000 characters, minutes for a million), where
// the wrap anywhere costs the run's length. The wrap is one for the whole
// edit, and anywhere it also breaks short items at a line's end, so the edit
// wraps anywhere only while a paragraph holds a run longer than this. Such
// a run is wider than any edit of the program (the widest is under 900
// pixels, a character at least 3), so the wrap between words breaks it
// anywhere as well: its own lines look the same in either wrap. A fixed
// length rather than the edit's width keeps the choice apart from resizes
// and fonts; a shorter run costs the wrap between words at most its length
// over a line's length times what short items cost.
constexpr qsizetype kLongRun = 1000;

// The blanks where a line may break. The no-break spaces join what they
// stand between.
bool breaksLine(QChar c) {
  return c.isSpace() && c != QChar::Nbsp && c.unicode() != 0x2007 && c.unicode() != 0x202F;
}

bool hasLongRun(QStringView text) {
  qsizetype run = 0;
  for (QChar c : text) {
    if (breaksLine(c))
      run = 0;
    else if (++run > kLongRun)
      return true;
  }
  return false;
}

// The mark of a paragraph that holds a long run. The document deletes it
// with its paragraph, so the count stays right whatever an edit removes
// (and the count outlives the edit, whose document goes after it).
class LongRunMark : public QTextBlockUserData {
 public:
  explicit LongRunMark(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
  ~LongRunMark() override { --*count_; }

 private:
  std::shared_ptr<int> count_;
};

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!quiet_) userEdited();
  });
  // The document announces a change before its layout hears of it, so the
  // wrap is right before the changed text is laid out.
  connect(document(), &QTextDocument::contentsChange, this, &MultiLineEdit::contentsChanged);
}

void MultiLineEdit::contentsChanged(int position, int, int added) {
  const QTextDocument* doc = document();
  // An empty document lays out alike in either wrap, and the wrap it has is
  // what the next text is laid out in before its own notice comes: a clear
  // announces itself at once, but the text that follows it (a new text set
  // over an old one) is laid out inside the same call. The wrap therefore
  // changes only when there is text to choose it by.
  if (doc->isEmpty()) return;
  QTextBlock last = doc->findBlock(position + added);
  if (!last.isValid()) last = doc->lastBlock();
  for (QTextBlock b = doc->findBlock(position); b.isValid(); b = b.next()) {
    const bool has = b.length() > kLongRun && hasLongRun(b.text());
    if (has != (b.userData() != nullptr)) b.setUserData(has ? new LongRunMark(longRuns_) : nullptr);
    if (b == last) break;
  }
  setWrapAnywhere(*longRuns_ > 0);
}

void MultiLineEdit::setWrapAnywhere(bool on) {
  setWordWrapMode(on ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineEdit::userEdited() {
  if (limit_ > 0) {
    const QString t = toPlainText();
    if (t.size() > limit_) {
      quiet_ = true;
      QTextCursor c = textCursor();
      c.setPosition(limit_);
      c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      c.removeSelectedText();
      quiet_ = false;
    }
  }
  dirty_ = true;
}

void MultiLineEdit::setText(const QString& text) {
  quiet_ = true;
  setPlainText(limit_ > 0 ? text.left(limit_) : text);
  quiet_ = false;
}

void MultiLineEdit::setPlainText(const QString& text) {
  // A new wrap lays out the whole document again: it changes while the edit
  // is empty, so that neither the old text nor the new one is laid out in
  // the other's wrap (the old long run in the wrap between words would cost
  // what the change saves). The text past the limit goes once it is in, so
  // the wrap is chosen by what stays.
  const bool anywhere = hasLongRun(limit_ > 0 ? QStringView(text).left(limit_) : QStringView(text));
  if (anywhere != (wordWrapMode() == QTextOption::WrapAnywhere)) {
    const bool wasQuiet = std::exchange(quiet_, true);
    QPlainTextEdit::setPlainText(QString());
    quiet_ = wasQuiet;
    setWrapAnywhere(anywhere);
  }
  QPlainTextEdit::setPlainText(text);
}

void MultiLineEdit::setLimit(int chars) { limit_ = chars; }

void MultiLineEdit::setScrollBars(bool vertical, bool horizontal) {
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // Without wrap every paragraph is one line, laid out in one pass whatever
  // its runs (a million characters in about a tenth of a second); the wrap
  // chosen for long runs comes back with the wrap at the edit's width.
  setLineWrapMode(horizontal ? NoWrap : WidgetWidth);
}

void MultiLineEdit::selectText(int start, int length) {
  QTextCursor c = textCursor();
  c.setPosition(qBound(0, start - 1, int(toPlainText().size())));
  c.setPosition(qBound(0, start - 1 + length, int(toPlainText().size())), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QString MultiLineEdit::selectedText() const {
  // QTextCursor uses U+2029 between paragraphs.
  return textCursor().selectedText().replace(QChar(0x2029), '\n');
}

void MultiLineEdit::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  if (countsAsFocusChange(e)) emit getFocus();
}
void MultiLineEdit::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  if (dirty_) {
    dirty_ = false;
    emit modified();
  }
  if (countsAsFocusChange(e)) emit loseFocus();
}

// ---- EditMask ----

EditMask::EditMask(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { dirty_ = true; });
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (!dirty_) return;
    dirty_ = false;
    emit modified();
  });
}

QString EditMask::toQtMask(const QString& mask) {
  QString out;
  for (QChar c : mask) {
    switch (c.unicode()) {
      case 'y':
      case 'm':
      case 'd':
      case 'h':
      case 's': out += '9'; break;
      case '#': out += '0'; break;
      case '!': out += ">A<"; break;
      case 'a': out += 'N'; break;
      case 'x': out += 'X'; break;
      // Qt's own mask characters stand for themselves only when escaped.
      case 'A':
      case 'N':
      case 'X':
      case '9':
      case '0':
      case 'D':
      case 'H':
      case 'B':
      case 'b':
      case 'n':
      case '>':
      case '<':
      case '\\':
      case ';':
      case '[':
      case ']':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      default: out += c;
    }
  }
  return out;
}

void EditMask::setEditMask(const QString& mask) {
  mask_ = mask;
  const QSignalBlocker block(this);
  // The places not yet typed show as blanks, as the layouts' masked edits
  // do: "01" in a field of five digits reads "01", not "01___", and its box
  // is sized for the text alone. text() leaves the blanks out.
  setInputMask(mask.isEmpty() ? QString() : toQtMask(mask) + "; ");
}

bool EditMask::isDateMask() const {
  return mask_.contains("yy") && mask_.contains("mm") && mask_.contains("dd");
}

QString EditMask::text() const { return QLineEdit::text(); }

void EditMask::setText(const QString& text) {
  const QSignalBlocker block(this);
  dirty_ = false;
  if (isDateMask()) {
    // A date given in another common form lands in the mask's own form.
    const QString t = text.trimmed();
    for (const char* fmt : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyyMMdd", "yyyy年M月d日"}) {
      const QDate d = QDate::fromString(t, QString::fromUtf8(fmt));
      if (d.isValid()) {
        QString own = mask_;
        own.replace("mm", "MM");
        QLineEdit::setText(d.toString(own));
        return;
      }
    }
  }
  QLineEdit::setText(text);
}

QDate EditMask::date() const {
  if (!isDateMask()) return {};
  QString fmt = mask_;
  fmt.replace("mm", "MM");
  return QDate::fromString(QLineEdit::text(), fmt);
}

void EditMask::setDate(const QDate& d) {
  if (!isDateMask()) return;
  QString fmt = mask_;
  fmt.replace("mm", "MM");
  const QSignalBlocker block(this);
  dirty_ = false;
  QLineEdit::setText(d.isValid() ? d.toString(fmt) : QString());
}

// Entered by the keyboard, the field's text is selected whole, as in every
// other edit, so that what is typed replaces it: the mask alone would put
// the cursor on the first place and have the digits typed overwrite the old
// ones one by one, leaving those after them.
void EditMask::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!inputMask().isEmpty() &&
      (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
       e->reason() == Qt::ShortcutFocusReason))
    selectAll();
  if (countsAsFocusChange(e)) emit getFocus();
}

void EditMask::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (countsAsFocusChange(e)) emit loseFocus();
}

// The places not yet typed are blank and look like empty room: a click
// there puts the cursor after the last place typed, where the next digit
// goes, not on a place further right.
void EditMask::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  if (inputMask().isEmpty() || hasSelectedText() || e->button() != Qt::LeftButton) return;
  const QString shown = displayText();
  qsizetype typed = shown.size();
  while (typed > 0 && shown[typed - 1] == u' ') --typed;
  if (cursorPosition() > typed) setCursorPosition(int(typed));
}

// ---- DropDownListBox ----

DropDownListBox::DropDownListBox(QWidget* parent) : QComboBox(parent) {
  setInsertPolicy(NoInsert);
  setMaxVisibleItems(12);
  // activated() comes from the user's choice only.
  connect(this, &QComboBox::activated, this, [this](int i) { emit selectionChanged(i + 1); });
}

void DropDownListBox::setAllowEdit(bool on) {
  const QSignalBlocker block(this);
  const int cur = currentIndex();
  setEditable(on);
  if (on) {
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { dirty_ = true; });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
      if (!dirty_) return;
      dirty_ = false;
      emit modified();
    });
  }
  setCurrentIndex(cur);
  if (cur < 0 && on) lineEdit()->clear();
}

void DropDownListBox::setLimit(int chars) {
  if (lineEdit()) lineEdit()->setMaxLength(chars > 0 ? chars : 32767);
}

void DropDownListBox::setVScrollBar(bool) {
  // The drop-down list scrolls when it holds more items than it shows.
}

int DropDownListBox::addItem(const QString& text) {
  const QSignalBlocker block(this);
  const int cur = currentIndex();
  int at = count();
  if (sorted_) {
    at = 0;
    while (at < count() && itemText(at) <= text) ++at;
  }
  QComboBox::insertItem(at, text);
  // Adding to an empty list must not select the new item.
  if (cur < 0) setCurrentIndex(-1);
  if (isEditable() && cur < 0) lineEdit()->clear();
  return at + 1;
}

int DropDownListBox::insertItem(const QString& text, int index) {
  if (index < 1 || index > count() + 1) return -1;
  const QSignalBlocker block(this);
  const int cur = currentIndex();
  QComboBox::insertItem(index - 1, text);
  if (cur < 0) setCurrentIndex(-1);
  return index;
}

int DropDownListBox::deleteItem(int index) {
  if (index < 1 || index > count()) return -1;
  const QSignalBlocker block(this);
  removeItem(index - 1);
  return count();
}

int DropDownListBox::reset() {
  const QSignalBlocker block(this);
  clear();
  if (isEditable()) lineEdit()->clear();
  return 1;
}

int DropDownListBox::selectItem(int index) {
  if (index < 0 || index > count()) return -1;
  const QSignalBlocker block(this);
  setCurrentIndex(index - 1);
  if (index == 0 && isEditable()) lineEdit()->clear();
  return index;
}

int DropDownListBox::findItem(const QString& text, int start) const {
  for (int i = qMax(0, start); i < count(); ++i)
    if (itemText(i).startsWith(text)) return i + 1;
  return 0;
}

int DropDownListBox::selectItem(const QString& text, int start) {
  const int i = findItem(text, start);
  if (i > 0) selectItem(i);
  return i;
}

QString DropDownListBox::text() const {
  if (isEditable()) return lineEdit()->text();
  return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

QString DropDownListBox::text(int index) const {
  return index >= 1 && index <= count() ? itemText(index - 1) : QString();
}

void DropDownListBox::setText(const QString& text) {
  const QSignalBlocker block(this);
  if (isEditable()) {
    lineEdit()->setText(text);
    dirty_ = false;
    return;
  }
  setCurrentIndex(findText(text, Qt::MatchExactly));
}

RT_FOCUS_SIGNALS(DropDownListBox, QComboBox)

// ---- Tab ----

TabPage::TabPage(QWidget* parent) : QWidget(parent) {}

void TabPage::setText(const QString& text) {
  text_ = text;
  if (auto* tw =
          parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr) {
    const int i = tw->indexOf(this);
    if (i >= 0) tw->setTabText(i, text);
  }
}

Tab::Tab(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this](int i) {
    const int old = last_;
    last_ = i + 1;
    if (quiet_ || old == last_) return;
    emit selectionChanged(old, last_);
  });
}

int Tab::addPage(TabPage* page) {
  quiet_ = true;
  const int i = addTab(page, page->text());
  last_ = currentIndex() + 1;
  quiet_ = false;
  return i + 1;
}

TabPage* Tab::page(int index) const { return qobject_cast<TabPage*>(widget(index - 1)); }

int Tab::selectTab(int index) {
  if (index < 1 || index > count()) return -1;
  quiet_ = true;
  setCurrentIndex(index - 1);
  last_ = index;
  quiet_ = false;
  return 1;
}

// ---- DatePicker ----

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat("yyyy-MM-dd");
  setDateRange(QDate(1800, 1, 1), QDate(2998, 12, 31));
  // Today stands out in the calendar.
  QTextCharFormat today;
  today.setFontWeight(QFont::Bold);
  today.setForeground(Qt::red);
  calendarWidget()->setDateTextFormat(QDate::currentDate(), today);
  connect(this, &QDateEdit::dateChanged, this, [this] {
    if (!quiet_) emit valueChanged();
  });
}

void DatePicker::setValue(const QDate& d) {
  quiet_ = true;
  setDate(d);
  quiet_ = false;
}

void DatePicker::setRange(const QDate& min, const QDate& max) {
  quiet_ = true;
  setDateRange(min, max);
  quiet_ = false;
}

QString DatePicker::text() const { return date().toString("yyyy-MM-dd"); }

RT_FOCUS_SIGNALS(DatePicker, QDateEdit)

// ---- StaticText, Picture ----

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  showsNothingWhileEmpty();
}

void StaticText::setText(const QString& text) {
  QLabel::setText(text);
  showsNothingWhileEmpty();
}

void StaticText::clear() {
  QLabel::clear();
  showsNothingWhileEmpty();
}

void StaticText::setNum(int n) { setText(QString::number(n)); }

void StaticText::setNum(double n) {
  QLabel::setNum(n);
  showsNothingWhileEmpty();
}

void StaticText::setBorder(Border b) {
  applyBorder(this, b);
  showsNothingWhileEmpty();
}

void StaticText::showsNothingWhileEmpty() {
  // A text that runs a handler on a click takes its clicks however empty.
  const bool handled = isSignalConnected(QMetaMethod::fromSignal(&StaticText::clicked)) ||
                       isSignalConnected(QMetaMethod::fromSignal(&StaticText::doubleClicked));
  const bool through = !handled && text().isEmpty() && pixmap().isNull() && frameWidth() == 0;
  if (through != testAttribute(Qt::WA_TransparentForMouseEvents))
    setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

bool StaticText::event(QEvent* e) {
  // A frame set or taken away changes the contents' margins.
  if (e->type() == QEvent::ContentsRectChange) showsNothingWhileEmpty();
  return QLabel::event(e);
}

void StaticText::connectNotify(const QMetaMethod& signal) {
  QLabel::connectNotify(signal);
  showsNothingWhileEmpty();
}

void StaticText::disconnectNotify(const QMetaMethod& signal) {
  QLabel::disconnectNotify(signal);
  // Told while the connections are locked: their count is read once the
  // disconnection is done.
  QMetaObject::invokeMethod(this, &StaticText::showsNothingWhileEmpty, Qt::QueuedConnection);
}

void StaticText::setGround(const QColor& c) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, c);
  setPalette(pal);
  // Filled by paintEvent, under a text only.
  setAutoFillBackground(false);
  ground_ = true;
  update();
}

void StaticText::paintEvent(QPaintEvent* e) {
  showsNothingWhileEmpty();
  if (ground_ && !text().isEmpty()) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
  }
  QLabel::paintEvent(e);
}

void StaticText::setBold(bool on) {
  QFont f = font();
  f.setBold(on);
  setFont(f);
}

void StaticText::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void StaticText::mouseReleaseEvent(QMouseEvent* e) {
  const bool hit =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (hit) emit clicked();
}

void StaticText::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) emit doubleClicked();
}

Picture::Picture(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void Picture::setPictureName(const QString& name) {
  name_ = name;
  reload();
}

void Picture::setOriginalSize(bool on) {
  original_ = on;
  reload();
}

void Picture::reload() {
  if (name_.isEmpty()) {
    clear();
    return;
  }
  QPixmap pm = rt::picture(name_, original_ ? QSize() : contentsRect().size());
  if (!original_ && !pm.isNull() && pm.size() != contentsRect().size() && !contentsRect().isEmpty())
    pm = pm.scaled(contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  setPixmap(pm);
}

void Picture::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (!original_) reload();
}

void Picture::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
  const bool hit =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (hit) emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) emit doubleClicked();
}

// ---- ListBox, PictureListBox ----

namespace {

// The view moves its current row on its own as well: when it first gets the
// focus (also when the window is activated again) and when its entries are
// refilled. Only a move made inside a key press is the user's keyboard pick;
// clicks are handled by the box's event filter.
class ListView : public QListWidget {
 public:
  using QListWidget::QListWidget;
  bool keying() const { return keying_ > 0; }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    ++keying_;
    QListWidget::keyPressEvent(e);
    --keying_;
  }

 private:
  int keying_ = 0;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QWidget(parent), view_(new ListView(this)) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(view_);
  setFocusProxy(view_);
  // An entry is drawn and sized by the part of its text it can show.
  view_->setItemDelegate(new ShownTextDelegate(view_));
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(view_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (quiet_ || row < 0 || !static_cast<ListView*>(view_)->keying()) return;
    // The entry under the cursor becomes the selected one, as with a click.
    if (!view_->item(row)->isSelected()) {
      quiet_ = true;
      view_->item(row)->setSelected(true);
      quiet_ = false;
    }
    emit selectionChanged(row + 1);
  });
  view_->viewport()->installEventFilter(this);
}

// A click is handled here rather than by the view: the view would select
// the clicked entry only after reporting the change, so a handler that
// refills the list would find the new entry selected behind its back.
bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_->viewport()) return QWidget::eventFilter(watched, event);
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return false;
  auto* me = static_cast<QMouseEvent*>(event);
  if (me->button() != Qt::LeftButton) return false;
  const QModelIndex idx = view_->indexAt(me->position().toPoint());
  view_->setFocus(Qt::MouseFocusReason);
  if (!idx.isValid()) return true;
  const int row = idx.row();
  if (event->type() == QEvent::MouseButtonDblClick) {
    emit doubleClicked(row + 1);
    return true;
  }
  const bool changed = row + 1 != selectedIndex();
  if (changed) {
    quiet_ = true;
    view_->setCurrentRow(row);
    quiet_ = false;
    emit selectionChanged(row + 1);
  }
  emit clicked(row + 1, changed);
  return true;
}

void ListBox::setVScrollBar(bool on) {
  view_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::setBorder(bool on) {
  view_->setFrameStyle(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

int ListBox::addEntry(QListWidgetItem* item) {
  quiet_ = true;
  int at = view_->count();
  if (sorted_) {
    at = 0;
    while (at < view_->count() && view_->item(at)->text() <= item->text()) ++at;
  }
  view_->insertItem(at, item);
  quiet_ = false;
  return at + 1;
}

int ListBox::addItem(const QString& text) { return addEntry(new QListWidgetItem(text)); }

int ListBox::deleteItem(int index) {
  if (index < 1 || index > view_->count()) return -1;
  quiet_ = true;
  delete view_->takeItem(index - 1);
  quiet_ = false;
  return view_->count();
}

int ListBox::reset() {
  quiet_ = true;
  view_->clear();
  quiet_ = false;
  return 1;
}

int ListBox::selectItem(int index) {
  if (index < 0 || index > view_->count()) return -1;
  quiet_ = true;
  if (index == 0) {
    view_->clearSelection();
    view_->setCurrentRow(-1);
  } else {
    view_->setCurrentRow(index - 1);
  }
  quiet_ = false;
  return index;
}

int ListBox::selectedIndex() const {
  const auto sel = view_->selectedItems();
  return sel.isEmpty() ? 0 : view_->row(sel.first()) + 1;
}

QString ListBox::text(int index) const {
  return index >= 1 && index <= view_->count() ? view_->item(index - 1)->text() : QString();
}

QString ListBox::selectedText() const { return text(selectedIndex()); }

QPoint ListBox::itemCenter(int index) const {
  if (index < 1 || index > view_->count()) return {};
  const QRect r = view_->visualItemRect(view_->item(index - 1));
  return view_->viewport()->mapTo(this, r.center());
}

PictureListBox::PictureListBox(QWidget* parent) : ListBox(parent) {
  view_->setIconSize(QSize(32, 32));
}

int PictureListBox::addPicture(const QString& name) {
  pictures_.append(name);
  return int(pictures_.size());
}

void PictureListBox::setPictureSize(QSize s) { view_->setIconSize(s); }

int PictureListBox::addItem(const QString& text, int pictureIndex) {
  auto* item = new QListWidgetItem(text);
  if (pictureIndex >= 1 && pictureIndex <= pictures_.size()) {
    QPixmap pm = rt::picture(pictures_[pictureIndex - 1], view_->iconSize());
    if (transparentWhite_ && !pm.isNull())
      pm.setMask(pm.createMaskFromColor(Qt::white, Qt::MaskInColor));
    item->setIcon(QIcon(pm));
  }
  return addEntry(item);
}

// ---- StaticHyperLink ----

StaticHyperLink::StaticHyperLink(QWidget* parent) : StaticText(parent) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
}

void StaticHyperLink::mouseReleaseEvent(QMouseEvent* e) {
  const bool hit = e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  // Taken before the clicked handler runs: it may close the window.
  const QUrl url = url_;
  StaticText::mouseReleaseEvent(e);
  if (!hit || url.isEmpty()) return;
  if (urlOpener())
    urlOpener()(url);
  else
    QDesktopServices::openUrl(url);
}

// ---- GroupBox, Rectangle ----

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
  // A frame only: clicks go through to what lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int t = qMax(1, thickness_);
  const QRectF r = QRectF(rect()).adjusted(t / 2.0, t / 2.0, -t / 2.0, -t / 2.0);
  if (fill_) p.fillRect(r, *fill_);
  QPen pen(line_);
  pen.setWidth(t);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

}  // namespace rt
