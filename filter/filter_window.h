#pragma once
// The core of the five filter windows: the controls they share under the same
// names and the handlers that are the same in all of them. Each window gives
// a FilterSpec (its layout table and what differs) and overrides only its
// real exceptions.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "filter/conditions.h"
#include "filter/data_mode.h"
#include "filter/number_pool.h"
#include "filter/patterns.h"
#include "filter/verification.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/layout.h"
#include "runtime/window.h"

namespace filter {

enum class PlayPosition { Front, Back };

// Where the focus rests after the copy by st_18. The copy moves it to the
// merge table dw_8 before its notice and, for the number list, to dw_10 after
// the notice; None moves no focus.
enum class CopyFocus { None, MergeTable, NumberList };

struct FilterSpec {
  QString title;
  int widthUnits = 0, heightUnits = 0;
  std::span<const rt::ControlSpec> layout;
  // yu2.ini, section yuche: the key of the prize amount in em_1; empty when
  // the window keeps no prize (em_1 is then neither filled nor stored).
  QString prizeKey;
  // What the data modes "数据A" .. "数据H" need and keep.
  DataModeTable dataModes = kDirectDataModes;
  // The item a history row stands for at the ticked play position ("" when
  // neither is ticked; back wins when both are).
  std::function<QString(const rt::Grid& history, int row, bool front, bool back)> drawItem;
  // The 14-character string of an item in pattern group "A".."E".
  std::function<QString(const QString& item, const char* group)> classify;
  // After a data-mode choice: true shows the second run button cb_9 (and hides
  // cb_23), false the other way round.
  bool modeShowsSecondRun = false;
  // The visible run button's control name (bound to the member cb_23). Under
  // another name the window connects it to its own handler of that name.
  QString runButton = QStringLiteral("cb_23");
  // Whether "=" takes its digits from the typed field sle_1 (shown with its
  // label st_19 while "=" is chosen). Without it the window has neither
  // control and "=" takes the digit list's choice like any operator.
  bool typedEquals = true;

  // Conditions, filter runs and verifications.
  // The classifier key and the "=" rule of this window.
  const PlayRules* rules = nullptr;
  // The full set the number list generator (cb_14) writes and the filter
  // pool enumerates, in generator order.
  std::function<const QStringList&()> fullSet;
  // The position texts the condition editor writes for the front / back box.
  QString frontText, backText;
  // A position text that every new condition carries whatever the boxes
  // say (empty: the ticked box's text).
  QString fixedPosition;
  // The statistics heading's words for the front / back box.
  QString frontStatLabel, backStatLabel;
  // The texts of the condition export's dialog and of the verification
  // workbook's dialog; a window without them exports nothing.
  std::optional<PlayDialogTexts> conditionExport;
  std::optional<VerificationDialogTexts> verificationExport;
  // Whether the statistics list their money rows also without bets.
  bool moneyRowsAlways = false;
  // The control that takes the focus after the copy by st_18.
  CopyFocus copyFocus = CopyFocus::MergeTable;
  // The result text's layout of the second run button cb_9.
  ResultLayout secondRunLayout = ResultLayout::Lines;
  // The bet count of the statistics: the survivors of the last filter run in
  // any window (gg_xz.ll_dw10) or the rows of this window's number list.
  enum class BetCount { LastRun, ListRows } betCount = BetCount::LastRun;
  // Whether the number list generator cb_14 replaces the list by the full set
  // (otherwise it fills only an empty list).
  bool fullSetReplacesList = false;
  // The filter pool's buttons (add, clear, filter) by their control names in
  // this window's layout; empty when the window has no pool.
  QString poolAddButton, poolClearButton, poolFilterButton;
};

class FilterWindow : public rt::Window {
  Q_OBJECT
 public:
  explicit FilterWindow(const FilterSpec& record, QWidget* parent = nullptr);
  ~FilterWindow() override;

  const FilterSpec& record() const { return record_; }

  // The rules a filter run or verification tests with, read when it starts
  // (null: the run does nothing). A window whose rules follow one of its
  // controls answers here.
  virtual const PlayRules* runRules() const { return record_.rules; }

  // The window's own SELECT of dw_1, kept at open for the data modes B to H.
  QString ls_oldsql;

  // Header row
  rt::Rectangle* r_2;
  rt::StaticText* st_2;
  rt::StaticText* st_3;
  rt::CommandButton* cb_20;
  rt::CommandButton* cb_17;
  rt::StaticText* st_1;
  rt::CommandButton* cb_2;
  rt::DropDownListBox* ddlb_1;
  rt::CheckBox* cbx_1 = nullptr;  // null where a list takes the play boxes' place
  rt::CheckBox* cbx_2;
  rt::StaticText* st_4;
  rt::EditMask* em_1;
  rt::StaticText* st_12;
  // Pattern tab
  rt::Tab* tab_1;
  std::array<rt::TabPage*, 5> patternPages;  // tabpage_1 .. tabpage_5
  rt::DataWindow* dw_3;
  rt::DataWindow* dw_4;
  rt::DataWindow* dw_5;
  rt::DataWindow* dw_6;
  rt::DataWindow* dw_7;
  // Merge bar
  rt::GroupBox* gb_2;
  rt::CheckBox* cbx_4;
  rt::CheckBox* cbx_5;
  rt::CheckBox* cbx_6;
  rt::CheckBox* cbx_7;
  rt::CheckBox* cbx_8;
  rt::CommandButton* cb_24;
  rt::CommandButton* cb_3;
  // Condition editor
  rt::GroupBox* gb_3;
  rt::CheckBox* cbx_9;
  rt::CheckBox* cbx_10;
  rt::CheckBox* cbx_11;
  rt::CheckBox* cbx_12;
  rt::CheckBox* cbx_13;
  rt::StaticText* st_5;
  rt::DropDownListBox* ddlb_2;
  rt::DropDownListBox* ddlb_5;
  rt::DropDownListBox* ddlb_3;
  rt::DropDownListBox* ddlb_4;
  rt::StaticText* st_19 = nullptr;  // null without typed "=" digits
  rt::SingleLineEdit* sle_1 = nullptr;
  rt::CommandButton* cb_4;
  // Merge and drill-down grids
  rt::DataWindow* dw_8;
  rt::DataWindow* dw_12;
  rt::DataWindow* dw_13;
  // Condition list tab
  rt::Tab* tab_2;
  rt::TabPage* tabpage_6;
  rt::DataWindow* dw_9;
  rt::CommandButton* cb_6;
  rt::CommandButton* cb_5;
  rt::StaticText* st_6;
  rt::CommandButton* cb_7;
  rt::CommandButton* cb_8;
  rt::CommandButton* cb_1;
  rt::CommandButton* cb_21;
  // Filter and verification tab
  rt::Tab* tab_3;
  rt::TabPage* tabpage_7;
  rt::GroupBox* gb_4;
  rt::CommandButton* cb_10;
  rt::CommandButton* cb_15;
  rt::CommandButton* cb_23;
  rt::CommandButton* cb_9;
  rt::TabPage* tabpage_8;
  rt::GroupBox* gb_5;
  rt::StaticText* st_11;
  rt::StaticText* st_9;
  rt::CommandButton* cb_13;
  rt::StaticText* st_17;
  rt::StaticText* st_7;
  rt::DropDownListBox* ddlb_6;
  rt::StaticText* st_8;
  rt::StaticText* st_16;
  rt::CommandButton* cb_12;
  rt::StaticText* st_13;
  rt::CommandButton* cb_16;
  rt::CommandButton* cb_14;
  // Number column and filter pool (the pool's controls are null in a window
  // without a pool)
  rt::DataWindow* dw_10;
  rt::StaticText* st_18;
  rt::MultiLineEdit* mle_1;
  rt::DataWindow* dw_17 = nullptr;
  rt::StaticText* st_20 = nullptr;
  rt::CommandButton* cb_27 = nullptr;
  rt::CommandButton* cb_26 = nullptr;
  rt::StaticText* st_21 = nullptr;
  rt::SingleLineEdit* sle_2 = nullptr;
  rt::CommandButton* cb_28 = nullptr;
  // Verification column
  rt::DataWindow* dw_11;
  rt::StaticText* st_14;
  rt::DataWindow* dw_15;
  // History grids (never shown)
  rt::DataWindow* dw_1;
  rt::DataWindow* dw_2;

  // The five pattern tables in page order (dw_3 .. dw_7).
  std::array<rt::DataWindow*, 5> patternTables() const { return {dw_3, dw_4, dw_5, dw_6, dw_7}; }
  // The merge boxes cbx_4 .. cbx_8 and the condition editor's cbx_9 .. cbx_13.
  std::array<rt::CheckBox*, 5> mergeBoxes() const { return {cbx_4, cbx_5, cbx_6, cbx_7, cbx_8}; }
  std::array<rt::CheckBox*, 5> patternBoxes() const {
    return {cbx_9, cbx_10, cbx_11, cbx_12, cbx_13};
  }

  void open() override;

  // Shared handlers (each window runs them on its own controls).
  virtual void cb_17_clicked();  // "+"
  virtual void cb_20_clicked();  // "-"
  virtual void ddlb_1_selectionchanged(int index);
  virtual void cb_1_clicked();   // history load by data mode
  virtual void cbx_1_clicked();  // front
  virtual void cbx_2_clicked();  // back
  virtual void cb_2_clicked();   // build the five pattern tables
  virtual void cb_24_clicked();  // flag-sum column of the merge table (left empty)
  virtual void tab_1_selectionchanged(int oldIndex, int newIndex);
  virtual void cb_3_clicked();  // merge
  void cbx_4_clicked();
  void cbx_5_clicked();
  void cbx_6_clicked();
  void cbx_7_clicked();
  void cbx_8_clicked();
  virtual void em_1_losefocus();  // stores the prize amount

  // Condition editor and condition list
  virtual void cb_4_clicked();  // add a condition
  void dw_9_clicked(int row);
  void ddlb_2_selectionchanged(int index);
  void ddlb_5_selectionchanged(int index);
  void ddlb_3_selectionchanged(int index);
  virtual void cb_8_clicked();   // delete the row st_6 names
  virtual void cb_7_clicked();   // clear the list
  virtual void cb_6_clicked();   // import a condition file
  virtual void cb_5_clicked();   // export the list
  virtual void cb_14_clicked();  // number list generator
  // Filter pool (the buttons named in the FilterSpec)
  void poolAddClicked();
  void poolClearClicked();
  void poolFilterClicked();
  // Result text copy
  virtual void st_18_clicked();
  void mle_1_getfocus();
  // Run page
  virtual void cb_23_clicked();  // filter run, items followed by a blank
  virtual void cb_9_clicked();   // filter run, one item per line
  virtual void cb_10_clicked();  // base-set import
  virtual void cb_15_clicked();  // base-set clear
  void tab_3_selectionchanged(int oldIndex, int newIndex);
  // Verification page
  virtual void cb_13_clicked();  // verify over the history grid
  virtual void cb_12_clicked();  // verify over the newest N + 1 draws
  virtual void cb_21_clicked();  // statistics
  virtual void cb_16_clicked();  // verification workbook
  // Drill-down views below the pattern tables
  void dw_8_clicked(int row);        // value counts into dw_13
  void dw_8_doubleclicked(int row);  // technical-pattern rows into dw_12
  void dw_12_clicked(int row);       // technical-pattern detail into dw_13

  // What a sender does to hand number items over (see handover.h): data mode
  // A, the play position ticked and its handler run, the pattern boxes of
  // groups (1..5) ticked, and the number list replaced by the items.
  void receiveHandOver(const QStringList& items, PlayPosition position,
                       const QList<int>& patternGroups);

 protected:
  void closeHandler() override;
  // The filter run of the run buttons, with the result text's layout.
  void filterRun(ResultLayout layout);
  rt::ControlMap controls_;

  // The play as the window reads it when cb_2 builds the pattern tables and
  // cb_14 fills the number list: by default the record's item and full set
  // under the ticked boxes.
  virtual DrawItemFn playItem() const;
  virtual QStringList playFullSet() const;
  // Whether the play boxes are ticked (a window without cbx_1 has no front).
  bool frontTicked() const { return cbx_1 && cbx_1->checked(); }
  bool backTicked() const { return cbx_2 && cbx_2->checked(); }
  // Saves a list as a text file: with no rows the empty-list notice, else
  // the dialog (none when nullopt), the save and its outcome's notice.
  void exportList(rt::DataWindow* list, const std::optional<SaveDialog>& dialog);

 private:
  void bindControls();
  void connectHandlers();
  void placeVerificationArrow();
  void frontBackClicked(rt::CheckBox* box, rt::CheckBox* other);
  void mergeBoxClicked(int index);
  void showVerification(Verification v);
  void copyResult();
  void nextRowDrillDown(rt::DataWindow* source, rt::DataWindow* target, int row,
                        const QStringList& keyColumns);

  bool copying_ = false;  // the copy's own notice is up

  FilterSpec record_;
};

}  // namespace filter
