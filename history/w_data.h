#pragma once
// The draw history window: the draw list of the chosen game with pages to
// add, modify, import, export and delete draws, and the online update.
#include <QString>

#include <optional>

#include "resources/draw_table.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/grid.h"
#include "runtime/layout.h"
#include "runtime/window.h"

class w_data : public rt::Window {
  Q_OBJECT
 public:
  explicit w_data(QWidget* parent = nullptr);

  // system.ini [web]: the result page host (key draws) and the draw-data
  // download host (key download), each with its scheme.
  static QString drawsHost();
  static QString downloadHost();

  void open() override;

  rt::DataWindow* dw_1;
  rt::Tab* tab_1;
  rt::TabPage* tabpage_1;
  rt::TabPage* tabpage_2;
  rt::TabPage* tabpage_3;
  rt::TabPage* tabpage_4;
  rt::TabPage* tabpage_5;
  // off-screen row buffers
  rt::Grid dw_2;  // scratch rows of the online update (dw_text)
  rt::Grid dw_3;  // insert buffer (dw_datasj)
  rt::Grid dw_4;  // rows of the appending import (dw_text)

  // add page
  rt::SingleLineEdit* sle_1;
  rt::DropDownListBox* ddlb_1;
  rt::DropDownListBox* ddlb_2;
  rt::DropDownListBox* ddlb_3;
  rt::DropDownListBox* ddlb_4;
  rt::DropDownListBox* ddlb_5;
  rt::SingleLineEdit* sle_10;
  rt::SingleLineEdit* sle_11;
  rt::SingleLineEdit* sle_12;
  rt::SingleLineEdit* sle_13;
  rt::SingleLineEdit* sle_14;
  rt::CommandButton* cb_1;
  rt::CheckBox* cbx_1;
  rt::SingleLineEdit* sle_15;
  rt::DatePicker* dp_1;
  rt::CommandButton* cb_7;
  rt::CommandButton* cb_15;
  rt::CommandButton* cb_8;
  rt::CommandButton* cb_14;
  rt::EditMask* em_1;
  rt::EditMask* em_3;
  rt::SingleLineEdit* sle_16;
  rt::StaticText* st_11;
  // modify page
  rt::SingleLineEdit* sle_2;
  rt::SingleLineEdit* sle_3;
  rt::SingleLineEdit* sle_6;
  rt::SingleLineEdit* sle_7;
  rt::SingleLineEdit* sle_8;
  rt::SingleLineEdit* sle_9;
  rt::CommandButton* cb_2;
  // import and export pages
  rt::StaticHyperLink* shl_1;
  rt::DropDownListBox* ddlb_6;
  rt::CommandButton* cb_16;
  rt::CommandButton* cb_3;
  rt::CommandButton* cb_4;
  // delete page
  rt::RadioButton* rb_1;
  rt::RadioButton* rb_2;
  rt::CommandButton* cb_5;
  rt::SingleLineEdit* sle_4;
  rt::CommandButton* cb_6;
  rt::CommandButton* cb_10;
  rt::CommandButton* cb_9;

  // the row last clicked in the list (0 none) and the issue it held then
  long il_row = 0;
  std::optional<QString> chosenIssue() const { return chosen_; }

  void dw_1_clicked(int row);
  void tab_1_selectionchanged(int oldIndex, int newIndex);
  void ddlb_selectionchanged(rt::DropDownListBox* list, rt::SingleLineEdit* edit);
  void dp_1_valuechanged();
  void cb_1_clicked();
  void cb_2_clicked();
  void cb_3_clicked();
  void cb_4_clicked();
  void ddlb_6_selectionchanged();
  void cb_16_clicked();
  void rb_1_clicked();
  void rb_2_clicked();
  void cb_9_clicked();
  void cb_10_clicked();
  void cb_6_clicked();
  void cb_5_clicked();
  void cb_7_clicked();
  void cb_15_clicked();
  void cb_8_clicked();
  void cb_14_clicked();

 private:
  void showChosenOnModifyPage();
  // Reads the list again under the busy cursor; false when the read failed
  // (the list then keeps what it showed).
  bool reread();
  // Whether the list holds a draw of the (trimmed) issue.
  bool listed(const QString& issue) const;
  void deleteRelative(rt::CommandButton* button, draws::Relation rel);
  void fetchDayPage(const QString& game, rt::EditMask* dateField);
  void onlineUpdate(const QString& game);

  rt::ControlMap controls_;
  std::optional<QString> chosen_;
  // The result table of the page the last fetch brought; none when it failed.
  std::optional<QString> fetchedCut_;
};
