#include "fit.h"

#include <QFontMetricsF>
#include <QHeaderView>

#include <cmath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/grid_model.h"
#include "runtime/grid_object.h"
#include "runtime/text_fit.h"
#include "runtime/titled_frame.h"

namespace legibility {

namespace {

int widest(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) w = qMax(w, fm.horizontalAdvance(line));
  return w;
}

int lines(const QString& text) { return int(text.count(QLatin1Char('\n'))) + 1; }

void checkButtonLike(QList<Misfit>& out, QAbstractButton* b, QStyle::SubElement contents) {
  if (b->text().isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const QRect r = b->style()->subElementRect(contents, &opt, b);
  const int need = widest(b->fontMetrics(), b->text());
  if (need > r.width()) out << Misfit{b->objectName(), b->text(), need, r.width()};
  const int needH = b->fontMetrics().height() * lines(b->text());
  // A caption may lose its leading but not its strokes.
  if (b->fontMetrics().ascent() + b->fontMetrics().descent() > b->height())
    out << Misfit{b->objectName() + "#height", b->text(), needH, b->height()};
}

// Counts where the rows hold none yet: the totals and value counts of a
// merge of 101 draws (three digits, what most data modes keep), and the
// largest a real history gives, over more than 100,000 draws.
QString typicalCount() { return QStringLiteral("303"); }
QString largestCount() { return QStringLiteral("123456"); }

bool isCount(const QString& text) {
  bool ok = false;
  text.trimmed().toLongLong(&ok);
  return ok;
}

// Every summary under its column, as the strip draws it, at the largest
// value it takes: a count at the largest count, a text as it stands.
void checkSummaries(QList<Misfit>& out, rt::DataWindow* dw, const rt::GridObject& obj) {
  for (const auto& sum : obj.summaries) {
    const QRect box = dw->summaryBox(sum.name);
    if (box.isNull()) continue;
    const QString now = sum.value ? sum.value(dw->grid()) : QString();
    const QString column =
        sum.under.isEmpty() ? dw->grid().columnName(dw->gridModel()->gridColumn(0)) : sum.under;
    const QString key = dw->objectName() + "." + column + "#total";
    QList<QPair<QString, QString>> samples = {{now, key}};
    if (isCount(now)) samples = {{typicalCount(), key}, {largestCount(), key + "-largest"}};
    for (const auto& [value, k] : samples) {
      const rt::FittedText drawn = dw->fitSummary(sum.name, value);
      const QFontMetrics fm(drawn.font);
      const int need = int(std::ceil(QFontMetricsF(drawn.font).horizontalAdvance(value)));
      if (drawn.elided || need > box.width() || drawn.font.pixelSize() < rt::kMinTextPx ||
          fm.ascent() + fm.descent() > box.height())
        out << Misfit{k, value, need, box.width()};
    }
  }
}

// The header and the summary strip fit the grid's height, and no control in
// front of the grid (or of its titled frame) hides them.
void checkBands(QList<Misfit>& out, rt::DataWindow* dw) {
  QHeaderView* hh = dw->horizontalHeader();
  const int header = hh->isHidden() ? 0 : hh->height();
  const int bands = header + dw->footerHeight();
  const int have = dw->height() - 2 * dw->frameWidth();
  if (bands > have)
    out << Misfit{dw->objectName() + "#bands", QStringLiteral("header and summaries"), bands, have};
  if (dw->footerHeight() > 0) {
    const QFontMetrics fm(dw->footerFont());
    if (dw->footerFont().pixelSize() < rt::kMinTextPx ||
        fm.ascent() + fm.descent() > dw->footerLineHeight())
      out << Misfit{dw->objectName() + "#summary-lines", QString(), fm.ascent() + fm.descent(),
                    dw->footerLineHeight()};
  }
  for (int s = 0; s < dw->gridModel()->columnCount(); ++s) {
    const QVariant hf = dw->gridModel()->headerData(s, Qt::Horizontal, Qt::FontRole);
    if (hf.isValid() && hf.value<QFont>().pixelSize() < rt::kMinTextPx)
      out << Misfit{dw->objectName() + "#header-size", QString(), hf.value<QFont>().pixelSize(),
                    rt::kMinTextPx};
  }
  // No control in front hides the strip: the grid's siblings, or its titled
  // frame's, that come later in the stacking order.
  QWidget* self = rt::titledFrameOf(dw);
  if (!self) self = dw;
  QWidget* parent = self->parentWidget();
  if (!parent || dw->footerHeight() == 0) return;
  const int stripTop = dw->height() - dw->frameWidth() - dw->footerHeight();
  const QRect strip(dw->mapTo(parent, QPoint(0, stripTop)), QSize(dw->width(), dw->footerHeight()));
  const QObjectList& order = parent->children();
  for (qsizetype k = order.indexOf(self) + 1; k < order.size(); ++k) {
    auto* sib = qobject_cast<QWidget*>(order[k]);
    if (!sib || sib->isHidden() || sib->isWindow()) continue;
    const QRect hidden = sib->geometry().intersected(strip);
    if (!hidden.isEmpty())
      out << Misfit{dw->objectName() + "#under-" + sib->objectName(), QString(), hidden.height(),
                    0};
  }
}

void checkGrid(QList<Misfit>& out, rt::DataWindow* dw) {
  const auto* m = dw->gridModel();
  QHeaderView* hh = dw->horizontalHeader();
  const int headerPad = 2 * dw->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, hh);
  // The item view's text margin each side, and the grid line the cell
  // gives up on its right.
  const int cellPad =
      2 * (dw->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, dw) + 1) +
      (dw->showGrid() ? 1 : 0);
  const bool valueCounts = dw->objectName() == QLatin1String("dw_13") && dw->dataObject() &&
                           dw->dataObject()->name == QLatin1String("dw_tj2");
  for (int s = 0; s < m->columnCount(); ++s) {
    if (dw->isColumnHidden(s) || dw->columnWidth(s) == 0) continue;
    const QString header = m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
    const int gc = m->gridColumn(s);
    const QString name = gc ? dw->grid().columnName(gc) : QStringLiteral("#%1").arg(s + 1);
    const int have = dw->columnWidth(s);
    if (!header.isEmpty()) {
      const QVariant hf = m->headerData(s, Qt::Horizontal, Qt::FontRole);
      const QFontMetrics hfm(hf.isValid() ? hf.value<QFont>() : hh->font());
      const int need = widest(hfm, header) + headerPad;
      if (need > have) out << Misfit{dw->objectName() + "." + name + "#header", header, need, have};
    }
    QString value = widestValue(name, header);
    for (int r = 0; r < qMin(m->rowCount(), 200); ++r) {
      const QString t = m->data(m->index(r, s), Qt::DisplayRole).toString();
      if (dw->fontMetrics().horizontalAdvance(t) > dw->fontMetrics().horizontalAdvance(value))
        value = t;
    }
    const QString key = dw->objectName() + "." + name;
    QList<QPair<QString, QString>> samples = {{value, key}};
    // The value counts of a drill-down count draws.
    if (valueCounts && gc && name != QLatin1String("ls_issue") && !header.isEmpty())
      samples = {{typicalCount(), key}, {largestCount(), key + "#largest"}};
    for (const auto& [v, k] : samples) {
      if (v.isEmpty()) continue;
      // Measured as the cell draws it: in the font it steps down to,
      // elided when even the smallest is too wide.
      const rt::FittedText drawn = dw->fitCell(s, v);
      const int need = int(std::ceil(QFontMetricsF(drawn.font).horizontalAdvance(v))) + cellPad;
      if (drawn.elided || need > have || drawn.font.pixelSize() < rt::kMinTextPx)
        out << Misfit{k, v, need, have};
    }
  }
  if (const auto* obj = dw->dataObject()) checkSummaries(out, dw, *obj);
  checkBands(out, dw);
}
}  // namespace

QString widestValue(const QString& column, const QString& header) {
  const QString c = column.toLower();
  if (header.contains(QStringLiteral("期号")) || c.contains(QLatin1String("issue")) ||
      c == QLatin1String("qh") || c.endsWith(QLatin1String("_qh")))
    return QStringLiteral("20140822037");
  // The play type's numbers of a draw, back to back, in the check grids.
  if (c == QLatin1String("ls_c6")) return QStringLiteral("010203");
  return {};
}

QList<Misfit> misfits(QWidget* window) {
  QList<Misfit> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    if (auto* b = qobject_cast<rt::CommandButton*>(w)) {
      checkButtonLike(out, b, QStyle::SE_PushButtonContents);
    } else if (auto* c = qobject_cast<rt::CheckBox*>(w)) {
      checkButtonLike(out, c, QStyle::SE_CheckBoxContents);
    } else if (auto* r = qobject_cast<rt::RadioButton*>(w)) {
      checkButtonLike(out, r, QStyle::SE_RadioButtonContents);
    } else if (auto* t = qobject_cast<rt::StaticText*>(w)) {
      if (t->text().isEmpty()) continue;
      const QRect cr =
          t->contentsRect().adjusted(t->margin(), t->margin(), -t->margin(), -t->margin());
      if (t->wordWrap()) {
        const int need = t->heightForWidth(t->width());
        if (need > t->height())
          out << Misfit{t->objectName() + "#wrapped", t->text(), need, t->height()};
        continue;
      }
      const int need = widest(t->fontMetrics(), t->text());
      if (need > cr.width()) out << Misfit{t->objectName(), t->text(), need, cr.width()};
      const QFontMetrics& fm = t->fontMetrics();
      const int needH = fm.ascent() + fm.descent() + (lines(t->text()) - 1) * fm.lineSpacing();
      if (needH > cr.height())
        out << Misfit{t->objectName() + "#height", t->text(), needH, cr.height()};
    } else if (auto* d = qobject_cast<rt::DropDownListBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(d);
      opt.editable = d->isEditable();
      const QRect field =
          d->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, d);
      for (int i = 0; i < d->count(); ++i) {
        const int need = d->fontMetrics().horizontalAdvance(d->itemText(i));
        if (need > field.width()) {
          out << Misfit{d->objectName(), d->itemText(i), need, field.width()};
          break;
        }
      }
    } else if (auto* g = qobject_cast<rt::GroupBox*>(w)) {
      if (g->title().isEmpty()) continue;
      const int need = g->fontMetrics().horizontalAdvance(g->title()) + 8;
      if (need > g->width()) out << Misfit{g->objectName(), g->title(), need, g->width()};
    } else if (auto* tab = qobject_cast<rt::Tab*>(w)) {
      QTabBar* bar = tab->tabBar();
      int need = 0;
      for (int i = 0; i < bar->count(); ++i) need += bar->tabRect(i).width();
      if (need > tab->width())
        out << Misfit{tab->objectName(), QStringLiteral("%1 tabs").arg(bar->count()), need,
                      tab->width()};
      // No sibling text or button lies over a tab's caption.
      QRect tabs;
      for (int i = 0; i < bar->count(); ++i) tabs |= bar->tabRect(i);
      tabs = QRect(bar->mapTo(tab->parentWidget(), tabs.topLeft()), tabs.size());
      // Children lie in stacking order: a button after the tab is in front
      // of it; a text spoils a tab's caption, or is cut by it, either way.
      const QObjectList& order = tab->parentWidget()->children();
      for (qsizetype k = 0; k < order.size(); ++k) {
        auto* sib = qobject_cast<QWidget*>(order[k]);
        if (!sib || sib == tab || sib->isHidden()) continue;
        if (k < order.indexOf(tab) && !qobject_cast<rt::StaticText*>(sib)) continue;
        QRect covered;
        if (auto* t = qobject_cast<rt::StaticText*>(sib)) {
          if (t->text().isEmpty()) continue;
          // Only the text itself, not the empty rest of its box.
          covered = t->fontMetrics()
                        .boundingRect(t->contentsRect(), int(t->alignment()), t->text())
                        .translated(t->pos());
        } else if (qobject_cast<QAbstractButton*>(sib)) {
          covered = sib->geometry();
        } else {
          continue;
        }
        if (covered.intersects(tabs))
          out << Misfit{sib->objectName() + "#over-" + tab->objectName(), QString(),
                        covered.intersected(tabs).width(), 0};
      }
    } else if (auto* dw = qobject_cast<rt::DataWindow*>(w)) {
      checkGrid(out, dw);
    }
  }
  // Texts drawn over each other: the inked rectangles of two shown texts of
  // one parent must not meet.
  QList<QWidget*> parents = window->findChildren<QWidget*>();
  parents << window;
  for (QWidget* parent : parents) {
    QList<QPair<QString, QRect>> inked;
    for (QObject* o : parent->children()) {
      auto* t = qobject_cast<rt::StaticText*>(o);
      if (!t || t->isHidden() || t->text().trimmed().isEmpty() || t->wordWrap()) continue;
      const QRect r = t->fontMetrics()
                          .boundingRect(t->contentsRect(), int(t->alignment()), t->text())
                          .intersected(t->contentsRect())
                          .translated(t->pos());
      for (const auto& [name, other] : inked)
        if (r.intersects(other))
          out << Misfit{t->objectName() + "#over-" + name, t->text(), r.intersected(other).width(),
                        0};
      inked << qMakePair(t->objectName(), r);
    }
  }
  return out;
}

}  // namespace legibility
