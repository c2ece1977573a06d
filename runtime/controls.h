#pragma once
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The program's controls. Setting a value from code never emits a signal
// that a handler listens to; the signals below come from the user's action
// (or an explicit trigger such as click()). Indexes are 1-based, 0 = none.
namespace rt {

// Pictures are drawn by the program and asked for by resource name; size is
// the control's size (empty when the picture's own size is wanted).
using PictureProvider = std::function<QPixmap(const QString& name, QSize size)>;
void setPictureProvider(PictureProvider provider);
QPixmap picture(const QString& name, QSize size = {});

// Opens a hyperlink's address; the default hands it to the desktop browser.
void setUrlOpener(std::function<void(const QUrl&)> opener);

// Frame of static texts, pictures and edits.
enum class Border { None, Box, Lowered, Raised };

// getFocus/loseFocus come from focus moves inside the window; the window
// itself losing and regaining activation (a message box in between) is none.

// Common look settings shared by every kind.
void applyBorder(QFrame* frame, Border border);
void setTextColor(QWidget* w, const QColor& c);
void setBackColor(QWidget* w, const QColor& c);

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr);
  // QPushButton::clicked() is the user's click; click() triggers it.
 signals:
  void getFocus();
  void loseFocus();
  // Enter pressed while the button has the focus (the button is not
  // clicked by it; a handler may do so).
  void keyEnter();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  bool checked() const { return isChecked(); }
  // clicked() (after the click has toggled the box) is the user's action.
 signals:
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// Radio buttons with the same parent (window, page or group box) exclude
// one another.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit RadioButton(QWidget* parent = nullptr);
  bool checked() const { return isChecked(); }
  void setCheckedQuiet(bool on);  // unchecks without the group forcing one on
 signals:
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

class SingleLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SingleLineEdit(QWidget* parent = nullptr);
  void setLimit(int chars);  // 0 = no limit
  int limit() const { return limit_; }
  void setUpperCase(bool on);
  void setPassword(bool on);
  void setDisplayOnly(bool on) { setReadOnly(on); }
  void selectText(int start, int length);  // start 1-based
  QString selectedText() const { return QLineEdit::selectedText(); }
 signals:
  void modified();  // the user changed the text and left the edit or pressed Enter
  void editChanged();
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int limit_ = 0;
  bool upper_ = false;
  bool dirty_ = false;
};

// A multi-line edit wraps its lines between words, and anywhere while one of
// its paragraphs holds a run of characters too long to wrap between words
// (see controls.cpp): set by code or typed or pasted by the user.
class MultiLineEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineEdit(QWidget* parent = nullptr);
  QString text() const { return toPlainText(); }
  void setText(const QString& text);
  // QPlainTextEdit's own, hidden so that a caller holding this edit has its
  // text laid out in the wrap the text needs too; the text counts as typed
  // (cut at the limit, reported as modified), as QPlainTextEdit's does.
  void setPlainText(const QString& text);
  void setLimit(int chars);  // 0 = no limit
  void setScrollBars(bool vertical, bool horizontal);
  void setDisplayOnly(bool on) { setReadOnly(on); }
  void selectText(int start, int length);  // start 1-based
  QString selectedText() const;
 signals:
  void modified();
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void userEdited();
  void contentsChanged(int position, int removed, int added);
  void setWrapAnywhere(bool on);
  int limit_ = 0;
  bool quiet_ = false;
  bool dirty_ = false;
  // The paragraphs that hold a long run, each marked as such: an edit
  // looks at the paragraphs it changed only.
  std::shared_ptr<int> longRuns_ = std::make_shared<int>(0);
};

// An edit with an input mask: "yyyy/mm/dd", "yyyy-mm-dd" (dates), "#"
// digits, "!" upper-case letter, "a" letter or digit; other characters
// stand as they are. An empty mask is a plain edit.
class EditMask : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditMask(QWidget* parent = nullptr);
  void setEditMask(const QString& mask);
  const QString& editMask() const { return mask_; }
  bool isDateMask() const;
  // The text as shown, without the mask's blank places (the places not
  // typed, shown as blanks).
  QString text() const;
  // A date mask takes a date in any common form ("2014-9-1", "2014/09/01",
  // "20140901") and shows it in its own form.
  void setText(const QString& text);
  // For date masks: the date held, invalid when the text is not a date.
  QDate date() const;
  void setDate(const QDate& d);
  static QString toQtMask(const QString& mask);
 signals:
  void modified();
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QString mask_;
  bool dirty_ = false;
};

class DropDownListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownListBox(QWidget* parent = nullptr);
  void setAllowEdit(bool on);
  void setSorted(bool on) { sorted_ = on; }
  void setLimit(int chars);
  void setVScrollBar(bool on);
  // Returns the 1-based index of the new item.
  int addItem(const QString& text);
  int insertItem(const QString& text, int index);
  int deleteItem(int index);  // items left, -1 on a bad index
  int reset();                // empties the list and the text
  int totalItems() const { return count(); }
  // Selects item index (0 clears the selection); returns index, -1 when bad.
  int selectItem(int index);
  // Selects the first item from start+1 on whose text begins with text;
  // returns its index, 0 when none.
  int selectItem(const QString& text, int start = 0);
  int findItem(const QString& text, int start = 0) const;
  int selectedIndex() const { return currentIndex() + 1; }
  QString text() const;           // the text shown
  QString text(int index) const;  // item index, "" when bad
  void setText(const QString& text);
 signals:
  void selectionChanged(int index);
  void modified();
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool sorted_ = false;
  bool dirty_ = false;
};

class TabPage : public QWidget {
  Q_OBJECT
 public:
  explicit TabPage(QWidget* parent = nullptr);
  QString text() const { return text_; }
  void setText(const QString& text);

 private:
  QString text_;
};

class Tab : public QTabWidget {
  Q_OBJECT
 public:
  explicit Tab(QWidget* parent = nullptr);
  int addPage(TabPage* page);  // returns its 1-based index
  TabPage* page(int index) const;
  int selectedTab() const { return currentIndex() + 1; }
  // Selects a page from code: no selectionChanged. 1 ok, -1 bad index.
  int selectTab(int index);
 signals:
  // The user chose another page (never for the page already selected).
  void selectionChanged(int oldIndex, int newIndex);

 private:
  bool quiet_ = false;
  int last_ = 0;
};

class DatePicker : public QDateEdit {
  Q_OBJECT
 public:
  explicit DatePicker(QWidget* parent = nullptr);
  QDate value() const { return date(); }
  void setValue(const QDate& d);
  void setRange(const QDate& min, const QDate& max);
  QString text() const;  // yyyy-MM-dd
 signals:
  void valueChanged();
  void getFocus();
  void loseFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool quiet_ = false;
};

// A text laid over another control (the layouts put captions and page
// labels on grids) hides nothing while it is empty: its ground is drawn only
// under a text, and an empty, borderless text that has no click or
// double-click handler lets the clicks through. The text's own setters
// change that at once; a change made through QLabel or QFrame is seen by the
// next paint, before the user can see it.
class StaticText : public QLabel {
  Q_OBJECT
 public:
  explicit StaticText(QWidget* parent = nullptr);
  void setText(const QString& text);
  void clear();
  void setNum(int n);
  void setNum(double n);
  void setBorder(Border b);
  void setBold(bool on);
  // The ground drawn under the text.
  void setGround(const QColor& c);
  bool hasGround() const { return ground_; }
 signals:
  void clicked();
  void doubleClicked();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  void showsNothingWhileEmpty();
  bool pressed_ = false;
  bool ground_ = false;
};

class Picture : public QLabel {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent = nullptr);
  void setPictureName(const QString& name);
  const QString& pictureName() const { return name_; }
  // true: shown at its own size; false: stretched to the control.
  void setOriginalSize(bool on);
  void setBorder(Border b) { applyBorder(this, b); }
 signals:
  void clicked();
  void doubleClicked();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void reload();
  QString name_;
  bool original_ = false;
  bool pressed_ = false;
};

// A list of texts. The list widget itself is view(); the box keeps the
// program's vocabulary (reset, totalItems, selectItem) on the outside.
class ListBox : public QWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  QListWidget* view() const { return view_; }
  void setSorted(bool on) { sorted_ = on; }
  void setVScrollBar(bool on);
  void setBorder(bool on);
  int addItem(const QString& text);  // 1-based index of the new item
  int deleteItem(int index);         // items left, -1 on a bad index
  int reset();                       // every entry goes, nothing selected
  int totalItems() const { return view_->count(); }
  int selectItem(int index);  // code selection, no signal; 0 clears
  int selectedIndex() const;
  QString text(int index) const;
  QString selectedText() const;
  // Centre of entry index in the box's coordinates (for tests and tools).
  QPoint itemCenter(int index) const;
 signals:
  // The user made another entry the selected one.
  void selectionChanged(int index);
  // Every click on an entry, after selectionChanged when the click changed
  // the selection (changed is false for a click on the selected entry).
  void clicked(int index, bool changed);
  void doubleClicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  int addEntry(QListWidgetItem* item);
  QListWidget* view_;
  bool quiet_ = false;
  bool sorted_ = false;
};

// A list whose entries carry pictures from the control's picture list.
class PictureListBox : public ListBox {
  Q_OBJECT
 public:
  explicit PictureListBox(QWidget* parent = nullptr);
  // Appends a picture to the control's picture list; returns its number.
  int addPicture(const QString& name);
  void setTransparentWhite(bool on) { transparentWhite_ = on; }
  void setPictureSize(QSize s);
  int pictureCount() const { return int(pictures_.size()); }
  // Appends an entry showing picture pictureIndex (0 = none).
  int addItem(const QString& text, int pictureIndex);

 private:
  QList<QString> pictures_;
  bool transparentWhite_ = false;
};

class StaticHyperLink : public StaticText {
  Q_OBJECT
 public:
  explicit StaticHyperLink(QWidget* parent = nullptr);
  void setUrl(const QUrl& url) { url_ = url; }
  const QUrl& url() const { return url_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QUrl url_;
};

class GroupBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit GroupBox(QWidget* parent = nullptr);
  QString text() const { return title(); }
  void setText(const QString& t) { setTitle(t); }
};

class Rectangle : public QWidget {
  Q_OBJECT
 public:
  explicit Rectangle(QWidget* parent = nullptr);
  void setLineThickness(int px) {
    thickness_ = px;
    update();
  }
  void setLineColor(const QColor& c) {
    line_ = c;
    update();
  }
  void setFillColor(const std::optional<QColor>& c) {
    fill_ = c;
    update();
  }
  int lineThickness() const { return thickness_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int thickness_ = 1;
  QColor line_ = Qt::black;
  std::optional<QColor> fill_;
};

}  // namespace rt
