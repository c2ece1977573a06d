#include "runtime/layout.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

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
      // A lowered border is the platform's sunken edge, two pixels deep, so
      // that the view inside it ends where the layouts reckon it does. Other
      // grids keep the table's own thin frame.
      if (s.border == Border::Lowered) {
        g->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        g->setLineWidth(2);
      }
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
  QWidget* widget;   // what is placed: the control, or the frame around it
  QWidget* control;  // the control itself
  int index;         // its row in the table
  QRect area = {};   // where it lies in its Tab container, as the user sees it
};

// The window ("") or tab page whose Tab order a row counts in: a group box
// only frames controls of its own container.
QString tabContainer(const ControlSpec& s, const QHash<QString, const ControlSpec*>& specOf) {
  QString p = s.parent;
  while (const ControlSpec* g = specOf.value(p)) {
    if (g->kind != Kind::GroupBox) break;
    p = g->parent;
  }
  return specOf.contains(p) ? p : QString();
}

bool takesTabStop(const QWidget* w) { return w->focusPolicy() & Qt::TabFocus; }

// Out of the Tab order; a click still focuses what took clicks before.
void dropTabStop(QWidget* w) {
  for (QWidget* x = w; x; x = x->focusProxy())
    x->setFocusPolicy(x->focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
}

// Rows top to bottom, each left to right. A control joins the row of the
// one above it in the list when its top lies at most about half a line of
// controls lower, and not much more below the row's first: a tall control
// whose top is level with a row of small ones reads with them, two tall ones
// side by side at different heights do not, and two lines of small controls
// stay two rows.
QList<const Placed*> readingOrder(QList<const Placed*> v) {
  std::stable_sort(v.begin(), v.end(),
                   [](const Placed* a, const Placed* b) { return a->area.top() < b->area.top(); });
  const int slack = unitsToPxY(64);
  QList<const Placed*> out, row;
  const auto flush = [&] {
    std::stable_sort(row.begin(), row.end(), [](const Placed* a, const Placed* b) {
      return a->area.left() < b->area.left();
    });
    out += row;
    row.clear();
  };
  const Placed* above = nullptr;
  for (const Placed* p : v) {
    if (above && (p->area.top() - above->area.top() > slack ||
                  p->area.top() - row.first()->area.top() > slack * 3 / 2))
      flush();
    row << p;
    above = p;
  }
  flush();
  return out;
}

// The Tab stops of one container in the order the Tab key visits them; a
// tab control stands for its strip and then its pages.
QList<const Placed*> tabSequence(const QList<const Placed*>& members) {
  QList<const Placed*> stops, closedTabs;
  for (const Placed* p : members) {
    const bool isTab = p->row->kind == Kind::Tab;
    if (p->row->tabOrder == 0) {
      if (isTab) closedTabs << p;
    } else if (isTab || takesTabStop(p->control)) {
      stops << p;
    }
  }
  struct Key {
    int order, unnumbered, rank;
    auto operator<=>(const Key&) const = default;
  };
  QHash<const Placed*, Key> key;
  int anchor = 0, rank = 0;
  for (const Placed* p : readingOrder(stops)) {
    if (p->row->tabOrder) {
      anchor = *p->row->tabOrder;
      key.insert(p, {anchor, 0, p->index});
    } else {
      key.insert(p, {anchor, 1, rank});
    }
    ++rank;
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [&](const Placed* a, const Placed* b) { return key[a] < key[b]; });
  return stops + closedTabs;
}

// A control and the parts of it that take the focus (the edit of a list
// that takes typing, the scroll buttons of a tab strip) stay together.
void appendStop(QWidget* control, QList<QWidget*>& chain) {
  chain << control;
  for (QWidget* part : control->findChildren<QWidget*>())
    if (part->focusPolicy() & Qt::TabFocus && !part->focusProxy() &&
        part->window() == control->window())
      chain << part;
}

void appendTabChain(const QString& container, const QHash<QString, QList<const Placed*>>& members,
                    QList<QWidget*>& chain) {
  for (const Placed* p : tabSequence(members.value(container))) {
    auto* tab = qobject_cast<Tab*>(p->control);
    if (!tab) {
      appendStop(p->control, chain);
      continue;
    }
    if (p->row->tabOrder != 0) appendStop(tab->tabBar(), chain);
    for (int i = 1; i <= tab->count(); ++i)
      if (TabPage* page = tab->page(i)) appendTabChain(page->objectName(), members, chain);
  }
}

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
    made.append({&s, w, controls.widget(s.name), int(made.size())});
    specOf.insert(s.name, &s);
  }

  // Parents next, so a table may list a control before its page or box.
  for (Placed& p : made) {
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
    p.area = r;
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
      p.area.setHeight(line);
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

  // The Tab key's order: built as one chain through the window, each tab
  // control's pages right after its strip.
  QHash<QString, QList<const Placed*>> members;
  for (const Placed& p : made) {
    if (p.row->kind == Kind::TabPage) continue;
    // A tab control's stop is its strip, where the chain puts it; the tab
    // control itself would hand the focus on to its strip from its own
    // place in the chain.
    if (p.row->kind == Kind::Tab) {
      p.control->setFocusProxy(nullptr);
      p.control->setFocusPolicy(Qt::NoFocus);
    }
    if (p.row->tabOrder == 0)
      dropTabStop(p.row->kind == Kind::Tab ? static_cast<Tab*>(p.control)->tabBar() : p.control);
    members[tabContainer(*p.row, specOf)] << &p;
  }
  QList<QWidget*> chain;
  appendTabChain(QString(), members, chain);
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace rt
