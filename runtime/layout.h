#pragma once
#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <span>
#include <stdexcept>

#include "runtime/controls.h"

namespace rt {

struct GridObject;

enum class Kind {
  CommandButton,
  CheckBox,
  RadioButton,
  SingleLineEdit,
  MultiLineEdit,
  EditMask,
  DropDownListBox,
  Tab,
  TabPage,
  DatePicker,
  StaticText,
  Picture,
  PictureListBox,
  StaticHyperLink,
  GroupBox,
  Rectangle,
  ListBox,
  Grid
};

struct FontSpec {
  int pointSize = 9;  // 0 = the application's size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString family = {};  // the layout's face; drawn in the UI family (fonts.h)
};

// One row of a window's layout table. Positions and sizes are layout units,
// relative to the window or to the tab page named in parent; a control whose
// parent is a group box keeps those coordinates and is placed inside the box
// (so radio buttons group per box). Fields are in designator order.
struct ControlSpec {
  QString name = {};
  Kind kind = Kind::StaticText;
  QString text = {};  // caption; tab page caption; edit's initial text
  int x = 0, y = 0, w = 0, h = 0;
  QString parent = {};  // tab (for pages), page or group box; empty = window
  FontSpec font = {};
  std::optional<QColor> textColor = {}, backColor = {};
  bool visible = true;
  bool enabled = true;
  // kind-specific extras
  Border border = Border::None;
  Qt::Alignment align = {};  // empty = the kind's default
  bool handCursor = false;
  QString picture = {};       // Picture: picture name
  QStringList pictures = {};  // PictureListBox: its picture list
  bool transparentWhite = false;
  bool originalSize = false;  // Picture shown at its own size
  QString mask = {};          // EditMask
  QStringList items = {};     // DropDownListBox, ListBox
  bool allowEdit = false;     // DropDownListBox: free typing
  bool sorted = false;
  bool checked = false;  // CheckBox, RadioButton
  int limit = 0;         // edits: most characters, 0 = none
  bool upperCase = false;
  bool password = false;
  bool displayOnly = false;
  bool vScroll = false, hScroll = false;
  int selected = 0;                             // Tab: initially selected page (1-based; 0 = first)
  QDate date = {}, minDate = {}, maxDate = {};  // DatePicker
  int lineThickness = 1;                        // Rectangle (layout units across, at least 1 px)
  std::optional<QColor> lineColor = {};
  QString url = {};                        // StaticHyperLink
  const GridObject* gridObject = nullptr;  // Grid
  bool flat = false;                       // CommandButton
  // Grid: a title bar (text) above the rows, within the given size, with
  // the boxes that enlarge it over the window or reduce it to its bar.
  bool titleBar = false;
  bool minimizeBox = false;
  bool maximizeBox = false;
  // The Tab key's order among the controls of one window or one tab page
  // (a group box's controls count with the box's container): stops in
  // increasing number, equal numbers in table order. 0: no Tab stop, though
  // a click still focuses; on a tab control only its strip, so Tab still
  // reaches its pages' controls, after the numbered controls. A control
  // without a number follows, in reading order (rows top to bottom, each
  // left to right), the numbered one that precedes it there; a table with
  // no numbers at all is read in that order.
  std::optional<int> tabOrder = {};
};

// The controls a layout created, by name, in creation order.
class ControlMap {
 public:
  void add(const QString& name, QWidget* w);
  bool contains(const QString& name) const { return byName_.contains(name); }
  QWidget* widget(const QString& name) const { return byName_.value(name); }
  const QStringList& names() const { return order_; }
  // The control by name and type; throws std::logic_error when missing or
  // of another kind, so a wrong table fails at once.
  template <class T>
  T* get(const QString& name) const {
    T* t = qobject_cast<T*>(byName_.value(name));
    if (!t) throw std::logic_error(("no control " + name + " of that kind").toStdString());
    return t;
  }

 private:
  QHash<QString, QWidget*> byName_;
  QStringList order_;
};

// Creates the controls of the table on window, in creation order (the first
// created lies on top, as the program's layouts expect), and records them.
void applyLayout(QWidget* window, std::span<const ControlSpec> specs, ControlMap& controls);

// Shows or hides a control the layout made; a grid with a title bar goes
// with its title (the frame that holds both).
void setControlVisible(QWidget* control, bool visible);

// The font of a FontSpec: the UI family at the given size.
QFont makeFont(const FontSpec& fs);

}  // namespace rt
