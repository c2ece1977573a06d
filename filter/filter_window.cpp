/*
 * Runs a filter window's handlers on the controls its FilterSpec lays out. Draws are read into
 * dw_1, the ones the data mode keeps are copied to dw_2, and the five pattern tables built from
 * those merge into dw_8. Conditions collect in dw_9 and number items in dw_10; a run narrows
 * dw_10, then verifies the conditions over dw_2 into dw_11, with statistics in dw_15. The grids
 * themselves carry the state from handler to handler, so draws must be loaded before tables are
 * built. Handlers call one another directly, so overriding a virtual one also changes these
 * chains.
 */
#include "filter/filter_window.h"

#include "filter/data_mode.h"
#include "filter/drilldown.h"
#include "filter/filter_run.h"
#include "filter/issue.h"
#include "filter/patterns.h"
#include "resources/draw_table.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/dialogs.h"
#include "runtime/ini.h"
#include "runtime/textfile.h"

namespace filter {

namespace {
const char* const kPrizeFile = "yu2.ini";
const char* const kPrizeSection = "yuche";

void notice(const QString& text) { rt::messageBox(QStringLiteral("提示！"), text); }
void showNotice(const Notice& n) { rt::messageBox(n.title, n.text); }

// A control that only some of the filter windows have.
template <class T>
T* optional(const rt::ControlMap& c, const char* name) {
  // The cast also gives null for a control of another class under this name, so callers must test
  // the pointer before use.
  return qobject_cast<T*>(c.widget(QString::fromLatin1(name)));
}

// An empty name in the FilterSpec means the window has no such button; the null result makes
// connectHandlers skip the connection.
rt::CommandButton* button(const rt::ControlMap& c, const QString& name) {
  return name.isEmpty() ? nullptr : c.get<rt::CommandButton>(name);
}
}  // namespace

// The FilterSpec is copied, but its layout span and its rules pointer still refer to the caller's
// data, which must outlive the window's use of them.
FilterWindow::FilterWindow(const FilterSpec& record, QWidget* parent)
    : rt::Window(parent), record_(record) {
  setWindowTitle(record_.title);
  setLayoutSize(record_.widthUnits, record_.heightUnits);
  setWindowStyle({.titleBar = true, .controlMenu = true, .minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  // The order of these four steps matters: the layout fills controls_, bindControls takes the
  // member pointers from it, and both the arrow's placement and the connections use those
  // pointers.
  rt::applyLayout(this, record_.layout, controls_);
  bindControls();
  placeVerificationArrow();
  connectHandlers();
}

// The arrow "——>" and the count st_16 share one band of the verification
// page. Laid out as it stands, the arrow starts over the count and strikes
// it through; right-aligned so that it ends at the button it points to, it
// stays clear of a five-digit count.
void FilterWindow::placeVerificationArrow() {
  constexpr int kGapPx = 2;
  QRect r = st_8->geometry();
  // QRect's right edge is the last pixel inside the rectangle, hence the extra 1. With cb_12 at x
  // = 200 the edge becomes 197, which leaves pixels 198 and 199 free. The left edge stays, so only
  // the width changes.
  r.setRight(cb_12->x() - kGapPx - 1);
  st_8->setGeometry(r);
  st_8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

FilterWindow::~FilterWindow() = default;

void FilterWindow::bindControls() {
  const rt::ControlMap& c = controls_;
  r_2 = c.get<rt::Rectangle>("r_2");
  st_2 = c.get<rt::StaticText>("st_2");
  st_3 = c.get<rt::StaticText>("st_3");
  cb_20 = c.get<rt::CommandButton>("cb_20");
  cb_17 = c.get<rt::CommandButton>("cb_17");
  st_1 = c.get<rt::StaticText>("st_1");
  cb_2 = c.get<rt::CommandButton>("cb_2");
  ddlb_1 = c.get<rt::DropDownListBox>("ddlb_1");
  cbx_1 = optional<rt::CheckBox>(c, "cbx_1");
  cbx_2 = c.get<rt::CheckBox>("cbx_2");
  st_4 = c.get<rt::StaticText>("st_4");
  em_1 = c.get<rt::EditMask>("em_1");
  st_12 = c.get<rt::StaticText>("st_12");
  tab_1 = c.get<rt::Tab>("tab_1");
  for (int i = 0; i < 5; ++i)
    patternPages[i] = c.get<rt::TabPage>(QStringLiteral("tabpage_%1").arg(i + 1));
  dw_3 = c.get<rt::DataWindow>("dw_3");
  dw_4 = c.get<rt::DataWindow>("dw_4");
  dw_5 = c.get<rt::DataWindow>("dw_5");
  dw_6 = c.get<rt::DataWindow>("dw_6");
  dw_7 = c.get<rt::DataWindow>("dw_7");
  gb_2 = c.get<rt::GroupBox>("gb_2");
  cbx_4 = c.get<rt::CheckBox>("cbx_4");
  cbx_5 = c.get<rt::CheckBox>("cbx_5");
  cbx_6 = c.get<rt::CheckBox>("cbx_6");
  cbx_7 = c.get<rt::CheckBox>("cbx_7");
  cbx_8 = c.get<rt::CheckBox>("cbx_8");
  cb_24 = c.get<rt::CommandButton>("cb_24");
  cb_3 = c.get<rt::CommandButton>("cb_3");
  gb_3 = c.get<rt::GroupBox>("gb_3");
  cbx_9 = c.get<rt::CheckBox>("cbx_9");
  cbx_10 = c.get<rt::CheckBox>("cbx_10");
  cbx_11 = c.get<rt::CheckBox>("cbx_11");
  cbx_12 = c.get<rt::CheckBox>("cbx_12");
  cbx_13 = c.get<rt::CheckBox>("cbx_13");
  st_5 = c.get<rt::StaticText>("st_5");
  ddlb_2 = c.get<rt::DropDownListBox>("ddlb_2");
  ddlb_5 = c.get<rt::DropDownListBox>("ddlb_5");
  ddlb_3 = c.get<rt::DropDownListBox>("ddlb_3");
  ddlb_4 = c.get<rt::DropDownListBox>("ddlb_4");
  // Windows without typed digits have neither control. Both pointers then stay null, and
  // cb_4_clicked and ddlb_3_selectionchanged check for that before using them.
  if (record_.typedEquals) {
    st_19 = c.get<rt::StaticText>("st_19");
    sle_1 = c.get<rt::SingleLineEdit>("sle_1");
  }
  cb_4 = c.get<rt::CommandButton>("cb_4");
  dw_8 = c.get<rt::DataWindow>("dw_8");
  dw_12 = c.get<rt::DataWindow>("dw_12");
  dw_13 = c.get<rt::DataWindow>("dw_13");
  tab_2 = c.get<rt::Tab>("tab_2");
  tabpage_6 = c.get<rt::TabPage>("tabpage_6");
  dw_9 = c.get<rt::DataWindow>("dw_9");
  cb_6 = c.get<rt::CommandButton>("cb_6");
  cb_5 = c.get<rt::CommandButton>("cb_5");
  st_6 = c.get<rt::StaticText>("st_6");
  cb_7 = c.get<rt::CommandButton>("cb_7");
  cb_8 = c.get<rt::CommandButton>("cb_8");
  cb_1 = c.get<rt::CommandButton>("cb_1");
  cb_21 = c.get<rt::CommandButton>("cb_21");
  tab_3 = c.get<rt::Tab>("tab_3");
  tabpage_7 = c.get<rt::TabPage>("tabpage_7");
  gb_4 = c.get<rt::GroupBox>("gb_4");
  cb_10 = c.get<rt::CommandButton>("cb_10");
  cb_15 = c.get<rt::CommandButton>("cb_15");
  // The member may hold a button of another name, so that the visibility switch in
  // ddlb_1_selectionchanged works on whichever run button the window has.
  cb_23 = c.get<rt::CommandButton>(record_.runButton);
  cb_9 = c.get<rt::CommandButton>("cb_9");
  tabpage_8 = c.get<rt::TabPage>("tabpage_8");
  gb_5 = c.get<rt::GroupBox>("gb_5");
  st_11 = c.get<rt::StaticText>("st_11");
  st_9 = c.get<rt::StaticText>("st_9");
  cb_13 = c.get<rt::CommandButton>("cb_13");
  st_17 = c.get<rt::StaticText>("st_17");
  st_7 = c.get<rt::StaticText>("st_7");
  ddlb_6 = c.get<rt::DropDownListBox>("ddlb_6");
  st_8 = c.get<rt::StaticText>("st_8");
  st_16 = c.get<rt::StaticText>("st_16");
  cb_12 = c.get<rt::CommandButton>("cb_12");
  st_13 = c.get<rt::StaticText>("st_13");
  cb_16 = c.get<rt::CommandButton>("cb_16");
  cb_14 = c.get<rt::CommandButton>("cb_14");
  dw_10 = c.get<rt::DataWindow>("dw_10");
  st_18 = c.get<rt::StaticText>("st_18");
  mle_1 = c.get<rt::MultiLineEdit>("mle_1");
  dw_17 = optional<rt::DataWindow>(c, "dw_17");
  st_20 = optional<rt::StaticText>(c, "st_20");
  cb_27 = optional<rt::CommandButton>(c, "cb_27");
  cb_26 = optional<rt::CommandButton>(c, "cb_26");
  st_21 = optional<rt::StaticText>(c, "st_21");
  sle_2 = optional<rt::SingleLineEdit>(c, "sle_2");
  cb_28 = optional<rt::CommandButton>(c, "cb_28");
  dw_11 = c.get<rt::DataWindow>("dw_11");
  st_14 = c.get<rt::StaticText>("st_14");
  dw_15 = c.get<rt::DataWindow>("dw_15");
  dw_1 = c.get<rt::DataWindow>("dw_1");
  dw_2 = c.get<rt::DataWindow>("dw_2");
}

// A connection to a virtual handler calls the override of the derived window. A derived window
// that connects the same signal to such a handler again would run it twice per click.
void FilterWindow::connectHandlers() {
  connect(cb_17, &rt::CommandButton::clicked, this, &FilterWindow::cb_17_clicked);
  connect(cb_20, &rt::CommandButton::clicked, this, &FilterWindow::cb_20_clicked);
  connect(ddlb_1, &rt::DropDownListBox::selectionChanged, this,
          &FilterWindow::ddlb_1_selectionchanged);
  connect(cb_1, &rt::CommandButton::clicked, this, &FilterWindow::cb_1_clicked);
  if (cbx_1) connect(cbx_1, &rt::CheckBox::clicked, this, &FilterWindow::cbx_1_clicked);
  connect(cbx_2, &rt::CheckBox::clicked, this, &FilterWindow::cbx_2_clicked);
  connect(cb_2, &rt::CommandButton::clicked, this, &FilterWindow::cb_2_clicked);
  connect(cb_24, &rt::CommandButton::clicked, this, &FilterWindow::cb_24_clicked);
  connect(tab_1, &rt::Tab::selectionChanged, this, &FilterWindow::tab_1_selectionchanged);
  connect(cb_3, &rt::CommandButton::clicked, this, &FilterWindow::cb_3_clicked);
  connect(cbx_4, &rt::CheckBox::clicked, this, &FilterWindow::cbx_4_clicked);
  connect(cbx_5, &rt::CheckBox::clicked, this, &FilterWindow::cbx_5_clicked);
  connect(cbx_6, &rt::CheckBox::clicked, this, &FilterWindow::cbx_6_clicked);
  connect(cbx_7, &rt::CheckBox::clicked, this, &FilterWindow::cbx_7_clicked);
  connect(cbx_8, &rt::CheckBox::clicked, this, &FilterWindow::cbx_8_clicked);
  connect(em_1, &rt::EditMask::loseFocus, this, &FilterWindow::em_1_losefocus);

  connect(cb_4, &rt::CommandButton::clicked, this, &FilterWindow::cb_4_clicked);
  connect(dw_9, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_9_clicked(row); });
  connect(ddlb_2, &rt::DropDownListBox::selectionChanged, this,
          &FilterWindow::ddlb_2_selectionchanged);
  connect(ddlb_5, &rt::DropDownListBox::selectionChanged, this,
          &FilterWindow::ddlb_5_selectionchanged);
  connect(ddlb_3, &rt::DropDownListBox::selectionChanged, this,
          &FilterWindow::ddlb_3_selectionchanged);
  connect(cb_8, &rt::CommandButton::clicked, this, &FilterWindow::cb_8_clicked);
  connect(cb_7, &rt::CommandButton::clicked, this, &FilterWindow::cb_7_clicked);
  connect(cb_6, &rt::CommandButton::clicked, this, &FilterWindow::cb_6_clicked);
  connect(cb_5, &rt::CommandButton::clicked, this, &FilterWindow::cb_5_clicked);
  connect(cb_14, &rt::CommandButton::clicked, this, &FilterWindow::cb_14_clicked);
  // The pool buttons go by the names in the record, because the layouts may name them differently.
  // A window that names them must also have dw_17 and, for the filter button, sle_2, since the
  // pool handlers use both unchecked.
  if (auto* b = button(controls_, record_.poolAddButton))
    connect(b, &rt::CommandButton::clicked, this, &FilterWindow::poolAddClicked);
  if (auto* b = button(controls_, record_.poolClearButton))
    connect(b, &rt::CommandButton::clicked, this, &FilterWindow::poolClearClicked);
  if (auto* b = button(controls_, record_.poolFilterButton))
    connect(b, &rt::CommandButton::clicked, this, &FilterWindow::poolFilterClicked);
  connect(st_18, &rt::StaticText::clicked, this, &FilterWindow::st_18_clicked);
  connect(mle_1, &rt::MultiLineEdit::getFocus, this, &FilterWindow::mle_1_getfocus);
  // A run button under another name is the window's own, with a handler of
  // that name.
  if (record_.runButton == u"cb_23")
    connect(cb_23, &rt::CommandButton::clicked, this, &FilterWindow::cb_23_clicked);
  connect(cb_9, &rt::CommandButton::clicked, this, &FilterWindow::cb_9_clicked);
  connect(cb_10, &rt::CommandButton::clicked, this, &FilterWindow::cb_10_clicked);
  connect(cb_15, &rt::CommandButton::clicked, this, &FilterWindow::cb_15_clicked);
  connect(tab_3, &rt::Tab::selectionChanged, this, &FilterWindow::tab_3_selectionchanged);
  connect(cb_13, &rt::CommandButton::clicked, this, &FilterWindow::cb_13_clicked);
  connect(cb_12, &rt::CommandButton::clicked, this, &FilterWindow::cb_12_clicked);
  connect(cb_21, &rt::CommandButton::clicked, this, &FilterWindow::cb_21_clicked);
  connect(cb_16, &rt::CommandButton::clicked, this, &FilterWindow::cb_16_clicked);
  connect(dw_8, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_8_clicked(row); });
  connect(dw_8, &rt::DataWindow::doubleClicked, this,
          [this](int row, const QString&) { dw_8_doubleclicked(row); });
  connect(dw_12, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_12_clicked(row); });
}

void FilterWindow::open() {
  dw_1->setTransaction(&sqlca);
  // The window's own SELECT has to be saved before the next line replaces it.
  ls_oldsql = dw_1->sqlSelect();
  dw_1->setSqlSelect(draws::newest(10).sql);
  // A failed read is reported by the grid control itself.
  if (dw_1->retrieve() < 0) dw_1->grid().reset();
  const int last = dw_1->rowCount();
  // The issue after the one in the last row is proposed as the current issue. After a failed or
  // empty read there is no last row, and st_3 is left blank.
  st_3->setText(last > 0 ? nextIssueAfter(dw_1->text(last, "ls_issue")) : QString());
  if (!record_.prizeKey.isEmpty())
    em_1->setText(rt::profileString(kPrizeFile, kPrizeSection, record_.prizeKey, QString()));
}

void FilterWindow::closeHandler() { fadeOut(300); }

void FilterWindow::cb_17_clicked() { st_3->setText(stepIssueForward(st_3->text())); }

void FilterWindow::cb_20_clicked() { st_3->setText(stepIssueBack(st_3->text())); }

// The load comes first, because cb_2_clicked builds the pattern tables from the draws that
// cb_1_clicked puts into dw_2. With neither play box ticked there is no play position to build
// for, so the tables wait until a box is clicked.
void FilterWindow::ddlb_1_selectionchanged(int) {
  rt::BusyCursor busy;
  cb_1_clicked();
  if (frontTicked() || backTicked()) cb_2_clicked();
  cb_23->setVisible(!record_.modeShowsSecondRun);
  cb_9->setVisible(record_.modeShowsSecondRun);
  tab_1->setEnabled(true);
}

void FilterWindow::cb_1_clicked() {
  const QString modeText = ddlb_1->text().trimmed();
  const QString issue = st_3->text().trimmed();
  if (modeText.isEmpty()) return;
  const std::optional<DataMode> mode = dataModeOf(modeText, record_.dataModes);
  // Only the modes that share the current issue's tail need the issue: mode
  // A reads the newest draws also while st_3 is empty.
  if (issue.isEmpty() && (!mode || mode->tail > 0)) return;
  // The kept draws go before the mode is looked at again: an unknown mode text with an issue
  // present empties dw_2 but leaves dw_1 as it was. With no issue, the return above has already
  // kept both grids.
  dw_2->grid().reset();
  if (!mode) return;
  const DrawQuery q = modeQuery(*mode, issue);
  dw_1->setSqlSelect(q.sql);
  // A failed read (reported by the grid control) leaves nothing to arrange:
  // the old rows would pass for the mode's draws.
  if (dw_1->retrieve(q.args) < 0) dw_1->grid().reset();
  // The row range is worked out from the rows actually read. When they are too few, dw_2 stays
  // empty after the notice, while the status text below is still updated to the chosen mode.
  const RowRange rows = keptRows(*mode, dw_1->rowCount());
  if (rows.tooFew)
    notice(QStringLiteral("数据小于要选定的期数，请保证有2万期数据以上在操作。"));
  else
    copyDraws(dw_1->grid(), dw_2->grid(), rows);
  st_12->setText(mode->status);
}

// Keeps at most one play box ticked after a click. `box` is the box just clicked and `other` its
// counterpart, which is null for cbx_2 in a window without cbx_1.
void FilterWindow::frontBackClicked(rt::CheckBox* box, rt::CheckBox* other) {
  rt::BusyCursor busy;
  if (ddlb_1->text().isEmpty()) {
    notice(QStringLiteral("请您选择好数据模式后在进行此项操作！"));
    // The click has already ticked the box, so a refusal has to take the tick back.
    box->setChecked(false);
    return;
  }
  if (box->checked()) {
    if (other) other->setChecked(false);
    cb_4->setEnabled(true);
    cb_2_clicked();
  } else {
    // Conditions can be added only while a play position is ticked. Unticking leaves the pattern
    // tables as they were last built.
    cb_4->setEnabled(false);
  }
}

void FilterWindow::cbx_1_clicked() {
  if (cbx_1) frontBackClicked(cbx_1, cbx_2);
}

void FilterWindow::cbx_2_clicked() { frontBackClicked(cbx_2, cbx_1); }

// The ticks are read once, when the function is made, so all rows of one build are read at the
// same play position. The function holds `this` and must not outlive the window.
DrawItemFn FilterWindow::playItem() const {
  const bool front = frontTicked();
  const bool back = backTicked();
  return [this, front, back](const rt::Grid& g, int row) {
    return record_.drawItem(g, row, front, back);
  };
}

// An empty list means the window has no full set; cb_14_clicked then leaves the number list alone.
QStringList FilterWindow::playFullSet() const {
  return record_.fullSet ? record_.fullSet() : QStringList();
}

void FilterWindow::cb_2_clicked() {
  std::array<rt::Grid*, 5> tables;
  const auto dws = patternTables();
  for (int i = 0; i < 5; ++i) tables[i] = &dws[i]->grid();
  // The tables are handed over in page order, the same order that mergeBoxes and patternBoxes use.
  // One index therefore means the same pattern group in all three arrays.
  buildPatternTables(dw_2->grid(), playItem(), record_.classify, tables);
  if (dw_3->rowCount() > 0) dw_3->scrollToRow(dw_1->rowCount());
}

void FilterWindow::cb_24_clicked() {}

void FilterWindow::tab_1_selectionchanged(int, int) {
  for (rt::DataWindow* dw : patternTables())
    if (dw->rowCount() > 0) dw->scrollToRow(dw_1->rowCount());
}

void FilterWindow::cb_3_clicked() {
  rt::BusyCursor busy;
  std::array<const rt::Grid*, 5> tables;
  std::array<bool, 5> ticked;
  const auto dws = patternTables();
  const auto boxes = mergeBoxes();
  for (int i = 0; i < 5; ++i) {
    tables[i] = &dws[i]->grid();
    ticked[i] = boxes[i]->checked();
  }
  // tables[i] and ticked[i] belong to the same group. When the merge reports false, the handler
  // ends without scrolling dw_8.
  if (!mergePatternTables(tables, ticked, dw_8->grid())) return;
  dw_8->scrollToRow(dw_8->rowCount());
  cb_24_clicked();
}

// Copies the tick in one direction only: index 2 sets cbx_11 from cbx_6. The editor's boxes can
// still be changed on their own afterwards, and it is those that cb_4_clicked reads.
void FilterWindow::mergeBoxClicked(int index) {
  patternBoxes()[index]->setChecked(mergeBoxes()[index]->checked());
}

void FilterWindow::cbx_4_clicked() { mergeBoxClicked(0); }
void FilterWindow::cbx_5_clicked() { mergeBoxClicked(1); }
void FilterWindow::cbx_6_clicked() { mergeBoxClicked(2); }
void FilterWindow::cbx_7_clicked() { mergeBoxClicked(3); }
void FilterWindow::cbx_8_clicked() { mergeBoxClicked(4); }

void FilterWindow::em_1_losefocus() {
  if (record_.prizeKey.isEmpty()) return;
  // A prize that cannot be saved is only not remembered: the window goes on with the typed one.
  (void)rt::setProfileString(kPrizeFile, kPrizeSection, record_.prizeKey, em_1->text());
}

void FilterWindow::receiveHandOver(const QStringList& items, PlayPosition position,
                                   const QList<int>& patternGroups) {
  // The mode comes first, since frontBackClicked refuses a play position while ddlb_1 is empty.
  // Its handler loads the draws, from which the play box's handler then builds the pattern tables.
  ddlb_1->setText(QStringLiteral("数据A"));
  ddlb_1_selectionchanged(1);
  if (position == PlayPosition::Front) {
    // In a window without cbx_1 a front hand-over ticks no play box; the pattern groups and the
    // items are still taken over.
    if (cbx_1) {
      cbx_1->setChecked(true);
      cbx_1_clicked();
    }
  } else {
    cbx_2->setChecked(true);
    cbx_2_clicked();
  }
  const auto boxes = patternBoxes();
  // Groups count from 1, so group 3 ticks boxes[2], which is cbx_11. Numbers outside 1 to 5 are
  // ignored, and boxes already ticked stay ticked.
  for (int g : patternGroups)
    if (g >= 1 && g <= 5) boxes[g - 1]->setChecked(true);
  // The handed items are the whole number list: rows of an earlier list
  // below them would be filtered as if they had been handed over too.
  dw_10->grid().reset();
  dw_10->grid().setColumn("ls_issue", items);
}

// ---------------------------------------------------------------- conditions

void FilterWindow::cb_4_clicked() {
  rt::BusyCursor busy;
  EditorInput in;
  in.front = frontTicked();
  in.back = backTicked();
  const auto boxes = patternBoxes();
  for (int i = 0; i < 5; ++i) in.groups[i] = boxes[i]->checked();
  in.letter = ddlb_2->text();
  in.letterGroup = ddlb_5->text();
  in.comparison = ddlb_3->text();
  in.digit = ddlb_4->text();
  in.typedEquals = record_.typedEquals;
  if (sle_1) in.typedDigits = sle_1->text();
  in.frontText = record_.frontText;
  in.backText = record_.backText;
  // A fixed position overrides the boxes: the input claims the front box and carries the fixed
  // text as the front text, so composeCondition needs no case of its own for it.
  if (!record_.fixedPosition.isEmpty()) {
    in.front = true;
    in.back = false;
    in.frontText = record_.fixedPosition;
  }
  const EditorOutcome out = composeCondition(in);
  if (out.row) {
    // Only an accepted condition resets the four lists; after a refusal the choices stay for
    // correction. The pattern boxes and the typed digits are kept either way.
    appendConditions(dw_9->grid(), {*out.row});
    for (rt::DropDownListBox* list : {ddlb_2, ddlb_3, ddlb_4, ddlb_5}) list->selectItem(0);
  } else {
    // Refused for want of a digit: the typed digits of "=" have taken the
    // digit list's place all the same.
    if (in.typedEquals && in.comparison.trimmed() == u"=" && out.refusal == Refusal::NoDigit)
      ddlb_4->setText(in.typedDigits.trimmed());
    notice(out.notice);
  }
  // Runs after a refusal too, so the result text is emptied in both cases and an empty number list
  // is filled where the window has a full set.
  cb_14_clicked();
}

void FilterWindow::dw_9_clicked(int row) {
  // A click outside the rows gives a row below 1 and must not overwrite the number that
  // cb_8_clicked will delete by.
  if (row >= 1) st_6->setText(QString::number(row));
}

// The letter and the letter group exclude each other: choosing in one list resets the other, here
// and in the handler below.
void FilterWindow::ddlb_2_selectionchanged(int) { ddlb_5->selectItem(0); }

void FilterWindow::ddlb_5_selectionchanged(int) { ddlb_2->selectItem(0); }

void FilterWindow::ddlb_3_selectionchanged(int) {
  // Past this return st_19 and sle_1 exist. Exactly one of the typed field and the digit list is
  // then shown, depending on whether "=" is chosen.
  if (!record_.typedEquals) return;
  const bool typed = ddlb_3->text().trimmed() == u"=";
  st_19->setVisible(typed);
  sle_1->setVisible(typed);
  ddlb_4->setVisible(!typed);
}

void FilterWindow::cb_8_clicked() {
  // "行号" or any other non-number names the current row (0).
  const qint32 row = toInt32(st_6->text());
  // A negative number deletes nothing, yet the steps below still run. The number list is emptied
  // because its items may be survivors of a run that used the deleted condition; cb_14_clicked
  // then refills it from the full set, if there is one.
  if (row >= 0) dw_9->deleteRow(row);
  dw_10->grid().reset();
  cb_14_clicked();
}

void FilterWindow::cb_7_clicked() {
  dw_9->grid().reset();
  dw_10->grid().reset();
  cb_14_clicked();
}

void FilterWindow::cb_6_clicked() {
  const rt::FileChoice f = rt::getFileOpenName(kImportTitle, QString(), kTextExt, kTextFilter);
  if (f.rc != 1) return;
  // The import's own codes: -2 unreadable, -3 undecodable, -1 no row.
  const std::optional<QByteArray> bytes = rt::readFile(f.path);
  // Counts and error codes share one number: zero or more is a successful import, a negative value
  // picks the failure notice. Unlike adding a condition, an import leaves the number list and the
  // result text unchanged.
  const int n = bytes ? importConditionFile(dw_9->grid(), *bytes) : -2;
  showNotice(importNotice(n));
  if (n >= 0) dw_9->scrollToRow(dw_9->rowCount());
}

void FilterWindow::cb_5_clicked() {
  // Without export texts the dialog is nullopt; exportList still reports an empty list, but
  // otherwise ends without a message.
  exportList(dw_9, record_.conditionExport
                       ? conditionExportDialog(*record_.conditionExport, frontTicked(),
                                               backTicked(), st_3->text())
                       : std::nullopt);
}

void FilterWindow::exportList(rt::DataWindow* list, const std::optional<SaveDialog>& d) {
  if (list->rowCount() == 0) {
    notice(QStringLiteral("没有可以导出的注数，请正确操作。"));
    return;
  }
  if (!d) return;
  const rt::FileChoice f = rt::getFileSaveName(d->title, d->name, kTextExt, kTextFilter);
  if (f.rc != 1) return;
  if (list->grid().saveAsText(f.path) == 1)
    rt::messageBox(QStringLiteral("成功"), QStringLiteral("导出文件成功"));
  else
    showNotice(exportFailedNotice());
}

void FilterWindow::cb_14_clicked() {
  mle_1->setText(QString());
  const QStringList items = playFullSet();
  if (items.isEmpty()) return;
  // Decides what the next run starts from. If a run left 120 items and a condition is then added,
  // the 120 normally stay and the next run narrows them further. With fullSetReplacesList the list
  // goes back to the full set, and every condition is tested on all items again.
  if (record_.fullSetReplacesList) dw_10->grid().reset();
  if (dw_10->rowCount() > 0) return;
  dw_10->grid().setColumn("ls_issue", items);
}

// ---------------------------------------------------------------- pool

void FilterWindow::poolAddClicked() {
  const rt::Grid& list = dw_10->grid();
  if (list.rowCount() == 0) {
    showNotice(poolEmptyNotice());
    return;
  }
  rt::Grid& pool = dw_17->grid();
  {
    // The inner block ends the bulk update before the modal notice opens. Items are added below
    // whatever the pool holds, without a check for duplicates, so adding a list of 100 twice gives
    // 200 rows.
    rt::Grid::BulkUpdate bulk(pool);
    for (int r = 1; r <= list.rowCount(); ++r) pool.setItem(pool.insertRow(0), 1, list.item(r, 1));
  }
  showNotice(poolAddedNotice());
}

void FilterWindow::poolClearClicked() { dw_17->grid().reset(); }

void FilterWindow::poolFilterClicked() {
  if (!record_.fullSet) return;
  // Takes the record's full set directly, so an override of playFullSet has no effect here.
  // Without a result, both the number list and the result text stay as they were.
  std::optional<PoolResult> r =
      poolFilter(record_.fullSet(), dw_17->grid().column("ls_issue"), sle_2->text());
  if (!r) return;
  mle_1->setText(r->text);
  dw_10->grid().reset();
  dw_10->grid().setColumn("ls_issue", r->items);
}

// ---------------------------------------------------------------- copy

void FilterWindow::st_18_clicked() {
  const QString text = mle_1->text();
  if (text.isEmpty()) return;
  // Positions count from 1, so a text of 12 characters is selected as a whole by (1, 12).
  mle_1->selectText(1, int(text.size()));
  const std::optional<Notice> n = copyResultText(text);
  if (record_.copyFocus != CopyFocus::None) dw_8->setFocus();
  // The flag covers only the time the modal notice is up. When it closes, the focus may return to
  // mle_1, and mle_1_getfocus would otherwise copy a second time.
  copying_ = true;
  if (n) showNotice(*n);
  copying_ = false;
  if (record_.copyFocus == CopyFocus::NumberList) dw_10->setFocus();
}

void FilterWindow::mle_1_getfocus() {
  // The focus that comes back when the copy's own notice closes is no new
  // copy command.
  if (copying_) return;
  const QString text = mle_1->text();
  if (text.isEmpty()) return;
  mle_1->selectText(1, int(text.size()));
  const std::optional<Notice> n = copyResultText(text);
  if (!n) return;
  // Without the flag, closing the notice would bring the focus back here, and the copy and its
  // notice would start over again.
  copying_ = true;
  showNotice(*n);
  copying_ = false;
}

// ---------------------------------------------------------------- run page

void FilterWindow::filterRun(ResultLayout layout) {
  mle_1->setText(QString());
  const PlayRules* rules = runRules();
  if (!rules) return;
  FilterRun r;
  {
    // The block ends the busy cursor before the notices open and wait for the user.
    rt::BusyCursor busy;
    r = runFilter(dw_10->grid().column("ls_issue"), conditionsFromGrid(dw_9->grid()), *rules,
                  layout);
    if (r.kept) {
      // Must be set before cb_13_clicked below: the verification ends in cb_21_clicked, which
      // reads this count as the number of bets unless the window counts its list rows. The value
      // is shared by all filter windows.
      gg_xz.ll_dw10 = long(r.kept->size());
      dw_10->grid().reset();
      // The survivors become the base set of the next run: if 1000 items shrink to 120, another
      // run tests only those 120. Without kept items the list stays whole.
      dw_10->grid().setColumn("ls_issue", *r.kept);
      mle_1->setText(r.text);
    }
  }
  for (const QString& n : r.notices) notice(n);
  if (r.kept) cb_13_clicked();
}

void FilterWindow::cb_23_clicked() { filterRun(ResultLayout::Blanks); }

void FilterWindow::cb_9_clicked() { filterRun(record_.secondRunLayout); }

void FilterWindow::cb_10_clicked() {
  const rt::FileChoice f = rt::getFileOpenName(kImportTitle, QString(), kTextExt, kTextFilter);
  if (f.rc != 1) {
    rt::messageBox(QStringLiteral("错误！"),
                   QStringLiteral("数据导入出错，请检查要导入的数据是否符合条件。"));
    return;
  }
  // The import's own codes: -2 unreadable, -3 undecodable, -1 no item.
  const std::optional<QByteArray> bytes = rt::readFile(f.path);
  // parseBaseSet accepts several separators, while the grid import gets one item per line: "123
  // 456" on a single line is joined again with a line break and gives two rows.
  const int n = !bytes ? -2
                : !rt::canDecodeText(*bytes)
                    ? -3
                    : dw_10->grid().importString(parseBaseSet(*bytes).join(QLatin1Char('\n')), 1);
  showNotice(importNotice(n));
  if (n >= 0) dw_10->scrollToRow(dw_10->rowCount());
}

void FilterWindow::cb_15_clicked() {
  dw_10->grid().reset();
  mle_1->setText(QString());
}

void FilterWindow::tab_3_selectionchanged(int, int) {
  // Shows how many draws dw_1 holds, the grid that cb_12_clicked verifies over, refreshed on each
  // page change.
  st_16->setText(QString::number(dw_1->rowCount()));
}

// ---------------------------------------------------------------- verification

void FilterWindow::showVerification(Verification v) {
  // A verification with a notice has no rows to show; the earlier rows and statistics stay on
  // screen.
  if (!v.notice.isEmpty()) {
    notice(v.notice);
    return;
  }
  writeVerification(dw_11->grid(), std::move(v.rows));
  dw_11->scrollToRow(dw_11->rowCount());
  // The statistics are computed from dw_11, so they can only follow once the new rows are written.
  cb_21_clicked();
}

void FilterWindow::cb_13_clicked() {
  const PlayRules* rules = runRules();
  if (!rules) return;
  // Verifies over dw_2, the draws the data mode kept, whereas cb_12_clicked takes its draws from
  // dw_1, the whole read.
  showVerification(
      verifyHistory(draws::readDraws(dw_2->grid()), conditionsFromGrid(dw_9->grid()), *rules));
}

void FilterWindow::cb_12_clicked() {
  const PlayRules* rules = runRules();
  if (!rules) return;
  Verification v;
  {
    rt::BusyCursor busy;
    v = verifyNewest(draws::readDraws(dw_1->grid()), ddlb_6->text(),
                     conditionsFromGrid(dw_9->grid()), *rules);
  }
  // The notice is shown here, between the two busy cursors, so that it does not open under one;
  // showVerification then receives only results without a notice.
  if (!v.notice.isEmpty()) {
    notice(v.notice);
    return;
  }
  rt::BusyCursor busy;
  showVerification(std::move(v));
}

void FilterWindow::cb_21_clicked() {
  if (dw_11->rowCount() == 0) return;
  // With ListRows a list of 120 items counts as 120 bets. Otherwise the count comes from the last
  // run that kept items, which may have taken place in another window.
  const qint64 bets =
      record_.betCount == FilterSpec::BetCount::ListRows ? dw_10->rowCount() : gg_xz.ll_dw10;
  const bool prizeKnown = !record_.prizeKey.isEmpty();
  Statistics s = verificationStatistics(dw_11->grid().column("ls_a6"), bets,
                                        prizeKnown ? prizePerHit(em_1->text()) : 0);
  s.prizeKnown = prizeKnown;
  // The setting only switches the money rows on; when it is false, the choice made by
  // verificationStatistics stands.
  if (record_.moneyRowsAlways) s.money = true;
  writeStatistics(dw_15->grid(), s.rows());
  st_14->setText(statisticsHeading(frontTicked(), backTicked(), bets, ddlb_1->text(),
                                   record_.frontStatLabel, record_.backStatLabel));
}

void FilterWindow::cb_16_clicked() {
  if (dw_11->rowCount() <= 0) {
    notice(QStringLiteral("没有可以导出的注数，请正确操作。"));
    return;
  }
  // The empty grid is reported first, so a window without export texts still gives that notice and
  // otherwise does nothing.
  if (!record_.verificationExport) return;
  const SaveDialog d = verificationExportDialog(*record_.verificationExport, frontTicked(),
                                                backTicked(), st_3->text());
  const rt::FileChoice f = rt::getFileSaveName(d.title, d.name, kWorkbookExt, kWorkbookFilter);
  if (f.rc != 1) return;
  if (exportVerification(dw_11->grid(), f.path))
    rt::messageBox(QStringLiteral("成功"), QStringLiteral("导出文件成功"));
  else
    showNotice(exportFailedNotice());
}

// ---- Drill-down views ----

void FilterWindow::dw_8_clicked(int row) {
  if (row < 1) return;
  // The row only shows that a data row was hit; the counts are taken over the whole merge table
  // and are the same for every row.
  drilldown::valueCounts(dw_8->grid(), dw_13->grid());
}

void FilterWindow::dw_8_doubleclicked(int row) {
  nextRowDrillDown(dw_8, dw_12, row, drilldown::mergeKeyColumns());
}

void FilterWindow::dw_12_clicked(int row) {
  nextRowDrillDown(dw_12, dw_13, row, drilldown::detailKeyColumns());
}

// Shared step of both drill-downs: a double click in dw_8 fills dw_12, and a click in dw_12 fills
// dw_13, each with its own key columns. The row is checked before the target is emptied, so a
// click outside the rows keeps the earlier result.
void FilterWindow::nextRowDrillDown(rt::DataWindow* source, rt::DataWindow* target, int row,
                                    const QStringList& keyColumns) {
  if (row < 1 || row > source->rowCount()) return;
  target->grid().reset();
  // The notice is modal: the target stays empty until the user closes it.
  rt::messageBox(QStringLiteral("【技术型态】"),
                 drilldown::patternKey(source->grid(), row, keyColumns).value_or(QString()));
  const QList<int> rows = drilldown::nextRowMatches(source->grid(), row, keyColumns);
  drilldown::appendCopies(source->grid(), rows, drilldown::copiedColumns(), target->grid());
}

}  // namespace filter
