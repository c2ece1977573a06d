#include "filter/filter_window.h"

#include "filter/data_mode.h"
#include "filter/issue.h"
#include "filter/patterns.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/dialogs.h"
#include "runtime/ini.h"

namespace filter {

namespace {
const char* const kPrizeFile = "yu2.ini";
const char* const kPrizeSection = "yuche";

QString openSql() {
  return QStringLiteral("SELECT ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5 FROM ls_datasj "
                        "ORDER BY ls_issue DESC LIMIT 10");
}

void notice(const QString& text) { rt::messageBox(QStringLiteral("提示！"), text); }
}  // namespace

FilterWindow::FilterWindow(const FilterSpec& spec, QWidget* parent)
    : rt::Window(parent), spec_(spec) {
  setWindowTitle(spec_.title);
  setLayoutSize(spec_.widthUnits, spec_.heightUnits);
  setWindowStyle({.titleBar = true, .controlMenu = true, .minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  rt::applyLayout(this, spec_.layout, controls_);
  bindControls();
  connectHandlers();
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
  cbx_1 = c.get<rt::CheckBox>("cbx_1");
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
  st_19 = c.get<rt::StaticText>("st_19");
  sle_1 = c.get<rt::SingleLineEdit>("sle_1");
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
  cb_23 = c.get<rt::CommandButton>("cb_23");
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
  dw_17 = c.get<rt::DataWindow>("dw_17");
  st_20 = c.get<rt::StaticText>("st_20");
  cb_27 = c.get<rt::CommandButton>("cb_27");
  cb_26 = c.get<rt::CommandButton>("cb_26");
  st_21 = c.get<rt::StaticText>("st_21");
  sle_2 = c.get<rt::SingleLineEdit>("sle_2");
  cb_28 = c.get<rt::CommandButton>("cb_28");
  dw_11 = c.get<rt::DataWindow>("dw_11");
  st_14 = c.get<rt::StaticText>("st_14");
  dw_15 = c.get<rt::DataWindow>("dw_15");
  dw_1 = c.get<rt::DataWindow>("dw_1");
  dw_2 = c.get<rt::DataWindow>("dw_2");
}

void FilterWindow::connectHandlers() {
  connect(cb_17, &rt::CommandButton::clicked, this, &FilterWindow::cb_17_clicked);
  connect(cb_20, &rt::CommandButton::clicked, this, &FilterWindow::cb_20_clicked);
  connect(ddlb_1, &rt::DropDownListBox::selectionChanged, this,
          &FilterWindow::ddlb_1_selectionchanged);
  connect(cb_1, &rt::CommandButton::clicked, this, &FilterWindow::cb_1_clicked);
  connect(cbx_1, &rt::CheckBox::clicked, this, &FilterWindow::cbx_1_clicked);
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
}

void FilterWindow::open() {
  dw_1->setTransaction(&sqlca);
  ls_oldsql = dw_1->sqlSelect();
  dw_1->setSqlSelect(openSql());
  // A failed read is reported by the grid control itself.
  if (dw_1->retrieve() < 0) dw_1->grid().reset();
  const int last = dw_1->rowCount();
  st_3->setText(last > 0 ? nextIssueAfter(dw_1->text(last, "ls_issue")) : QString());
  em_1->setText(rt::profileString(kPrizeFile, kPrizeSection, spec_.prizeKey, QString()));
}

void FilterWindow::closeHandler() { fadeOut(300); }

void FilterWindow::cb_17_clicked() { st_3->setText(stepIssueForward(st_3->text())); }

void FilterWindow::cb_20_clicked() { st_3->setText(stepIssueBack(st_3->text())); }

void FilterWindow::ddlb_1_selectionchanged(int) {
  rt::BusyCursor busy;
  cb_1_clicked();
  if (cbx_1->checked() || cbx_2->checked()) cb_2_clicked();
  cb_23->setVisible(!spec_.modeShowsSecondRun);
  cb_9->setVisible(spec_.modeShowsSecondRun);
  tab_1->setEnabled(true);
}

void FilterWindow::cb_1_clicked() {
  const QString modeText = ddlb_1->text().trimmed();
  const QString issue = st_3->text().trimmed();
  if (modeText.isEmpty() || issue.isEmpty()) return;
  dw_2->grid().reset();
  const std::optional<DataMode> mode = dataModeOf(modeText);
  if (!mode) return;
  const DrawQuery q = modeQuery(*mode, ls_oldsql, issue);
  dw_1->setSqlSelect(q.sql);
  // A failed read (reported by the grid control) leaves nothing to arrange:
  // the old rows would pass for the mode's draws.
  if (dw_1->retrieve(q.args) < 0) dw_1->grid().reset();
  const RowRange rows = keptRows(*mode, dw_1->rowCount());
  if (rows.tooFew)
    notice(QStringLiteral("数据小于要选定的期数，请保证有2万期数据以上在操作。"));
  else
    copyDraws(dw_1->grid(), dw_2->grid(), rows);
  st_12->setText(mode->status);
}

void FilterWindow::frontBackClicked(rt::CheckBox* box, rt::CheckBox* other) {
  rt::BusyCursor busy;
  if (ddlb_1->text().isEmpty()) {
    notice(QStringLiteral("请您选择好数据模式后在进行此项操作！"));
    box->setChecked(false);
    return;
  }
  if (box->checked()) {
    other->setChecked(false);
    cb_4->setEnabled(true);
    cb_2_clicked();
  } else {
    cb_4->setEnabled(false);
  }
}

void FilterWindow::cbx_1_clicked() { frontBackClicked(cbx_1, cbx_2); }

void FilterWindow::cbx_2_clicked() { frontBackClicked(cbx_2, cbx_1); }

void FilterWindow::cb_2_clicked() {
  const bool front = cbx_1->checked();
  const bool back = cbx_2->checked();
  std::array<rt::Grid*, 5> tables;
  const auto dws = patternTables();
  for (int i = 0; i < 5; ++i) tables[i] = &dws[i]->grid();
  buildPatternTables(
      dw_2->grid(),
      [&](const rt::Grid& g, int row) { return spec_.drawItem(g, row, front, back); },
      spec_.classify, tables);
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
  if (!mergePatternTables(tables, ticked, dw_8->grid())) return;
  dw_8->scrollToRow(dw_8->rowCount());
  cb_24_clicked();
}

void FilterWindow::mergeBoxClicked(int index) {
  patternBoxes()[index]->setChecked(mergeBoxes()[index]->checked());
}

void FilterWindow::cbx_4_clicked() { mergeBoxClicked(0); }
void FilterWindow::cbx_5_clicked() { mergeBoxClicked(1); }
void FilterWindow::cbx_6_clicked() { mergeBoxClicked(2); }
void FilterWindow::cbx_7_clicked() { mergeBoxClicked(3); }
void FilterWindow::cbx_8_clicked() { mergeBoxClicked(4); }

void FilterWindow::em_1_losefocus() {
  rt::setProfileString(kPrizeFile, kPrizeSection, spec_.prizeKey, em_1->text());
}

void FilterWindow::receiveHandOver(const QStringList& items, PlayPosition position,
                                   const QList<int>& patternGroups) {
  ddlb_1->setText(QStringLiteral("数据A"));
  ddlb_1_selectionchanged(1);
  if (position == PlayPosition::Front) {
    cbx_1->setChecked(true);
    cbx_1_clicked();
  } else {
    cbx_2->setChecked(true);
    cbx_2_clicked();
  }
  const auto boxes = patternBoxes();
  for (int g : patternGroups)
    if (g >= 1 && g <= 5) boxes[g - 1]->setChecked(true);
  // The handed items are the whole number list: rows of an earlier list
  // below them would be filtered as if they had been handed over too.
  dw_10->grid().reset();
  dw_10->grid().setColumn("ls_issue", items);
}

}  // namespace filter
