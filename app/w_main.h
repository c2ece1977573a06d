/*
 * Declares the window that startUp() opens and returns to run(). Its controls are public pointers
 * without initial values: the constructor sets them from controls_, and the handlers below rely on
 * them.
 */
#pragma once
// The main window: the analysis menu, the draw history link, the status bar
// and the chat panel.
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/layout.h"
#include "runtime/window.h"

class w_main : public rt::Window {
  Q_OBJECT
 public:
  explicit w_main(QWidget* parent = nullptr);
  ~w_main() override;

  // Designed title, kept when the game is unknown.
  static QString designedTitle();
  static QString salesLine();

  // Must cope with being called more than once, since the constructor also registers it as the
  // main open handler.
  void open() override;

  rt::PictureListBox* plb_1;
  rt::CommandButton* cb_1;
  rt::StaticText* st_15;
  rt::Picture* p_28;
  rt::StaticText* st_11;
  rt::StaticText* st_12;
  rt::StaticText* st_13;
  // chat panel
  rt::StaticText* st_21;
  rt::StaticText* st_22;
  rt::DataWindow* dw_2;
  rt::DataWindow* dw_1;
  rt::Rectangle* r_1;
  rt::CheckBox* cbx_1;
  rt::StaticText* st_10;
  rt::StaticText* st_19;
  rt::CommandButton* cb_7;
  rt::MultiLineEdit* mle_1;
  rt::CommandButton* cb_3;

  void cb_1_clicked();
  void plb_1_selectionchanged(int index);
  void st_15_clicked();
  void p_28_clicked();
  void cb_3_clicked();
  void cb_3_keyenter(int key);
  void mle_1_losefocus();
  void cb_7_clicked();
  void dw_2_clicked(int row, const QString& column);
  void dw_1_clicked(int row);
  void cbx_1_clicked();
  void st_22_clicked();

  // Meaningful only after open() has run; before that it is false even when a chat is configured.
  bool chatConfigured() const { return chat_; }

 protected:
  void closeHandler() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadChat(int n);
  bool connectLocal();
  void setChatVisible(bool on);

  // Finds the controls by their layout names; setChatVisible() uses it for the whole panel.
  rt::ControlMap controls_;
  bool chat_ = false;
};
