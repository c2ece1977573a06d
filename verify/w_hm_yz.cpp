/*
 * Checks a handed-over list of number items against stored draws and shows the result on three tab
 * pages. Each hand-over is copied from st_yz into rec_, and the pages work from that copy. Both
 * draw checks load their draws through the hidden grid dw_1, replacing its select, and write the
 * marks into dw_2 or dw_4; the custom page is computed from the rows already in dw_2. The five
 * condition texts are edited in sle_1 to sle_5, stored in yu2.ini and repeated as labels on the
 * other two pages.
 */
#include "verify/w_hm_yz.h"

#include "filter/grid_objects.h"
#include "runtime/ini.h"
#include "verify/numbers.h"

namespace {

using rt::ControlSpec;
using rt::Kind;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const rt::FontSpec pt10{.pointSize = 10, .family = "Tahoma"};
const rt::FontSpec pt10b{.pointSize = 10, .bold = true, .family = "Tahoma"};
const rt::FontSpec pt12{.pointSize = 12, .family = "Tahoma"};
const rt::FontSpec pt9{.pointSize = 9, .family = "Tahoma"};

ControlSpec condition(const char* name, int x) {
  return {.name = name,
          .kind = Kind::SingleLineEdit,
          .text = "none",
          .x = x,
          .y = 12,
          .w = 251,
          .h = 100,
          .font = pt10,
          .textColor = kBlue,
          .upperCase = true};
}
// At y 48 these edits lie inside the area of their page's grid, which starts at y 36, so moving
// the grid means moving them too. Those of page 3 start hidden until tab_1_selectionchanged shows
// them.
ControlSpec label(const char* name, const char* page, const char* text, int x, int w, int h,
                  bool visible, bool upper) {
  return {.name = name,
          .kind = Kind::SingleLineEdit,
          .text = text,
          .x = x,
          .y = 48,
          .w = w,
          .h = h,
          .parent = page,
          .font = pt9,
          .textColor = kRed,
          .visible = visible,
          .upperCase = upper};
}

// clang-format off
const ControlSpec kLayout[] = {
    {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 3781, .y = 452, .w = 1175, .h = 2144,
     .font = pt10b, .textColor = kBlue, .vScroll = true},
    {.name = "cb_4", .kind = Kind::CommandButton, .text = "确认出号", .x = 3776, .y = 272,
     .w = 1184, .h = 152, .font = pt10b},
    {.name = "st_4", .kind = Kind::StaticText, .text = "设定认为可能会开的出条件A-J", .x = 3776,
     .y = 48, .w = 919, .h = 72, .font = pt10},
    {.name = "sle_16", .kind = Kind::SingleLineEdit, .x = 3776, .y = 124, .w = 1179, .h = 132,
     .font = pt10b, .textColor = kBlue, .upperCase = true},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "历史同期分析", .x = 1280, .y = 148,
     .w = 503, .h = 104, .font = pt12},
    {.name = "cb_2", .kind = Kind::CommandButton, .text = "出号", .x = 3282, .y = 0, .w = 457,
     .h = 132, .font = pt12, .visible = false},
    {.name = "st_3", .kind = Kind::StaticText, .text = "none", .x = 937, .y = 28, .w = 379,
     .h = 64, .font = pt10b, .textColor = kBlue},
    condition("sle_5", 2331),
    condition("sle_4", 2080),
    condition("sle_3", 1829),
    condition("sle_2", 1577),
    condition("sle_1", 1326),
    {.name = "cb_1", .kind = Kind::CommandButton, .text = "自定义分析", .x = 2606, .y = 4,
     .w = 576, .h = 120, .font = pt10b},
    {.name = "st_2", .kind = Kind::StaticText, .text = "none", .x = 334, .y = 24, .w = 590,
     .h = 72, .font = pt10b, .textColor = kBlue},
    {.name = "st_1", .kind = Kind::StaticText, .text = "当前期号：", .x = 18, .y = 28, .w = 343,
     .h = 68, .font = pt10},
    {.name = "tab_1", .kind = Kind::Tab, .x = 0, .y = 140, .w = 3758, .h = 2476, .font = pt12},
    {.name = "dw_1", .kind = Kind::Grid, .x = 18, .y = 1104, .w = 1051, .h = 756,
     .visible = false, .gridObject = &filter::dw_datasj7()},

    {.name = "tabpage_1", .kind = Kind::TabPage, .text = "原始分析", .parent = "tab_1"},
    {.name = "dw_2", .kind = Kind::Grid, .x = 37, .y = 36, .w = 3653, .h = 2260,
     .parent = "tabpage_1", .vScroll = true, .gridObject = &filter::dw_tj2()},
    {.name = "tabpage_2", .kind = Kind::TabPage, .text = "自定义分析", .parent = "tab_1"},
    label("sle_10", "tabpage_2", "", 2766, 197, 96, true, false),
    label("sle_9", "tabpage_2", "", 2578, 192, 96, true, false),
    label("sle_8", "tabpage_2", "", 2391, 192, 96, true, false),
    label("sle_7", "tabpage_2", "", 2199, 197, 96, true, false),
    label("sle_6", "tabpage_2", "", 2011, 192, 96, true, false),
    {.name = "dw_3", .kind = Kind::Grid, .x = 37, .y = 36, .w = 3653, .h = 2260,
     .parent = "tabpage_2", .vScroll = true, .gridObject = &filter::dw_tj2()},
    {.name = "tabpage_3", .kind = Kind::TabPage, .text = "历史同期", .parent = "tab_1"},
    label("sle_15", "tabpage_3", "none", 2761, 201, 92, false, true),
    label("sle_14", "tabpage_3", "none", 2578, 187, 92, false, true),
    label("sle_13", "tabpage_3", "none", 2386, 197, 92, false, true),
    label("sle_12", "tabpage_3", "none", 2199, 192, 92, false, true),
    label("sle_11", "tabpage_3", "none", 2007, 197, 92, false, true),
    {.name = "dw_4", .kind = Kind::Grid, .x = 37, .y = 36, .w = 3653, .h = 2260,
     .parent = "tabpage_3", .gridObject = &filter::dw_tj2()},
};
// clang-format on

const char* const kKeys[5] = {"yz1", "yz2", "yz3", "yz4", "yz5"};

}  // namespace

w_hm_yz::w_hm_yz(QWidget* parent) : rt::Window(parent) {
  setWindowTitle(QStringLiteral("号码验证...."));
  setLayoutSize(5001, 2708);
  setWindowStyle({.minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  rt::applyLayout(this, kLayout, controls_);
  mle_1 = controls_.get<rt::MultiLineEdit>("mle_1");
  cb_4 = controls_.get<rt::CommandButton>("cb_4");
  st_4 = controls_.get<rt::StaticText>("st_4");
  sle_16 = controls_.get<rt::SingleLineEdit>("sle_16");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  cb_2 = controls_.get<rt::CommandButton>("cb_2");
  st_3 = controls_.get<rt::StaticText>("st_3");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  st_2 = controls_.get<rt::StaticText>("st_2");
  st_1 = controls_.get<rt::StaticText>("st_1");
  tab_1 = controls_.get<rt::Tab>("tab_1");
  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  tabpage_1 = controls_.get<rt::TabPage>("tabpage_1");
  dw_2 = controls_.get<rt::DataWindow>("dw_2");
  tabpage_2 = controls_.get<rt::TabPage>("tabpage_2");
  dw_3 = controls_.get<rt::DataWindow>("dw_3");
  tabpage_3 = controls_.get<rt::TabPage>("tabpage_3");
  dw_4 = controls_.get<rt::DataWindow>("dw_4");
  // The edits are numbered in blocks of five: k = 2 takes sle_3, sle_8 and sle_13. One index thus
  // ties a condition to its label on both pages.
  for (int k = 0; k < 5; ++k) {
    conditions[size_t(k)] = controls_.get<rt::SingleLineEdit>(QStringLiteral("sle_%1").arg(k + 1));
    customLabels[size_t(k)] =
        controls_.get<rt::SingleLineEdit>(QStringLiteral("sle_%1").arg(k + 6));
    periodLabels[size_t(k)] =
        controls_.get<rt::SingleLineEdit>(QStringLiteral("sle_%1").arg(k + 11));
    connect(conditions[size_t(k)], &rt::SingleLineEdit::modified, this,
            [this, k] { condition_modified(k + 1); });
  }
  connect(cb_1, &QPushButton::clicked, this, &w_hm_yz::cb_1_clicked);
  connect(cb_2, &QPushButton::clicked, this, &w_hm_yz::cb_2_clicked);
  connect(cb_3, &QPushButton::clicked, this, &w_hm_yz::cb_3_clicked);
  connect(cb_4, &QPushButton::clicked, this, &w_hm_yz::cb_4_clicked);
  connect(tab_1, &rt::Tab::selectionChanged, this, &w_hm_yz::tab_1_selectionchanged);
}

// The caller must fill st_yz first, since both branches lead to initialise, which copies it:
// directly for an open window, through open() for a new one.
w_hm_yz* w_hm_yz::handOff() {
  if (w_hm_yz* open = rt::windowVar<w_hm_yz>()) {
    open->initialise();
    open->bringToFront();
    return open;
  }
  return rt::openWindow<w_hm_yz>();
}

// The transaction must be set before initialise, which already retrieves through dw_1. The select
// text is saved before it too, because cb_2_clicked replaces it.
void w_hm_yz::open() {
  dw_1->setTransaction(&sqlca);
  ls_oldsql = dw_1->sqlSelect();
  initialise();
}

// The open steps on a fresh copy of the hand-over. A second hand-over to the
// open window starts it over like a new opening, so that no page still shows
// the items of the earlier one.
void w_hm_yz::initialise() {
  rec_ = st_yz;
  // Puts a window already in use back to the state kLayout gives a new one. dw_3 and dw_4 have to
  // be emptied here because nothing below refills them; dw_2 is refilled by cb_2_clicked.
  if (isOpened()) {
    tab_1->selectTab(1);
    for (rt::SingleLineEdit* e : periodLabels) {
      e->setVisible(false);
      e->setText(QStringLiteral("none"));
    }
    dw_2->grid().reset();
    dw_3->grid().reset();
    dw_4->grid().reset();
    mle_1->setText(QString());
    sle_16->setText(QString());
  }
  for (int k = 0; k < 5; ++k) {
    conditions[size_t(k)]->setText(rt::profileString("yu2.ini", "yuche", kKeys[k], QString()));
    // Copied from the edit, not from the stored value, so the label agrees with the condition
    // whatever the edit makes of the text.
    customLabels[size_t(k)]->setText(conditions[size_t(k)]->text());
  }
  st_2->setText(rec_.ls_issue.trimmed());
  st_3->setText(rec_.ls_xz.trimmed());
  cb_2_clicked();
}

// Calls the page-change handler itself with the page being left. When the page is already showing,
// the handler is skipped as well.
void w_hm_yz::selectPage(int index) {
  const int old = tab_1->selectedTab();
  if (old == index) return;
  tab_1->selectTab(index);
  tab_1_selectionchanged(old, index);
}

// Refills page 1 with the check over at most 50 draws. The layout hides the button, so the calls
// come from initialise and from page changes. After a failed read dw_2 stays empty, and
// cb_1_clicked then returns at once.
void w_hm_yz::cb_2_clicked() {
  // No items still lists the draws, unmarked: the page never keeps the rows
  // of an earlier hand-over.
  const QStringList items = rec_.ls_hm;
  dw_2->grid().reset();
  dw_1->setSqlSelect(draws::newest(50).sql);
  // A failed read is shown by the grid itself; its old rows must not be checked.
  if (dw_1->retrieve() == -1) return;
  // The draw grid keeps its rows oldest first; the check lists the newest first.
  verify::fillCheck(dw_2->grid(), draws::readDraws(dw_1->grid(), draws::Order::Reversed), items,
                    rec_.ls_xz.trimmed());
  dw_2->scrollToRow(dw_2->rowCount());
}

// Checks the items against the draws whose issue ends like the shown one: "12345678901" gives the
// pattern "%78901". Without a pattern, or after a failed read, dw_4 stays empty and page 3 is
// still selected.
void w_hm_yz::cb_3_clicked() {
  const QStringList items = rec_.ls_hm;
  dw_4->grid().reset();
  // The tail is bound, never pasted into the statement; a tail that is not
  // digits names no period and matches no draw.
  if (const auto pattern = verify::samePeriodPattern(st_2->text())) {
    const draws::Query q = draws::matching(*pattern);
    dw_1->setSqlSelect(q.sql);
    // A failed read is shown by the grid itself; its old rows must not be checked.
    if (dw_1->retrieve(q.args) != -1)
      verify::fillCheck(dw_4->grid(), draws::readDraws(dw_1->grid()), items, rec_.ls_xz.trimmed());
  }
  dw_4->scrollToRow(dw_4->rowCount());
  // Must follow the fill of dw_4: coming from page 1 or 2, the handler runs cb_2_clicked, which
  // loads other draws into dw_1.
  selectPage(3);
}

// The result follows item positions, not typing order, so "CA" and "AC" give the same text. The
// empty test comes before trimming: an empty edit keeps the old result, while blanks alone clear
// it.
void w_hm_yz::cb_4_clicked() {
  const QString typed = sle_16->text();
  if (typed.isEmpty()) return;
  mle_1->setText(verify::confirmNumbers(rec_.ls_hm, typed.trimmed()));
}

// Needs the rows of page 1 as its source. In a row with hits at A and C but not E, the condition
// "ACE" counts 2. The index in texts decides the column, ls_b8 for 0 up to ls_c3 for 4.
void w_hm_yz::cb_1_clicked() {
  if (dw_2->rowCount() == 0) return;
  std::array<QString, 5> texts;
  for (int k = 0; k < 5; ++k) texts[size_t(k)] = conditions[size_t(k)]->text();
  verify::fillCustom(dw_3->grid(), dw_2->grid(), texts);
  dw_3->scrollToRow(dw_3->rowCount());
  // Comes after the counting because, from page 1, the handler empties and refills dw_2.
  selectPage(2);
}

// k starts at 1 and the arrays at 0: k = 3 saves conditions[2] under "yz3" and relabels sle_8. The
// counts in dw_3 are left alone here; cb_1_clicked computes them.
void w_hm_yz::condition_modified(int k) {
  const QString text = conditions[size_t(k - 1)]->text();
  // A condition that cannot be saved still labels the page for this session.
  (void)rt::setProfileString("yu2.ini", "yuche", kKeys[k - 1], text);
  customLabels[size_t(k - 1)]->setText(text);
}

// Decides by the page being left, not the one entered: going from 2 to 3 shows the period labels
// with the current conditions, going from 1 to 3 hides them, and leaving page 3 changes nothing.
void w_hm_yz::tab_1_selectionchanged(int oldIndex, int) {
  if (oldIndex == 2) {
    cb_2_clicked();
    for (int k = 0; k < 5; ++k) {
      periodLabels[size_t(k)]->setVisible(true);
      periodLabels[size_t(k)]->setText(conditions[size_t(k)]->text());
    }
  }
  if (oldIndex == 1) {
    cb_2_clicked();
    for (rt::SingleLineEdit* e : periodLabels) e->setVisible(false);
  }
}
