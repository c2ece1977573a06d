#include "runtime/layout.h"

#include <QFontDatabase>
#include <QSignalBlocker>

#include "runtime/fonts.h"
#include "runtime/titled_frame.h"
#include "runtime/units.h"

#include "runtime/datawindow.h"

namespace rt {

void ControlMap::add(const QString& name, QWidget* w) {
  if (!byName_.contains(name)) order_.append(name);
  byName_.insert(name, w);
}

QFont makeFont(const FontSpec& fs) {
  // The layouts name faces of another platform; every caption is drawn in
  // the one UI family so that the boxes it was measured against hold.
  QFont f = uiFont(fs.pointSize, fs.bold);
  f.setItalic(fs.italic);
  f.setUnderline(fs.underline);
  return f;
}

namespace {

QWidget* create(const ControlSpec& s) {
  switch (s.kind) {
    case Kind::CommandButton: {
      auto* b = new CommandButton;
      b->setText(s.text);
      b->setFlat(s.flat);
      return b;
    }
    case Kind::CheckBox: {
      auto* c = new CheckBox;
      c->setText(s.text);
      c->setChecked(s.checked);
      return c;
    }
    case Kind::RadioButton: {
      auto* r = new RadioButton;
      r->setText(s.text);
      r->setChecked(s.checked);
      return r;
    }
    case Kind::SingleLineEdit: {
      auto* e = new SingleLineEdit;
      e->setLimit(s.limit);
      e->setUpperCase(s.upperCase);
      e->setPassword(s.password);
      e->setDisplayOnly(s.displayOnly);
      e->setText(s.text);
      if (s.border == Border::None) e->setFrame(false);
      if (s.align) e->setAlignment(s.align);
      return e;
    }
    case Kind::MultiLineEdit: {
      auto* e = new MultiLineEdit;
      e->setLimit(s.limit);
      e->setScrollBars(s.vScroll, s.hScroll);
      e->setDisplayOnly(s.displayOnly);
      e->setText(s.text);
      return e;
    }
    case Kind::EditMask: {
      auto* e = new EditMask;
      e->setEditMask(s.mask);
      e->setText(s.text);
      if (s.border == Border::None) e->setFrame(false);
      e->setAlignment(s.align ? s.align : Qt::AlignLeft | Qt::AlignVCenter);
      e->setReadOnly(s.displayOnly);
      return e;
    }
    case Kind::DropDownListBox: {
      auto* d = new DropDownListBox;
      d->setSorted(s.sorted);
      d->setAllowEdit(s.allowEdit);
      d->setLimit(s.limit);
      for (const QString& it : s.items) d->addItem(it);
      d->selectItem(0);
      if (s.allowEdit && !s.text.isEmpty()) d->setText(s.text);
      return d;
    }
    case Kind::Tab: return new Tab;
    case Kind::TabPage: {
      auto* p = new TabPage;
      p->setText(s.text);
      return p;
    }
    case Kind::DatePicker: {
      auto* d = new DatePicker;
      if (s.minDate.isValid() || s.maxDate.isValid())
        d->setRange(s.minDate.isValid() ? s.minDate : QDate(1800, 1, 1),
                    s.maxDate.isValid() ? s.maxDate : QDate(2998, 12, 31));
      d->setValue(s.date.isValid() ? s.date : QDate::currentDate());
      return d;
    }
    case Kind::StaticText: {
      auto* t = new StaticText;
      t->setText(s.text);
      t->setBorder(s.border);
      if (s.align) t->setAlignment(s.align);
      return t;
    }
    case Kind::StaticHyperLink: {
      auto* t = new StaticHyperLink;
      t->setText(s.text);
      t->setBorder(s.border);
      t->setUrl(QUrl(s.url));
      if (s.align) t->setAlignment(s.align);
      return t;
    }
    case Kind::Picture: {
      auto* p = new Picture;
      p->setBorder(s.border);
      p->setOriginalSize(s.originalSize);
      p->setPictureName(s.picture);
      return p;
    }
    case Kind::PictureListBox: {
      auto* l = new PictureListBox;
      l->setSorted(s.sorted);
      l->setTransparentWhite(s.transparentWhite);
      for (const QString& p : s.pictures) l->addPicture(p);
      for (const QString& it : s.items) l->addItem(it, 0);
      l->setVScrollBar(s.vScroll);
      l->setBorder(s.border != Border::None);
      return l;
    }
    case Kind::ListBox: {
      auto* l = new ListBox;
      l->setSorted(s.sorted);
      for (const QString& it : s.items) l->addItem(it);
      l->setVScrollBar(s.vScroll);
      l->setBorder(s.border != Border::None);
      return l;
    }
    case Kind::GroupBox: {
      auto* g = new GroupBox;
      g->setText(s.text);
      return g;
    }
    case Kind::Rectangle: {
      auto* r = new Rectangle;
      r->setLineThickness(qMax(1, unitsToPxX(s.lineThickness)));
      r->setLineColor(s.lineColor.value_or(Qt::black));
      r->setFillColor(s.backColor);
      return r;
    }
    case Kind::Grid: {
      auto* g = new DataWindow;
      if (s.gridObject) g->setDataObject(*s.gridObject);
      g->setVScrollBar(s.vScroll);
      g->setHScrollBar(s.hScroll);
      return g;
    }
  }
  return new QWidget;
}

bool isClickable(Kind k) {
  switch (k) {
    case Kind::StaticText:
    case Kind::Picture:
    case Kind::GroupBox:
    case Kind::Rectangle:
    case Kind::TabPage: return false;
    default: return true;
  }
}

struct Placed {
  const ControlSpec* row;
  QWidget* widget;  // what is placed: the control, or the frame around it
};

}  // namespace

void setControlVisible(QWidget* control, bool visible) {
  QWidget* outer = control;
  if (QWidget* p = control->parentWidget();
      p && p->objectName() == control->objectName() + "_frame")
    outer = p;
  outer->setVisible(visible);
}

void applyLayout(QWidget* window, std::span<const ControlSpec> specs, ControlMap& controls) {
  QList<Placed> made;
  QHash<QString, const ControlSpec*> specOf;
  for (const ControlSpec& s : specs) {
    QWidget* w = create(s);
    w->setObjectName(s.name);
    // A grid takes its font from its grid object.
    if (s.kind != Kind::Grid) w->setFont(makeFont(s.font));
    if (s.textColor) setTextColor(w, *s.textColor);
    if (s.backColor && s.kind != Kind::Rectangle) setBackColor(w, *s.backColor);
    if (s.handCursor) w->setCursor(Qt::PointingHandCursor);
    w->setEnabled(s.enabled);
    controls.add(s.name, w);
    if (s.kind == Kind::Grid && s.titleBar) {
      w = new TitledFrame(s.text, w, s.minimizeBox, s.maximizeBox);
      w->setObjectName(s.name + "_frame");
    }
    made.append({&s, w});
    specOf.insert(s.name, &s);
  }

  // Parents next, so a table may list a control before its page or box.
  for (const Placed& p : made) {
    const ControlSpec& s = *p.row;
    QWidget* parent = s.parent.isEmpty() ? window : controls.widget(s.parent);
    if (!parent) parent = window;
    if (s.kind == Kind::TabPage) {
      if (auto* tab = qobject_cast<Tab*>(parent)) {
        tab->addPage(static_cast<TabPage*>(p.widget));
        continue;
      }
    }
    QRect r = unitsToPx(s.x, s.y, s.w, s.h);
    // A group box is drawn around controls laid out in its container's
    // coordinates; shift them into the box.
    QWidget* box = parent;
    while (auto* g = qobject_cast<GroupBox*>(box)) {
      const ControlSpec* gs = specOf.value(g->objectName());
      if (!gs) break;
      r.translate(-unitsToPxX(gs->x), -unitsToPxY(gs->y));
      box = gs->parent.isEmpty() ? nullptr : controls.widget(gs->parent);
    }
    p.widget->setParent(parent);
    if (s.kind == Kind::DropDownListBox) {
      // The table's height includes the dropped-down list.
      auto* d = static_cast<DropDownListBox*>(p.widget);
      const int line = qMin(r.height(), d->sizeHint().height());
      const int shown = qMax(1, (r.height() - line) / qMax(1, d->fontMetrics().height() + 2));
      d->setMaxVisibleItems(qMin(30, shown));
      r.setHeight(line);
    }
    p.widget->setGeometry(r);
    // A static text as tall as two lines wraps its words, as the layouts'
    // notes and hints expect.
    if (auto* t = qobject_cast<StaticText*>(p.widget))
      if (r.height() >= 2 * t->fontMetrics().lineSpacing()) t->setWordWrap(true);
  }

  for (const Placed& p : made) {
    const ControlSpec& s = *p.row;
    if (auto* tab = qobject_cast<Tab*>(p.widget)) tab->selectTab(s.selected > 0 ? s.selected : 1);
  }

  // The first control of the table lies on top.
  for (auto it = made.rbegin(); it != made.rend(); ++it) it->widget->raise();
  // A group box is a frame behind the controls drawn over it; on top it
  // would take their clicks.
  for (const Placed& p : made)
    if (p.row->kind == Kind::GroupBox) p.widget->lower();
  // A text lying over a control the user clicks goes behind it, or the
  // control could not be reached where the text covers it. Grids are the
  // exception: the layouts put captions on the empty right part of a grid,
  // where nothing is clicked.
  for (const Placed& label : made) {
    if (label.row->kind != Kind::StaticText) continue;
    for (const Placed& p : made) {
      if (!isClickable(p.row->kind) || p.row->kind == Kind::Grid ||
          p.widget->parentWidget() != label.widget->parentWidget())
        continue;
      const QObjectList& order = label.widget->parentWidget()->children();
      if (order.indexOf(label.widget) > order.indexOf(p.widget) &&
          label.widget->geometry().intersects(p.widget->geometry()))
        label.widget->stackUnder(p.widget);
    }
  }

  for (const Placed& p : made) {
    if (p.row->kind == Kind::TabPage) continue;
    p.widget->setVisible(p.row->visible);
  }
}

}  // namespace rt
