#pragma once
// The delegate of the runtime's item views, the grids' cells and the list
// boxes' entries: a text is cut to the part its cell can show before the
// style lays it out, measures it or elides it, so an item holding a whole
// file is drawn and sized at the cost of a short one. The item keeps its
// whole text; only what is drawn is cut.
#include <QStyledItemDelegate>

namespace rt {

class ShownTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Texts as they stand: they are cut before their line breaks are turned
  // into the layout's, which would go through the whole text.
  QString displayText(const QVariant& value, const QLocale& locale) const override;
  // The entry's extent in a box of no given width: at most kMaxShownChars
  // characters of its text, as text_fit.h cuts them.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The width the item style leaves a cell's text: its text margin each side.
  static int textWidth(const QWidget* view, int cellWidth);

 protected:
  void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override;
  // Cuts opt->text to what a text box `width` pixels wide shows, elided by
  // opt->textElideMode, and turns its line breaks into the layout's.
  static void cutToCell(QStyleOptionViewItem* opt, int width);
};

}  // namespace rt
