#include "runtime/item_text.h"

#include "runtime/text_fit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace rt {

QString ShownTextDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (value.typeId() == QMetaType::QString) return value.toString();
  return QStyledItemDelegate::displayText(value, locale);
}

QSize ShownTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  // The view passes its own rectangle here, not the entry's: the entry is
  // as wide as its text wants, up to the cut.
  QStyleOptionViewItem opt = option;
  opt.rect = QRect();
  return QStyledItemDelegate::sizeHint(opt, index);
}

void ShownTextDelegate::initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(opt, index);
  int width = opt->rect.width() > 0 ? textWidth(opt->widget, opt->rect.width()) : INT_MAX;
  // An entry as wide as its text runs past the view's edge; of a text that
  // starts at the left only what lies before that edge shows, wherever the
  // list is scrolled.
  const auto* view = qobject_cast<const QAbstractScrollArea*>(opt->widget);
  if (view && opt->rect.width() > 0 && opt->textElideMode != Qt::ElideLeft &&
      opt->textElideMode != Qt::ElideMiddle &&
      (QStyle::visualAlignment(opt->direction, opt->displayAlignment) & Qt::AlignLeft))
    width = std::min(width, view->viewport()->width() - opt->rect.left());
  cutToCell(opt, width);
}

int ShownTextDelegate::textWidth(const QWidget* view, int cellWidth) {
  const QStyle* st = view ? view->style() : QApplication::style();
  return cellWidth - 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

void ShownTextDelegate::cutToCell(QStyleOptionViewItem* opt, int width) {
  if (opt->text.isEmpty()) return;
  opt->text = visiblePart(opt->font, opt->text, width, opt->textElideMode);
  opt->text.replace(u'\n', QChar::LineSeparator);
}

}  // namespace rt
