#pragma once
// The lottery choice window: the first window of every start.
#include "runtime/controls.h"
#include "runtime/layout.h"
#include "runtime/window.h"

class w_tabxz : public rt::Window {
  Q_OBJECT
 public:
  explicit w_tabxz(QWidget* parent = nullptr);

  rt::StaticText* st_1;
  rt::CheckBox* cbx_2;
  rt::CheckBox* cbx_1;
  rt::Picture* p_2;
  rt::Picture* p_1;
  rt::Rectangle* r_1;

  void cbx_1_clicked();
  void cbx_2_clicked();
  void p_1_clicked();
  void p_2_clicked();

 private:
  rt::ControlMap controls_;
};
