/*
 * Runs the quick analysis window: it loads draws into dw_1, derives raw rows in dw_2, and lets the
 * user narrow, group or drill down from there. Band and month/day results go to dw_3, tail matches
 * and followers to dw_4 and dw_6, statistics to dw_5. The raw rows must exist before most later
 * steps yield anything, which is why buttons and lists are enabled in stages. Grids that share a
 * page are switched by visibility and stacking order and keep their rows while hidden. The user's
 * choices are kept in an ini file and restored on opening.
 */
#include "quick/w_qyhsfx.h"

#include "quick/analysis_stats.h"
#include "quick/band_trend.h"
#include "quick/gap_stats.h"
#include "quick/drill_down.h"
#include "quick/issue_tail.h"
#include "quick/month_day.h"
#include "quick/number_cells.h"
#include "quick/raw_drill_down.h"
#include "quick/grid_objects.h"
#include "resources/draw_table.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/dialogs.h"
#include "runtime/grid_db.h"
#include "runtime/ini.h"
#include "verify/w_znch_2.h"

namespace {

using rt::Border;
using rt::ControlSpec;
using rt::Kind;

// Serves as the list's items and as the set of counts historyQuery accepts, so a text outside it
// never reaches the query.
const QStringList kPeriodCounts = {"1000",  "3000",  "5000",  "8000",  "12000", "15000", "20000",
                                   "30000", "40000", "50000", "60000", "70000", "80000", "90000"};
// playTypeCode looks these up by exact text. A text that differs from kPlayTypeTexts gives code 0,
// and each raw row is then built from the empty item.
const QStringList kPlayTypeItems = {"前二",     "后二",     "前三",     "后三",
                                    "组选前二", "组选后二", "组选前三", "组选后三"};

const rt::FontSpec pt10{.pointSize = 10};
const rt::FontSpec pt12{.pointSize = 12};
const rt::FontSpec pt9{.pointSize = 9};

// The two texts take turns in st_4: enableFollowUps sets this one, and ticking a month or day box
// sets the other.
const QString kTailLabel = QStringLiteral("设定所查期号尾号");
const QString kMonthDayLabel = QStringLiteral("设定所查期号月份或日期");

// Creation order: the first control lies in front.
// clang-format off
const ControlSpec kLayout[] = {
    {.name = "cb_15", .kind = Kind::CommandButton, .text = "遗传算法出号", .x = 5001, .y = 272,
     .w = 585, .h = 116, .font = pt12, .handCursor = true, .tabOrder = 50},
    {.name = "cb_13", .kind = Kind::CommandButton, .text = "追加新数据", .x = 2533, .y = 276,
     .w = 457, .h = 108, .font = pt12, .enabled = false, .tabOrder = 30},
    {.name = "cb_9", .kind = Kind::CommandButton, .text = "统计DW3", .x = 617, .y = 1224, .w = 402,
     .h = 112, .font = pt10, .visible = false, .tabOrder = 190},
    {.name = "cb_6", .kind = Kind::CommandButton, .text = "统计", .x = 4859, .y = 320, .w = 457,
     .h = 132, .font = pt12, .visible = false, .tabOrder = 120},
    {.name = "dw_5", .kind = Kind::Grid,
     .text = "形态开出及间隔统计....  【“┌” 代表最大间隔  “└” 代表当前间隔】", .x = 0, .y = 2056,
     .w = 5646, .h = 792, .vScroll = true, .hScroll = true, .gridObject = &quick::dw_qyhsfx_tj(),
     .titleBar = true, .maximizeBox = true, .tabOrder = 100},
    {.name = "cb_5", .kind = Kind::CommandButton, .text = "统计【1】", .x = 2423, .y = 48, .w = 471,
     .h = 188, .font = pt12, .enabled = false, .tabOrder = 50},
    {.name = "st_5", .kind = Kind::StaticText, .text = "设定形态", .x = 750, .y = 76, .w = 155,
     .h = 128, .font = pt10},
    {.name = "sle_1", .kind = Kind::SingleLineEdit, .x = 4581, .y = 88, .w = 338, .h = 100,
     .font = pt12, .tabOrder = 170},
    {.name = "cb_4", .kind = Kind::CommandButton, .text = "期尾分析【3】", .x = 5001, .y = 44,
     .w = 585, .h = 188, .font = pt12, .enabled = false, .tabOrder = 180},
    {.name = "st_4", .kind = Kind::StaticText, .text = "设定所查期号月份或日期", .x = 4101, .y = 72,
     .w = 411, .h = 136, .font = pt10},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "月/日分析【2】", .x = 3438, .y = 44,
     .w = 585, .h = 188, .font = pt12, .enabled = false, .tabOrder = 130},
    {.name = "cbx_8", .kind = Kind::CheckBox, .text = "按日分析", .x = 2967, .y = 140, .w = 393,
     .h = 96, .font = pt12, .enabled = false, .tabOrder = 0},
    {.name = "cbx_7", .kind = Kind::CheckBox, .text = "按月分析", .x = 2967, .y = 56, .w = 402,
     .h = 96, .font = pt12, .enabled = false, .tabOrder = 0},
    {.name = "cb_2", .kind = Kind::CommandButton, .text = "原始分析【1】", .x = 1819, .y = 48,
     .w = 585, .h = 188, .font = pt12, .tabOrder = 140},
    {.name = "cbx_5", .kind = Kind::CheckBox, .text = "形态5", .x = 1221, .y = 132, .w = 274,
     .h = 92, .font = pt10, .tabOrder = 0},
    {.name = "cbx_4", .kind = Kind::CheckBox, .text = "形态4", .x = 942, .y = 136, .w = 274,
     .h = 92, .font = pt10, .tabOrder = 0},
    {.name = "cbx_3", .kind = Kind::CheckBox, .text = "形态3", .x = 1486, .y = 56, .w = 270,
     .h = 92, .font = pt10, .tabOrder = 0},
    {.name = "cbx_2", .kind = Kind::CheckBox, .text = "形态2", .x = 1221, .y = 56, .w = 274,
     .h = 92, .font = pt10, .tabOrder = 0},
    {.name = "cbx_1", .kind = Kind::CheckBox, .text = "形态1", .x = 942, .y = 56, .w = 274,
     .h = 92, .font = pt10, .tabOrder = 0},
    {.name = "ddlb_2", .kind = Kind::DropDownListBox, .x = 393, .y = 144, .w = 343, .h = 884,
     .font = pt10, .items = kPlayTypeItems, .tabOrder = 110},
    {.name = "st_3", .kind = Kind::StaticText, .text = "设定玩法", .x = 91, .y = 156, .w = 288,
     .h = 68, .font = pt10},
    {.name = "ddlb_1", .kind = Kind::DropDownListBox, .x = 393, .y = 44, .w = 343, .h = 884,
     .font = pt10, .items = kPeriodCounts, .vScroll = true, .tabOrder = 10},
    {.name = "st_2", .kind = Kind::StaticText, .text = "设定期数", .x = 101, .y = 64, .w = 288,
     .h = 64, .font = pt10},
    {.name = "st_1", .kind = Kind::StaticText, .text = "[功能设定]", .x = 32, .y = 0, .w = 334,
     .h = 68, .font = pt10},
    {.name = "cb_1", .kind = Kind::CommandButton, .text = "确定", .x = 1435, .y = 52, .w = 347,
     .h = 184, .font = pt12, .visible = false, .tabOrder = 80},
    {.name = "dw_1", .kind = Kind::Grid, .x = 0, .y = 288, .w = 1024, .h = 884, .vScroll = true,
     .gridObject = &quick::dw_datasj7(), .tabOrder = 20},
    {.name = "r_1", .kind = Kind::Rectangle, .x = 0, .y = 24, .w = 5641, .h = 240,
     .lineThickness = 4, .lineColor = QColor(160, 160, 160)},
    {.name = "tab_1", .kind = Kind::Tab, .x = 5, .y = 1192, .w = 1029, .h = 856, .font = pt10, .tabOrder = 0},
    {.name = "tab_2", .kind = Kind::Tab, .x = 1042, .y = 272, .w = 4599, .h = 1768, .font = pt12, .tabOrder = 150},

    // tab_1
    {.name = "tabpage_1", .kind = Kind::TabPage, .text = "波段趋势分析", .parent = "tab_1"},
    {.name = "st_12", .kind = Kind::StaticText, .text = "设定注数", .x = 649, .y = 356, .w = 293,
     .h = 60, .parent = "tabpage_1", .font = pt10},
    {.name = "st_11", .kind = Kind::StaticText, .text = "设定金额", .x = 18, .y = 356, .w = 288,
     .h = 64, .parent = "tabpage_1", .font = pt10},
    {.name = "st_10", .kind = Kind::StaticText, .text = "设计条件", .x = 690, .y = 12, .w = 293,
     .h = 64, .parent = "tabpage_1", .font = pt10},
    {.name = "st_6", .kind = Kind::StaticText, .text = "统计期数", .x = 9, .y = 12, .w = 293,
     .h = 64, .parent = "tabpage_1", .font = pt10},
    {.name = "cb_12", .kind = Kind::CommandButton, .text = "【确         认】", .x = 9, .y = 544,
     .w = 965, .h = 144, .parent = "tabpage_1", .font = pt10, .enabled = false, .tabOrder = 60},
    {.name = "sle_3", .kind = Kind::SingleLineEdit, .x = 658, .y = 428, .w = 311, .h = 88,
     .parent = "tabpage_1", .font = pt10, .border = Border::Lowered, .tabOrder = 50},
    {.name = "sle_2", .kind = Kind::SingleLineEdit, .x = 18, .y = 428, .w = 311, .h = 88,
     .parent = "tabpage_1", .font = pt10, .border = Border::Lowered, .tabOrder = 50},
    {.name = "cb_11", .kind = Kind::CommandButton, .text = "【确       认】", .x = 9, .y = 188,
     .w = 965, .h = 144, .parent = "tabpage_1", .font = pt12, .enabled = false, .tabOrder = 40},
    {.name = "ddlb_4", .kind = Kind::DropDownListBox, .x = 686, .y = 76, .w = 279, .h = 644,
     .parent = "tabpage_1", .font = pt10, .enabled = false,
     .items = {"0", "1", "2", "3", "4", "5"}, .vScroll = true, .tabOrder = 60},
    {.name = "ddlb_5", .kind = Kind::DropDownListBox, .x = 347, .y = 76, .w = 279, .h = 644,
     .parent = "tabpage_1", .font = pt10, .enabled = false,
     .items = {"大于", "小于", "等于", "不等于", "大于等于", "小于等于"}, .vScroll = true, .tabOrder = 70},
    {.name = "ddlb_3", .kind = Kind::DropDownListBox, .x = 14, .y = 76, .w = 279, .h = 644,
     .parent = "tabpage_1", .font = pt10, .enabled = false,
     .items = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "150",
               "200", "300"},
     .vScroll = true, .tabOrder = 60},
    {.name = "tabpage_2", .kind = Kind::TabPage, .text = "期尾分析", .parent = "tab_1"},
    {.name = "cb_10", .kind = Kind::CommandButton, .text = "【确              定】", .x = 27,
     .y = 276, .w = 951, .h = 164, .parent = "tabpage_2", .font = pt10, .tabOrder = 50},
    {.name = "st_8", .kind = Kind::StaticText,
     .text = "例:当前期为          【20140506023】可设为：023或06023", .x = 480, .y = 24, .w = 489,
     .h = 236, .parent = "tabpage_2", .font = pt9, .textColor = QColor(0, 0, 255)},
    {.name = "sle_4", .kind = Kind::SingleLineEdit, .x = 27, .y = 136, .w = 402, .h = 88,
     .parent = "tabpage_2", .font = pt10, .border = Border::Lowered, .tabOrder = 40},
    {.name = "st_7", .kind = Kind::StaticText, .text = "设定期号尾数", .x = 23, .y = 64, .w = 430,
     .h = 64, .parent = "tabpage_2", .font = pt10},

    // tab_2
    {.name = "tabpage_3", .kind = Kind::TabPage, .text = "原始数据", .parent = "tab_2"},
    {.name = "dw_2", .kind = Kind::Grid, .x = 23, .y = 28, .w = 4512, .h = 1572,
     .parent = "tabpage_3", .border = Border::Box, .vScroll = true,
     .gridObject = &quick::dw_qyhsfx(), .tabOrder = 30},
    {.name = "tabpage_4", .kind = Kind::TabPage, .text = "分析数据【1】", .parent = "tab_2"},
    {.name = "dw_4", .kind = Kind::Grid, .x = 23, .y = 28, .w = 4512, .h = 1572,
     .parent = "tabpage_4", .visible = false, .border = Border::Box, .vScroll = true,
     .gridObject = &quick::dw_qyhsfx(), .tabOrder = 130},
    {.name = "dw_3", .kind = Kind::Grid, .x = 23, .y = 28, .w = 4512, .h = 1572,
     .parent = "tabpage_4", .border = Border::Box, .vScroll = true,
     .gridObject = &quick::dw_qyhsfx(), .tabOrder = 70},
    {.name = "tabpage_5", .kind = Kind::TabPage, .text = "分析数据【2】", .parent = "tab_2"},
    {.name = "dw_7", .kind = Kind::Grid, .x = 23, .y = 28, .w = 4512, .h = 1572,
     .parent = "tabpage_5", .visible = false, .border = Border::Box, .vScroll = true,
     .gridObject = &quick::dw_qyhsfx(), .tabOrder = 60},
    {.name = "dw_6", .kind = Kind::Grid, .x = 23, .y = 28, .w = 4512, .h = 1572,
     .parent = "tabpage_5", .border = Border::Box, .gridObject = &quick::dw_qyhsfx(), .tabOrder = 50},
};
// clang-format on

// Writes one remembered value of the window. A value that cannot be written
// is only not remembered for the next opening.
void remember(const char* key, const QString& value) {
  (void)rt::setProfileString(QString::fromLatin1(w_qyhsfx::kIni), "yuche", QString::fromLatin1(key),
                             value);
}

// A key that was never written yields an empty text, so callers need no separate check for a first
// start.
QString recall(const char* key) {
  return rt::profileString(QString::fromLatin1(w_qyhsfx::kIni), "yuche", QString::fromLatin1(key),
                           {})
      .trimmed();
}

}  // namespace

w_qyhsfx::w_qyhsfx(QWidget* parent) : rt::Window(parent) {
  setWindowTitle(QStringLiteral("旗鱼追号、守号快速分析...."));
  setLayoutSize(5659, 2944);
  setWindowStyle({.minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  // Must come before the lookups below, which find the controls by the names given in kLayout.
  rt::applyLayout(this, kLayout, controls_);

  cb_15 = controls_.get<rt::CommandButton>("cb_15");
  cb_13 = controls_.get<rt::CommandButton>("cb_13");
  cb_9 = controls_.get<rt::CommandButton>("cb_9");
  cb_6 = controls_.get<rt::CommandButton>("cb_6");
  dw_5 = controls_.get<rt::DataWindow>("dw_5");
  cb_5 = controls_.get<rt::CommandButton>("cb_5");
  st_5 = controls_.get<rt::StaticText>("st_5");
  sle_1 = controls_.get<rt::SingleLineEdit>("sle_1");
  cb_4 = controls_.get<rt::CommandButton>("cb_4");
  st_4 = controls_.get<rt::StaticText>("st_4");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  cbx_8 = controls_.get<rt::CheckBox>("cbx_8");
  cbx_7 = controls_.get<rt::CheckBox>("cbx_7");
  cb_2 = controls_.get<rt::CommandButton>("cb_2");
  cbx_5 = controls_.get<rt::CheckBox>("cbx_5");
  cbx_4 = controls_.get<rt::CheckBox>("cbx_4");
  cbx_3 = controls_.get<rt::CheckBox>("cbx_3");
  cbx_2 = controls_.get<rt::CheckBox>("cbx_2");
  cbx_1 = controls_.get<rt::CheckBox>("cbx_1");
  ddlb_2 = controls_.get<rt::DropDownListBox>("ddlb_2");
  st_3 = controls_.get<rt::StaticText>("st_3");
  ddlb_1 = controls_.get<rt::DropDownListBox>("ddlb_1");
  st_2 = controls_.get<rt::StaticText>("st_2");
  st_1 = controls_.get<rt::StaticText>("st_1");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  r_1 = controls_.get<rt::Rectangle>("r_1");
  tab_1 = controls_.get<rt::Tab>("tab_1");
  tab_2 = controls_.get<rt::Tab>("tab_2");
  // The braces fill the page's members by position. Swapping two controls of the same type would
  // still compile and would quietly exchange their roles, so keep this order in step with the
  // struct.
  tabpage_1 = {
      controls_.get<rt::TabPage>("tabpage_1"),      controls_.get<rt::StaticText>("st_12"),
      controls_.get<rt::StaticText>("st_11"),       controls_.get<rt::StaticText>("st_10"),
      controls_.get<rt::StaticText>("st_6"),        controls_.get<rt::CommandButton>("cb_12"),
      controls_.get<rt::SingleLineEdit>("sle_3"),   controls_.get<rt::SingleLineEdit>("sle_2"),
      controls_.get<rt::CommandButton>("cb_11"),    controls_.get<rt::DropDownListBox>("ddlb_4"),
      controls_.get<rt::DropDownListBox>("ddlb_5"), controls_.get<rt::DropDownListBox>("ddlb_3")};
  tabpage_2 = {controls_.get<rt::TabPage>("tabpage_2"), controls_.get<rt::CommandButton>("cb_10"),
               controls_.get<rt::StaticText>("st_8"), controls_.get<rt::SingleLineEdit>("sle_4"),
               controls_.get<rt::StaticText>("st_7")};
  tabpage_3 = {controls_.get<rt::TabPage>("tabpage_3"), controls_.get<rt::DataWindow>("dw_2")};
  tabpage_4 = {controls_.get<rt::TabPage>("tabpage_4"), controls_.get<rt::DataWindow>("dw_4"),
               controls_.get<rt::DataWindow>("dw_3")};
  tabpage_5 = {controls_.get<rt::TabPage>("tabpage_5"), controls_.get<rt::DataWindow>("dw_7"),
               controls_.get<rt::DataWindow>("dw_6")};

  // Typing into dw_6 is what runs its drill-down.
  tabpage_5.dw_6->setTyping(true);

  // Two-line labels.
  st_4->setWordWrap(true);
  st_5->setWordWrap(true);
  // The subroutine buttons are never reached by the user.
  for (rt::CommandButton* b : {cb_1, cb_6, cb_9}) b->setFocusPolicy(Qt::NoFocus);
  // Qt dialogs let Enter press an auto-default button. Switching that off for each button keeps
  // Enter in an edit field from starting an analysis. It has to run after the layout has created
  // the buttons.
  for (rt::CommandButton* b : findChildren<rt::CommandButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(cb_1, &QPushButton::clicked, this, &w_qyhsfx::cb_1_clicked);
  connect(cb_2, &QPushButton::clicked, this, &w_qyhsfx::cb_2_clicked);
  connect(cb_5, &QPushButton::clicked, this, &w_qyhsfx::cb_5_clicked);
  connect(cb_13, &QPushButton::clicked, this, &w_qyhsfx::cb_13_clicked);
  connect(cb_15, &QPushButton::clicked, this, &w_qyhsfx::cb_15_clicked);
  connect(ddlb_1, &rt::DropDownListBox::selectionChanged, this, &w_qyhsfx::ddlb_1_selectionchanged);
  connect(ddlb_2, &rt::DropDownListBox::selectionChanged, this, &w_qyhsfx::ddlb_2_selectionchanged);
  connect(cbx_1, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_1_clicked);
  connect(cbx_2, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_2_clicked);
  connect(cbx_3, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_3_clicked);
  connect(cbx_4, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_4_clicked);
  connect(cbx_5, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_5_clicked);
  connect(cbx_7, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_7_clicked);
  connect(cbx_8, &rt::CheckBox::clicked, this, &w_qyhsfx::cbx_8_clicked);
  connect(cb_9, &QPushButton::clicked, this, &w_qyhsfx::cb_9_clicked);
  connect(cb_6, &QPushButton::clicked, this, &w_qyhsfx::cb_6_clicked);
  connect(cb_3, &QPushButton::clicked, this, &w_qyhsfx::cb_3_clicked);
  connect(tabpage_3.dw_2, &rt::DataWindow::doubleClicked, this,
          [this](int row, const QString&) { dw_2_doubleclicked(row); });
  // dw_4 reacts to a single click, the other drill-down grids to a double-click. The lambdas drop
  // the column name because the handlers work on whole rows.
  connect(tabpage_4.dw_4, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_4_clicked(row); });
  connect(tabpage_4.dw_3, &rt::DataWindow::doubleClicked, this,
          [this](int row, const QString&) { dw_3_doubleclicked(row); });
  connect(tabpage_5.dw_6, &rt::DataWindow::doubleClicked, this,
          [this](int row, const QString&) { dw_6_doubleclicked(row); });
  connect(tabpage_5.dw_6, &rt::DataWindow::itemChanged, this,
          [this](int row, const QString&, const QString&) { dw_6_itemchanged(row); });
  connect(cb_4, &QPushButton::clicked, this, &w_qyhsfx::cb_4_clicked);
  connect(tabpage_2.cb_10, &QPushButton::clicked, this, &w_qyhsfx::cb_10_clicked);
  connect(tabpage_1.cb_11, &QPushButton::clicked, this, &w_qyhsfx::cb_11_clicked);
  connect(tabpage_1.cb_12, &QPushButton::clicked, this, &w_qyhsfx::cb_12_clicked);
  connect(tabpage_1.ddlb_3, &rt::DropDownListBox::selectionChanged, this,
          &w_qyhsfx::ddlb_3_selectionchanged);
  connect(tabpage_1.ddlb_5, &rt::DropDownListBox::selectionChanged, this,
          &w_qyhsfx::ddlb_5_selectionchanged);
  connect(tabpage_1.ddlb_4, &rt::DropDownListBox::selectionChanged, this,
          &w_qyhsfx::ddlb_4_selectionchanged);
  connect(tabpage_1.sle_2, &rt::SingleLineEdit::loseFocus, this, &w_qyhsfx::sle_2_losefocus);
  connect(tabpage_1.sle_3, &rt::SingleLineEdit::loseFocus, this, &w_qyhsfx::sle_3_losefocus);
}

namespace {
// Grids that share a place on a page: the one a handler has just filled is
// the one the user must see.
void showInFront(rt::DataWindow* dw) {
  // raise() changes only the stacking order, so a grid that an earlier step has hidden must be
  // made visible as well.
  dw->setVisible(true);
  dw->raise();
}
}  // namespace

// On false, sql and args are left untouched, so the caller can keep the query it already has.
bool w_qyhsfx::historyQuery(const QString& countText, QString& sql, QVariantList& args) {
  if (!kPeriodCounts.contains(countText)) return false;
  // The count is passed on as a number and the values come back as bound arguments. SQL text and
  // arguments belong together and must be replaced as a pair.
  const draws::Query q = draws::newestBound(countText.toInt());
  sql = q.sql;
  args = q.args;
  return true;
}

quick::Groups w_qyhsfx::groups() const {
  // The position is the group's identity: element 0 becomes digit 1 and letter A, element 4 digit
  // 5 and letter E.
  return {cbx_1->checked(), cbx_2->checked(), cbx_3->checked(), cbx_4->checked(), cbx_5->checked()};
}

// Restores the remembered settings, then loads the history once. The transaction has to be set
// first, and the period count has to be in place before cb_1_clicked reads it.
void w_qyhsfx::open() {
  dw_1->setTransaction(&sqlca);
  ddlb_1->setText(recall("t1"));
  ddlb_2->setText(recall("t2"));
  tabpage_1.sle_2->setText(recall("t11"));
  tabpage_1.sle_3->setText(recall("t12"));
  rt::CheckBox* boxes[5] = {cbx_1, cbx_2, cbx_3, cbx_4, cbx_5};
  const char* keys[5] = {"t3", "t4", "t5", "t6", "t7"};
  for (int k = 0; k < 5; ++k) {
    // Signals are blocked so that restoring a tick cannot run a handler while the other boxes are
    // still unset.
    const QSignalBlocker block(boxes[k]);
    // Only an exact "1" ticks the box; a missing or different value leaves it clear.
    boxes[k]->setChecked(recall(keys[k]) == QLatin1String("1"));
  }
  cb_1_clicked();
}

// Runs the select dw_1 holds now, with the arguments stored beside it. A database error is
// reported, but the grid is still sorted and scrolled. The callers ignore the result and go by the
// row count instead.
bool w_qyhsfx::retrieveHistory() {
  rt::Grid& g = dw_1->grid();
  const int rc = rt::retrieveGrid(g, sqlca, dw_1->sqlSelect(), dw1Args_);
  if (rc < 0) rt::messageBox(QStringLiteral("提示！"), sqlca.SQLErrText);
  // Oldest first, so that the last row is the newest draw.
  g.setSort(QStringLiteral("ls_issue A"));
  g.sort();
  if (g.rowCount() > 0) dw_1->scrollToRow(g.rowCount());
  return rc >= 0;
}

// Reloads the history and starts the raw grid afresh. It is called on opening, when the period
// count changes and at the start of cb_2_clicked, so it works without a click on the hidden
// button.
void w_qyhsfx::cb_1_clicked() {
  QString sql;
  QVariantList args;
  // With an empty or unlisted count the previous select and its arguments stay in force and are
  // simply run again.
  if (historyQuery(ddlb_1->text(), sql, args)) {
    dw_1->setSqlSelect(sql);
    dw1Args_ = args;
  }
  retrieveHistory();
  // The raw rows are emptied first, so no row keeps the flags of another draw.
  rt::Grid& raw = tabpage_3.dw_2->grid();
  rt::Grid::BulkUpdate bulk(raw);
  raw.reset();
  // Only the issues are filled in here. The remaining raw columns wait for cb_2_clicked, whose
  // writeRawRows leaves ls_issue alone, so both steps together make complete rows.
  raw.setColumn("ls_issue", dw_1->grid().column("ls_issue"));
}

namespace {
// The order matters: element k is the draw's number at position k, which the play types refer to.
std::array<QStringList, 5> numberColumns(const rt::Grid& g) {
  return {g.column("ls_a1"), g.column("ls_a2"), g.column("ls_a3"), g.column("ls_a4"),
          g.column("ls_a5")};
}
}  // namespace

// Builds the raw rows from scratch. cb_1_clicked reloads the draws and writes their issues, then
// the counts go into the same rows, so row k of dw_1 and dw_2 is the same draw.
void w_qyhsfx::cb_2_clicked() {
  rt::BusyCursor busy;
  rt::DataWindow* dw_2 = tabpage_3.dw_2;
  dw_2->grid().reset();
  cb_1_clicked();
  // Without draws the buttons keep their current state, and cb_13 is not enabled.
  if (dw_1->rowCount() == 0) return;
  // Play type and ticks are read at this moment; changing them later has no effect on rows already
  // in the grid.
  const quick::RawRows rows = quick::buildRawRows(
      numberColumns(dw_1->grid()), quick::playTypeCode(ddlb_2->text().trimmed()), groups());
  quick::writeRawRows(dw_2->grid(), rows);
  enableFollowUps(dw_2->rowCount() > 0);
  // Appending needs an earlier full run, so cb_13 starts disabled and is released here.
  cb_13->setEnabled(true);
}

// Shared by the full run and the append. With rows it also releases the month/day boxes and the
// tail field; without rows the statistics button, cb_4 and the first band list are still enabled.
void w_qyhsfx::enableFollowUps(bool haveRows) {
  rt::DataWindow* dw_2 = tabpage_3.dw_2;
  if (haveRows) {
    dw_2->scrollToRow(dw_2->rowCount());
    cbx_7->setEnabled(true);
    cbx_8->setEnabled(true);
    dw_2->setVisible(true);
    // The older results are only hidden, not emptied. Their rows remain readable for handlers such
    // as cb_15_clicked, which reads dw_4.
    tabpage_4.dw_3->setVisible(false);
    tabpage_4.dw_4->setVisible(false);
    sle_1->setEnabled(true);
    cb_4->setEnabled(true);
  }
  st_4->setText(kTailLabel);
  cb_5->setEnabled(true);
  cb_4->setEnabled(true);
  // ddlb_3 is the head of a chain: a pick there enables ddlb_5, then ddlb_4, then cb_11.
  tabpage_1.ddlb_3->setEnabled(true);
}

// Adds rows for draws that arrived since the last run. It calls retrieveHistory directly because
// cb_1_clicked would empty the raw grid, and with it the baseline and the rows to be extended.
void w_qyhsfx::cb_13_clicked() {
  retrieveHistory();
  rt::BusyCursor busy;
  const rt::Grid& history = dw_1->grid();
  if (history.rowCount() == 0) return;
  rt::Grid& raw = tabpage_3.dw_2->grid();
  // The last raw row holds the newest analysed issue. With no raw rows the baseline is empty and
  // reads as 0, so each draw with an issue above 0 counts as new.
  const QString baseline = raw.rowCount() > 0 ? raw.text(raw.rowCount(), "ls_issue") : QString();
  const QStringList issues = history.column("ls_issue");
  const std::array<QStringList, 5> numbers = numberColumns(history);
  // Every loaded draw newer than the last analysed one, in history order.
  QStringList newIssues;
  std::array<QStringList, 5> newNumbers;
  for (int i : quick::newerDraws(issues, baseline)) {
    newIssues << issues[i];
    // value(i) gives an empty text when a column is shorter than the issues. That draw then gets
    // the empty item, and the columns stay aligned with newIssues.
    for (int k = 0; k < 5; ++k) newNumbers[size_t(k)] << numbers[size_t(k)].value(i);
  }
  // The current play type and ticks apply to the appended rows alone; the rows above are not
  // recomputed.
  const quick::RawRows rows =
      quick::buildRawRows(newNumbers, quick::playTypeCode(ddlb_2->text().trimmed()), groups());
  quick::appendRawRows(raw, newIssues, rows);
  enableFollowUps(raw.rowCount() > 0);
}

// Statistics over the raw rows. cb_9_clicked and cb_6_clicked write to the same dw_5 from dw_3 and
// dw_4, so the grid reflects whichever of them ran last.
void w_qyhsfx::cb_5_clicked() {
  rt::BusyCursor busy;
  quick::fillStatistics(dw_5->grid(), quick::patternColumns(tabpage_3.dw_2->grid()),
                        quick::groupDigits(groups()));
}

// Passes the rows in dw_4 to the number-generation window through the global st_yz. Its fields
// must all be set before handOff is called.
void w_qyhsfx::cb_15_clicked() {
  const rt::Grid& rows = tabpage_4.dw_4->grid();
  // Four rows are still refused; five are enough.
  if (rows.rowCount() <= 4) {
    rt::messageBox(QStringLiteral("提示！"),
                   QStringLiteral("当前没有数据，或数据太少，不适合用遗传算法出号！"));
    return;
  }
  st_yz.ls_hm = rows.column("a21");
  st_yz.ls_xz = ddlb_2->text().trimmed();
  st_yz.ls_xz2 = quick::groupLetters(groups());
  const rt::Grid& history = dw_1->grid();
  // The newest issue of the whole history, not of the selected rows in dw_4. It is empty when no
  // history is loaded.
  st_yz.ls_issue =
      history.rowCount() > 0 ? history.text(history.rowCount(), "ls_issue") : QString();
  w_znch_2::handOff();
}

void w_qyhsfx::ddlb_1_selectionchanged(int) {
  remember("t1", ddlb_1->text());
  // A new period count reloads at once and so empties the raw rows; cb_2 has to be pressed again
  // to fill them.
  cb_1_clicked();
}

// Only remembered. Unlike the period count, a new play type triggers no reload and is first used
// when rows are next built or handed over.
void w_qyhsfx::ddlb_2_selectionchanged(int) { remember("t2", ddlb_2->text()); }

void w_qyhsfx::writeGroupTick(rt::CheckBox* box, const char* key) {
  // Stored as "1" or "0", the form that open() compares against.
  remember(key, box->checked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The keys t3..t7 must match the list in open(), or a tick would come back on another box.
void w_qyhsfx::cbx_1_clicked() { writeGroupTick(cbx_1, "t3"); }
void w_qyhsfx::cbx_2_clicked() { writeGroupTick(cbx_2, "t4"); }
void w_qyhsfx::cbx_3_clicked() { writeGroupTick(cbx_3, "t5"); }
void w_qyhsfx::cbx_4_clicked() { writeGroupTick(cbx_4, "t6"); }
void w_qyhsfx::cbx_5_clicked() { writeGroupTick(cbx_5, "t7"); }

// Makes the month and day boxes exclude each other while still allowing both to be clear. cb_3 is
// enabled exactly when the clicked box ends up ticked.
void w_qyhsfx::monthDaySwitch(rt::CheckBox* box, rt::CheckBox* other) {
  if (box->checked()) {
    // Blocked so that clearing the other box cannot run its handler, which would disable cb_3
    // again.
    const QSignalBlocker block(other);
    other->setChecked(false);
    cb_3->setEnabled(true);
    st_4->setText(kMonthDayLabel);
  } else {
    // The label keeps its month/day text here; it changes back the next time enableFollowUps runs.
    cb_3->setEnabled(false);
  }
}

void w_qyhsfx::cbx_7_clicked() { monthDaySwitch(cbx_7, cbx_8); }
void w_qyhsfx::cbx_8_clicked() { monthDaySwitch(cbx_8, cbx_7); }

// Statistics over the rows in dw_3. Its button is hidden; cb_12_clicked calls it as a subroutine.
void w_qyhsfx::cb_9_clicked() {
  rt::BusyCursor busy;
  quick::fillAnalysisStatistics(dw_5->grid(), quick::cellColumns(tabpage_4.dw_3->grid()),
                                quick::groupDigits(groups()));
}

// Fills dw_3 with the band trend of the raw rows, using the period count, comparison and threshold
// picked on the first page of tab_1.
void w_qyhsfx::cb_11_clicked() {
  rt::BusyCursor busy;
  if (dw_1->rowCount() == 0) return;
  rt::DataWindow* dw_3 = tabpage_4.dw_3;
  // Emptied before the raw rows are checked, so a run without raw rows leaves no old bands behind.
  // Without any history the handler returns earlier and dw_3 stays as it was.
  dw_3->grid().reset();
  const rt::Grid& raw = tabpage_3.dw_2->grid();
  if (raw.rowCount() == 0) return;
  const QString threshold = tabpage_1.ddlb_4->text();
  const std::vector<quick::BandRow> bands =
      quick::bandTrend(raw, quick::numberOf(tabpage_1.ddlb_3->text()),
                       quick::comparisonOf(tabpage_1.ddlb_5->text().trimmed()),
                       threshold.isEmpty() ? rt::Cell() : rt::Cell(threshold));
  quick::writeBandRows(dw_3->grid(), bands, quick::groupDigits(groups()));
  showInFront(dw_3);
  tabpage_4.dw_4->setVisible(false);
  sle_1->setEnabled(true);
  cb_4->setEnabled(true);
  if (dw_3->rowCount() > 0) dw_3->scrollToRow(dw_3->rowCount());
  // cb_12 starts disabled and works on the rows written here, so it is released only once a band
  // run has finished.
  tabpage_1.cb_12->setEnabled(true);
  tab_2->selectTab(2);
}

// Marks the earnings in dw_3 from the period count, amount and number of bets, then refreshes the
// statistics so that they are taken after the marking.
void w_qyhsfx::cb_12_clicked() {
  const QString periods = tabpage_1.ddlb_3->text().trimmed();
  {
    // The block ends this busy cursor before cb_9_clicked sets up its own.
    rt::BusyCursor busy;
    rt::Grid& analysis = tabpage_4.dw_3->grid();
    const int n = quick::numberOf(periods);
    const std::int64_t amount = quick::numberOf64(tabpage_1.sle_2->text()),
                       bets = quick::numberOf64(tabpage_1.sle_3->text());
    // All three inputs must be above 0 and dw_3 must hold rows. Otherwise the marking is skipped
    // without a message, yet the statistics below are still filled.
    if (analysis.rowCount() > 0 && n > 0 && amount > 0 && bets > 0)
      quick::markEarnings(analysis, quick::breakEven(n, amount, bets));
  }
  cb_9_clicked();
}

namespace {
// One step of the band settings chain. It only ever enables, so clearing or changing an earlier
// list does not lock the later ones again.
void enableOnPick(const rt::DropDownListBox* list, QWidget* next) {
  if (!list->text().isEmpty()) next->setEnabled(true);
}
}  // namespace

void w_qyhsfx::ddlb_3_selectionchanged(int) { enableOnPick(tabpage_1.ddlb_3, tabpage_1.ddlb_5); }
void w_qyhsfx::ddlb_5_selectionchanged(int) { enableOnPick(tabpage_1.ddlb_5, tabpage_1.ddlb_4); }
void w_qyhsfx::ddlb_4_selectionchanged(int) { enableOnPick(tabpage_1.ddlb_4, tabpage_1.cb_11); }

// Written when the field loses focus, for the next opening only; cb_12_clicked reads the fields
// themselves.
void w_qyhsfx::sle_2_losefocus() { remember("t11", tabpage_1.sle_2->text()); }
void w_qyhsfx::sle_3_losefocus() { remember("t12", tabpage_1.sle_3->text()); }

// Statistics over the rows in dw_4, called by cb_4_clicked.
void w_qyhsfx::cb_6_clicked() {
  rt::BusyCursor busy;
  // Counts and gaps take one exact test of the text; a cell without a value
  // ends a gap.
  quick::fillRowStatistics(dw_5->grid(), quick::valueColumns(tabpage_4.dw_4->grid()),
                           quick::groupDigits(groups()));
}

// Collects into dw_4 the rows whose issue has the typed tail. The source grid keeps its rows, so
// another tail starts again from the full set instead of narrowing the last result.
void w_qyhsfx::cb_4_clicked() {
  const QString typed = sle_1->text();
  // Returns before anything is emptied, so pressing the button with an empty field keeps the
  // present result.
  if (typed.isEmpty()) return;
  rt::BusyCursor busy;
  rt::DataWindow* dw_4 = tabpage_4.dw_4;
  // Can be emptied this early because the source is dw_3 or dw_2, never dw_4 itself.
  dw_4->grid().reset();
  // A month or day selection is narrowed further; else the raw rows are.
  const bool monthOrDay = cbx_7->checked() || cbx_8->checked();
  const rt::Grid& source = monthOrDay ? tabpage_4.dw_3->grid() : tabpage_3.dw_2->grid();
  quick::appendRows(dw_4->grid(),
                    quick::tailRows(source, typed, quick::groupDigits(groups()), true));
  // Only a search over the raw rows refreshes dw_5. After a month or day selection the statistics
  // shown there stay as they were.
  if (!monthOrDay) cb_6_clicked();
  dw_4->scrollToRow(dw_4->rowCount());
  showInFront(dw_4);
  // Hidden so that the result is what shows, but still filled, as the next press may read from it.
  tabpage_4.dw_3->setVisible(false);
}

// Narrows dw_3 in place to the rows with the typed tail. Unlike cb_4_clicked it replaces its own
// source, so repeated presses narrow further and only a new band or month/day run brings the other
// rows back.
void w_qyhsfx::cb_10_clicked() {
  rt::DataWindow* dw_3 = tabpage_4.dw_3;
  const QString typed = tabpage_2.sle_4->text();
  if (!typed.isEmpty() && dw_3->rowCount() > 0) {
    // The kept rows are collected before the reset, because they come from the very grid that is
    // about to be emptied.
    rt::BusyCursor busy;
    const quick::GridRows kept =
        quick::tailRows(dw_3->grid(), typed, quick::groupDigits(groups()), false);
    dw_3->grid().reset();
    quick::appendRows(dw_3->grid(), kept);
  }
  // Reached with an empty tail or an empty grid too; dw_3 is then just brought forward with its
  // rows unchanged.
  dw_3->scrollToRow(dw_3->rowCount());
  // dw_4 keeps its visibility; the narrowed rows lie in front of it.
  showInFront(dw_3);
}

// Fills dw_3 by month or day from the raw rows. It replaces whatever a band run has left there, as
// both share the grid.
void w_qyhsfx::cb_3_clicked() {
  rt::BusyCursor busy;
  if (dw_1->rowCount() == 0) return;
  // The day key wins when both boxes are ticked; with neither there is no key.
  const int keyLength = cbx_8->checked() ? 8 : cbx_7->checked() ? 6 : 0;
  if (keyLength == 0) return;
  rt::DataWindow* dw_3 = tabpage_4.dw_3;
  dw_3->grid().reset();
  const rt::Grid& raw = tabpage_3.dw_2->grid();
  // Without raw rows dw_3 stays empty, and the page is still switched below.
  if (raw.rowCount() > 0) {
    quick::writeBandRows(dw_3->grid(), quick::monthDay(raw, keyLength),
                         quick::groupDigits(groups()));
    showInFront(dw_3);
    tabpage_4.dw_4->setVisible(false);
    sle_1->setEnabled(true);
    cb_4->setEnabled(true);
    dw_3->scrollToRow(dw_3->rowCount());
  }
  tab_2->selectTab(2);
}

namespace {
const QString kForecastTitle = QStringLiteral("【移传算法分析】");
const QString kForecastText = QStringLiteral("软件通过最新移传算法预测下期趋势！");
// Wraps joinedKey in the form drillDown expects: a plain function pointer that takes nothing but a
// row.
rt::Cell firstThreeGroups(const std::vector<rt::Cell>& row) { return quick::joinedKey(row, 16, 3); }
}  // namespace

// Shows what came after earlier rows like the clicked one: matches by letter-group key go to dw_4,
// matches by issue tail to dw_6. If rows 5 and 12 match, rows 6 and 13 are shown.
void w_qyhsfx::dw_2_doubleclicked(int row) {
  const rt::Grid& raw = tabpage_3.dw_2->grid();
  // Rows are 1-based. This meets the precondition of rawFollowers, which expects a row within the
  // grid.
  if (row < 1 || row > raw.rowCount()) return;
  rt::BusyCursor busy;
  // The followers are taken before the notice, as the rows stand at the click.
  const quick::RawFollowers found = quick::rawFollowers(raw, row);
  rt::messageBox(kForecastTitle, kForecastText);
  rt::DataWindow *dw_4 = tabpage_4.dw_4, *dw_6 = tabpage_5.dw_6;
  // Both targets are replaced, not extended, so nothing from an earlier drill-down is mixed in.
  // The raw grid itself is not changed.
  quick::replaceRows(dw_4->grid(), found.byKey);
  quick::replaceRows(dw_6->grid(), found.byTail);
  // An earlier drill-down's dw_7 lies over dw_6: the new rows come to the front.
  showInFront(dw_4);
  showInFront(dw_6);
  dw_4->scrollToRow(dw_4->rowCount());
  dw_6->scrollToRow(dw_6->rowCount());
  tab_2->selectTab(2);
}

// The common drill-down: takes the key of the clicked row, finds the rows of source with the same
// key and puts the rows after them into target. With keys X, Y, X, Z a click on row 1 yields rows
// 2 and 4. The caller chooses what counts as equal by passing the key function.
void w_qyhsfx::drillDown(rt::DataWindow* source, rt::DataWindow* target, int row,
                         rt::Cell (*key)(const std::vector<rt::Cell>&), const QString& title,
                         const QString& text) {
  if (row < 1) return;
  // A row beyond the grid, or an empty source, leaves target's rows alone; target is still brought
  // to the front below.
  if (source->rowCount() > 0 && row <= source->rowCount()) {
    // The snapshot is required because source and target can be the same grid, as in dw_4_clicked,
    // and replaceRows would otherwise overwrite rows still being read. It also keeps the match
    // independent of changes while the message is open.
    const quick::GridRows rows = quick::snapshotRows(source->grid());
    // The grid counts rows from 1, the snapshot from 0.
    const rt::Cell clicked = key(rows[size_t(row - 1)]);
    // A key without a value adds nothing to the message, which then shows just the caller's text.
    rt::messageBox(title, text + clicked.value_or(QString()));
    // The test receives a 0-based snapshot index and works out each row's key afresh with the same
    // function as the clicked one.
    quick::replaceRows(target->grid(), quick::followers(rows, [&](size_t i) {
                         return quick::sameKey(clicked, key(rows[i]));
                       }));
  }
  showInFront(target);
  target->scrollToRow(target->rowCount());
}

void w_qyhsfx::dw_4_clicked(int row) {
  // dw_4 is both source and target, so each click replaces the list with followers found within
  // it, and the next click searches only that result.
  drillDown(tabpage_4.dw_4, tabpage_4.dw_4, row, &quick::groupKey, kForecastTitle, kForecastText);
}

// Rows from dw_3 go to dw_4, which then lies over dw_3 on the same page; dw_3 keeps its rows. The
// empty text means the message shows only the matched key.
void w_qyhsfx::dw_3_doubleclicked(int row) {
  drillDown(tabpage_4.dw_3, tabpage_4.dw_4, row, &firstThreeGroups,
            QStringLiteral("【当前技术型态】正在用“移传算法预测可能走势！"), QString());
}

// Writes to dw_7 and leaves dw_6 filled. dw_7 then covers dw_6 until a double-click in dw_2 brings
// dw_6 forward again.
void w_qyhsfx::dw_6_doubleclicked(int row) {
  drillDown(tabpage_5.dw_6, tabpage_5.dw_7, row, &quick::categoryKey, kForecastTitle,
            kForecastText);
}

// An edited cell takes the same path as a double-click. The key is read from the grid's present
// rows, not from the value passed with the signal.
void w_qyhsfx::dw_6_itemchanged(int row) { dw_6_doubleclicked(row); }
