#pragma once
// The quick analysis window: loads the newest draws, builds one raw row per
// draw for the chosen play type and pattern groups, takes hit and gap
// statistics over the rows and hands results to the number output window.
#include <QVariantList>

#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/layout.h"
#include "runtime/window.h"

#include "quick/raw_rows.h"

class w_qyhsfx : public rt::Window {
  Q_OBJECT
 public:
  explicit w_qyhsfx(QWidget* parent = nullptr);

  // The settings file of the window (section "yuche").
  static constexpr const char* kIni = "yu.ini";

  rt::CommandButton* cb_15;
  rt::CommandButton* cb_13;
  rt::CommandButton* cb_9;
  rt::CommandButton* cb_6;
  rt::DataWindow* dw_5;
  rt::CommandButton* cb_5;
  rt::StaticText* st_5;
  rt::SingleLineEdit* sle_1;
  rt::CommandButton* cb_4;
  rt::StaticText* st_4;
  rt::CommandButton* cb_3;
  rt::CheckBox* cbx_8;
  rt::CheckBox* cbx_7;
  rt::CommandButton* cb_2;
  rt::CheckBox* cbx_5;
  rt::CheckBox* cbx_4;
  rt::CheckBox* cbx_3;
  rt::CheckBox* cbx_2;
  rt::CheckBox* cbx_1;
  rt::DropDownListBox* ddlb_2;
  rt::StaticText* st_3;
  rt::DropDownListBox* ddlb_1;
  rt::StaticText* st_2;
  rt::StaticText* st_1;
  rt::CommandButton* cb_1;
  rt::DataWindow* dw_1;
  rt::Rectangle* r_1;
  rt::Tab* tab_1;
  rt::Tab* tab_2;

  // tab_1: the band-trend page and the issue-tail page.
  struct tabpage_1_t {
    rt::TabPage* page;
    rt::StaticText *st_12, *st_11, *st_10, *st_6;
    rt::CommandButton* cb_12;
    rt::SingleLineEdit *sle_3, *sle_2;
    rt::CommandButton* cb_11;
    rt::DropDownListBox *ddlb_4, *ddlb_5, *ddlb_3;
  } tabpage_1;
  struct tabpage_2_t {
    rt::TabPage* page;
    rt::CommandButton* cb_10;
    rt::StaticText* st_8;
    rt::SingleLineEdit* sle_4;
    rt::StaticText* st_7;
  } tabpage_2;
  // tab_2: raw rows, analysis rows 1 and 2.
  struct tabpage_3_t {
    rt::TabPage* page;
    rt::DataWindow* dw_2;
  } tabpage_3;
  struct tabpage_4_t {
    rt::TabPage* page;
    rt::DataWindow *dw_4, *dw_3;
  } tabpage_4;
  struct tabpage_5_t {
    rt::TabPage* page;
    rt::DataWindow *dw_7, *dw_6;
  } tabpage_5;

  void open() override;

  void cb_1_clicked();   // history load
  void cb_2_clicked();   // raw analysis
  void cb_5_clicked();   // statistics over the raw rows
  void cb_13_clicked();  // append newer draws
  void cb_15_clicked();  // hand-off to the number output window
  void cb_9_clicked();   // statistics over the analysis grid
  void cb_3_clicked();   // month and day analysis
  void cb_6_clicked();
  void dw_2_doubleclicked(int row);  // followers of the same group key and issue tail
  void dw_4_clicked(int row);        // narrows dw_4 to the followers of the same group key
  void dw_3_doubleclicked(int row);  // followers of the same ABC, DEF, GHI into dw_4
  void dw_6_doubleclicked(int row);  // followers of the same categories into dw_7
  void dw_6_itemchanged(int row);    // statistics over the issue-tail grid
  void cb_4_clicked();               // issue-tail analysis
  void cb_10_clicked();              // issue-tail narrowing of the analysis grid
  void cb_11_clicked();              // band-trend filter
  void cb_12_clicked();              // band-trend money view
  void ddlb_3_selectionchanged(int index);
  void ddlb_5_selectionchanged(int index);
  void ddlb_4_selectionchanged(int index);
  void sle_2_losefocus();
  void sle_3_losefocus();
  void ddlb_1_selectionchanged(int index);
  void ddlb_2_selectionchanged(int index);
  void cbx_1_clicked();
  void cbx_2_clicked();
  void cbx_3_clicked();
  void cbx_4_clicked();
  void cbx_5_clicked();
  void cbx_7_clicked();
  void cbx_8_clicked();

  // The ticks of cbx_1..cbx_5.
  quick::Groups groups() const;

  // The history query for a period-count text: the newest n draws, n bound
  // as the only argument; false when the text is none of the list's counts.
  static bool historyQuery(const QString& countText, QString& sql, QVariantList& args);

 private:
  void writeGroupTick(rt::CheckBox* box, const char* key);
  void monthDaySwitch(rt::CheckBox* box, rt::CheckBox* other);
  // Retrieves dw_1 with its current query; reports a failed read.
  bool retrieveHistory();
  // The controls that follow raw rows being built or appended.
  void enableFollowUps(bool haveRows);

  // Fills target with the row after each row of source whose key (key of
  // the row's cells) equals the row's, after a notice of title and text + key.
  void drillDown(rt::DataWindow* source, rt::DataWindow* target, int row,
                 rt::Cell (*key)(const std::vector<rt::Cell>&), const QString& title,
                 const QString& text);

  rt::ControlMap controls_;
  // The query of the history grid and its bound count, kept from one
  // retrieve to the next as the grid's own statement is.
  QVariantList dw1Args_;
};
