#pragma once
// The sum filter window: conditions on the sum of the first or last two or
// three drawn numbers, chosen in ddlb_7 in place of the play boxes.
#include "filter/filter_window.h"
#include "filter/sum/sum_text.h"

class w_zx_hz27 : public filter::FilterWindow {
  Q_OBJECT
 public:
  explicit w_zx_hz27(QWidget* parent = nullptr);

  static const filter::FilterSpec& windowSpec();

  rt::DropDownListBox* ddlb_7;  // the sum type
  rt::StaticText* st_15;        // the formula text of the last clicked column (never shown)
  rt::DataWindow* dw_14;        // the formula digit table on "形态1"
  rt::CommandButton* cb_25;     // the visible run button (the core's cb_23)
  rt::CommandButton* cb_11;     // "结果导出"

  // The sum type of ddlb_7 as the window's handlers read it (0: none).
  int sumType() const { return filter::sum::sumTypeOf(ddlb_7->text()); }

  void ddlb_7_selectionchanged(int index);
  void cb_11_clicked();
  void cb_5_clicked() override;  // the condition export under the window's one name
  // A click on a pattern table keeps its column's formula text in st_15;
  // group 0 (dw_3) .. 4 (dw_7).
  void patternTableClicked(int group);
  void dw_3_doubleclicked();

 protected:
  filter::DrawItemFn playItem() const override;
  QStringList playFullSet() const override;
};
