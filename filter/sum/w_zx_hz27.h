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

  // The working end: runs and verifications test with the rules of the sum
  // type chosen when they start.
  const filter::PlayRules* runRules() const override;
  void cb_25_clicked();           // "旗鱼并出号": the filter run over the sums (cb_9 its twin)
  void cb_26_clicked();           // "和值转号码": the sums' items into mle_1
  void cb_10_clicked() override;  // "和值加入旗鱼选号": the items to w_zx / w_zx_3

 protected:
  filter::DrawItemFn playItem() const override;
  QStringList playFullSet() const override;
};
