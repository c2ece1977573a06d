#pragma once
// The kill-number window: the kill numbers of the five draw positions from
// the statistics page, and the list of all pairs or triples reduced by them.
#include <QString>
#include <QStringList>

#include <array>

#include "kill/zjsh_logic.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/grid_object.h"
#include "runtime/layout.h"
#include "runtime/window.h"

namespace zjsh {
// The grid object of the five position grids.
const rt::GridObject& dw_zjsh();
}  // namespace zjsh

class w_zjsh : public rt::Window {
  Q_OBJECT
 public:
  explicit w_zjsh(QWidget* parent = nullptr);

  // The initial page selection counts as the user's choice of page 1.
  void open() override;

  // The position (1..5) of the page selected last; 0 before the first.
  int li_index = 0;

  rt::Tab* tab_1;
  std::array<rt::TabPage*, 5> tabpages;  // tabpage_1 .. tabpage_5
  rt::DataWindow* dw_1;
  rt::DataWindow* dw_2;
  rt::DataWindow* dw_3;
  rt::DataWindow* dw_4;
  rt::DataWindow* dw_5;
  rt::StaticText* st_11;
  rt::StaticText* st_12;
  rt::StaticText* st_13;
  rt::StaticText* st_14;
  rt::StaticText* st_15;
  rt::StaticText* st_1;
  rt::CheckBox* cbx_1;   // 20期
  rt::CheckBox* cbx_2;   // 50期
  rt::CheckBox* cbx_3;   // 100期
  rt::CheckBox* cbx_4;   // 前二
  rt::CheckBox* cbx_5;   // 后二
  rt::CheckBox* cbx_6;   // 前三
  rt::CheckBox* cbx_7;   // 后三
  rt::DataWindow* dw_6;  // full list
  rt::DataWindow* dw_7;  // working list (hidden)
  rt::StaticText* st_7;
  rt::SingleLineEdit* sle_1;
  rt::StaticText* st_2;
  rt::StaticText* st_3;
  rt::StaticText* st_4;
  rt::StaticText* st_5;
  rt::StaticText* st_6;
  rt::SingleLineEdit* sle_2;
  rt::SingleLineEdit* sle_3;
  rt::SingleLineEdit* sle_4;
  rt::SingleLineEdit* sle_5;
  rt::SingleLineEdit* sle_6;
  rt::CommandButton* cb_5;
  rt::CommandButton* cb_6;
  rt::CommandButton* cb_7;
  rt::CommandButton* cb_8;
  rt::CommandButton* cb_9;
  rt::EditMask* em_1;
  rt::EditMask* em_2;
  rt::EditMask* em_3;
  rt::EditMask* em_4;
  rt::EditMask* em_5;
  rt::StaticText* st_8;
  rt::CommandButton* cb_10;  // 复制号码
  rt::CommandButton* cb_11;  // 号码添加到旗鱼选号
  rt::MultiLineEdit* mle_1;
  rt::StaticText* st_9;
  rt::StaticText* st_10;
  rt::CommandButton* cb_1;  // hidden: pairs
  rt::CommandButton* cb_2;  // hidden: download
  rt::CommandButton* cb_3;  // hidden: parse
  rt::CommandButton* cb_4;  // hidden: triples

  // Per position 1..5.
  rt::DataWindow* positionGrid(int position) const;
  rt::SingleLineEdit* killField(int position) const;
  rt::EditMask* toleranceField(int position) const;
  rt::CommandButton* reduceButton(int position) const;
  zjsh::PlayType playType() const;

  void tab_1_selectionchanged(int oldIndex, int newIndex);
  void cb_2_clicked();  // fetch the page of li_index
  void cb_3_clicked();  // parse the page just delivered
  void cbx_1_clicked();
  void cbx_2_clicked();
  void cbx_3_clicked();
  void cb_1_clicked();
  void cb_4_clicked();
  void cbx_4_clicked();
  void cbx_5_clicked();
  void cbx_6_clicked();
  void cbx_7_clicked();
  void cb_5_clicked();
  void cb_6_clicked();
  void cb_7_clicked();
  void cb_8_clicked();
  void cb_9_clicked();
  void cb_10_clicked();
  void cb_11_clicked();

 private:
  void periodBoxClicked(rt::CheckBox* box);
  void playTypeClicked(rt::CheckBox* box);
  void reduceBy(int position);
  void setWorkingList(const QStringList& items);

  rt::ControlMap controls_;
  // The statistics table of the page the last download delivered, parsed by
  // cb_3 only once; empty when there is nothing new to parse.
  QString delivered_;
};
