#pragma once
// The number output window: every number item of the handed play type, the
// items kept by the quick analysis scores, and their copy and hand-offs.
#include "runtime/app_globals.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/layout.h"
#include "runtime/window.h"
#include "verify/numbers.h"

class w_znch_2 : public rt::Window {
  Q_OBJECT
 public:
  explicit w_znch_2(QWidget* parent = nullptr);

  // Opens the window on a copy of st_yz; an open window is re-initialised
  // with the new copy and brought to the front. rule reads the handed scores
  // and the candidates' texts as whole numbers, the sender's own rule.
  static w_znch_2* handOff();

  const st_hm_yz& record() const { return rec_; }

  rt::DataWindow* dw_2;
  rt::StaticText* st_11;
  rt::CommandButton* cb_4;
  rt::StaticText* st_10;
  rt::StaticText* st_9;
  rt::CommandButton* cb_3;
  rt::CommandButton* cb_2;
  rt::StaticText* st_8;
  rt::StaticText* st_7;
  rt::StaticText* st_6;
  rt::StaticText* st_5;
  rt::StaticText* st_4;
  rt::StaticText* st_3;
  rt::StaticText* st_2;
  rt::StaticText* st_1;
  rt::DataWindow* dw_1;
  rt::CommandButton* cb_1;
  rt::MultiLineEdit* mle_1;
  rt::GroupBox* gb_1;

  void open() override;

  void cb_1_clicked();  // number production
  void cb_2_clicked();  // hand-over into a direct filter window
  void cb_3_clicked();  // hand-off to the number verification window
  void cb_4_clicked();  // copy

 private:
  void initialise();
  rt::ControlMap controls_;
  st_hm_yz rec_;
};
