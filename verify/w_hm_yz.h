#pragma once
// The number verification window: the handed-over number items checked
// against the latest and the same-period draws, the items of chosen
// condition letters, and five remembered custom conditions.
#include <array>

#include "runtime/app_globals.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/layout.h"
#include "runtime/window.h"

class w_hm_yz : public rt::Window {
  Q_OBJECT
 public:
  explicit w_hm_yz(QWidget* parent = nullptr);

  // Opens the window on a copy of st_yz; an open window is re-initialised
  // with the new copy and brought to the front.
  static w_hm_yz* handOff();

  // The hand-over this window works on, copied from st_yz at opening.
  const st_hm_yz& record() const { return rec_; }

  QString ls_oldsql;

  rt::MultiLineEdit* mle_1;
  rt::CommandButton* cb_4;
  rt::StaticText* st_4;
  rt::SingleLineEdit* sle_16;
  rt::CommandButton* cb_3;
  rt::CommandButton* cb_2;
  rt::StaticText* st_3;
  std::array<rt::SingleLineEdit*, 5> conditions;  // sle_1 .. sle_5
  rt::CommandButton* cb_1;
  rt::StaticText* st_2;
  rt::StaticText* st_1;
  rt::Tab* tab_1;
  rt::DataWindow* dw_1;
  rt::TabPage* tabpage_1;
  rt::DataWindow* dw_2;
  rt::TabPage* tabpage_2;
  std::array<rt::SingleLineEdit*, 5> customLabels;  // sle_6 .. sle_10
  rt::DataWindow* dw_3;
  rt::TabPage* tabpage_3;
  std::array<rt::SingleLineEdit*, 5> periodLabels;  // sle_11 .. sle_15
  rt::DataWindow* dw_4;

  void open() override;

  void cb_1_clicked();             // custom analysis
  void cb_2_clicked();             // check over the latest draws
  void cb_3_clicked();             // same-period check
  void cb_4_clicked();             // number confirmation
  void condition_modified(int k);  // sle_1 .. sle_5 (k = 1..5)
  void tab_1_selectionchanged(int oldIndex, int newIndex);

 private:
  void initialise();
  // Selects a page from code and runs the page change as the user's would.
  void selectPage(int index);
  rt::ControlMap controls_;
  st_hm_yz rec_;
};
