// The Tab key's order of a layout table: numbered stops per window and per
// tab page, 0 as no stop, equal numbers, and the reading order of controls
// without a number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <map>

#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/grid_object.h"
#include "runtime/layout.h"
#include "support/tab_walk.h"

using namespace rt;

namespace {

struct Host {
  QWidget w;
  ControlMap map;
  explicit Host(std::span<const ControlSpec> table) {
    w.resize(1500, 1000);
    applyLayout(&w, table, map);
  }
};

std::string walk(QWidget* start, int presses, bool backwards = false) {
  return testenv::tabWalk(start, presses, backwards).join(' ').toStdString();
}

}  // namespace

TEST(TabOrder, NumbersOrderTheStopsOfTheWindowAndOfEachPage) {
  // clang-format off
  const ControlSpec table[] = {
      {.name = "cb_4", .kind = Kind::CommandButton, .text = "四", .x = 10, .y = 10, .w = 300, .h = 100, .tabOrder = 40},
      // Equal numbers: table order, not position.
      {.name = "sle_2", .kind = Kind::SingleLineEdit, .x = 400, .y = 400, .w = 300, .h = 100, .tabOrder = 20},
      {.name = "sle_1", .kind = Kind::SingleLineEdit, .x = 400, .y = 10, .w = 300, .h = 100, .tabOrder = 20},
      {.name = "cbx_1", .kind = Kind::CheckBox, .text = "不停", .x = 10, .y = 200, .w = 300, .h = 100, .tabOrder = 0},
      {.name = "cb_off", .kind = Kind::CommandButton, .text = "不停", .x = 10, .y = 300, .w = 300, .h = 100, .tabOrder = 0},
      // A box's controls count with the box's container.
      {.name = "gb_1", .kind = Kind::GroupBox, .x = 1000, .y = 10, .w = 800, .h = 400},
      {.name = "rb_1", .kind = Kind::RadioButton, .text = "r", .x = 1050, .y = 100, .w = 300, .h = 100, .parent = "gb_1", .tabOrder = 10},
      {.name = "tab_1", .kind = Kind::Tab, .x = 10, .y = 600, .w = 2000, .h = 1000, .tabOrder = 30},
      {.name = "tabpage_1", .kind = Kind::TabPage, .text = "一", .parent = "tab_1"},
      // Counted on their page: after the strip, before cb_4 of the window.
      {.name = "cb_p2", .kind = Kind::CommandButton, .text = "p2", .x = 10, .y = 10, .w = 300, .h = 100, .parent = "tabpage_1", .tabOrder = 20},
      {.name = "cb_p1", .kind = Kind::CommandButton, .text = "p1", .x = 400, .y = 10, .w = 300, .h = 100, .parent = "tabpage_1", .tabOrder = 10},
      {.name = "cbx_p", .kind = Kind::CheckBox, .text = "p0", .x = 10, .y = 200, .w = 300, .h = 100, .parent = "tabpage_1", .tabOrder = 0},
      {.name = "tabpage_2", .kind = Kind::TabPage, .text = "二", .parent = "tab_1"},
      {.name = "cb_q", .kind = Kind::CommandButton, .text = "q", .x = 10, .y = 10, .w = 300, .h = 100, .parent = "tabpage_2", .tabOrder = 10},
      {.name = "ddlb_1", .kind = Kind::DropDownListBox, .x = 2200, .y = 10, .w = 300, .h = 500, .items = {"1", "2"}, .allowEdit = true, .tabOrder = 50},
      {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 2200, .y = 400, .w = 400, .h = 200, .tabOrder = 70},
  };
  // clang-format on
  Host h(table);
  const QStringList forward = {"rb_1",  "sle_2", "sle_1",  "tab_1", "cb_p1",
                               "cb_p2", "cb_4",  "ddlb_1", "mle_1", "rb_1"};
  EXPECT_EQ(walk(h.map.widget("rb_1"), 9), forward.join(' ').toStdString());
  QStringList backward = forward;
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(walk(h.map.widget("rb_1"), 9, true), backward.join(' ').toStdString());

  // The other page's controls come in when it is the one shown.
  h.map.get<Tab>("tab_1")->selectTab(2);
  EXPECT_EQ(walk(h.map.get<Tab>("tab_1")->tabBar(), 2), "tab_1 cb_q cb_4");

  // 0 is no Tab stop, but a click still focuses.
  for (const char* name : {"cbx_1", "cb_off", "cbx_p"})
    EXPECT_EQ(h.map.widget(name)->focusPolicy(), Qt::ClickFocus) << name;
  QTest::mouseClick(h.map.widget("cbx_1"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), h.map.widget("cbx_1"));
  QTest::keyClick(h.map.widget("cbx_1"), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), h.map.widget("cbx_1"));
}

// A tab control with 0 keeps its strip out of the order; Tab still reaches
// its page, after the numbered controls of the window.
TEST(TabOrder, ATabControlWithoutAStopStillLeadsToItsPage) {
  // clang-format off
  const ControlSpec table[] = {
      {.name = "tab_1", .kind = Kind::Tab, .x = 10, .y = 10, .w = 1500, .h = 800, .tabOrder = 0},
      {.name = "tabpage_1", .kind = Kind::TabPage, .text = "一", .parent = "tab_1"},
      {.name = "sle_p", .kind = Kind::SingleLineEdit, .x = 10, .y = 10, .w = 300, .h = 100, .parent = "tabpage_1", .tabOrder = 10},
      {.name = "cb_2", .kind = Kind::CommandButton, .text = "二", .x = 1600, .y = 900, .w = 300, .h = 100, .tabOrder = 20},
      {.name = "cb_1", .kind = Kind::CommandButton, .text = "一", .x = 1600, .y = 10, .w = 300, .h = 100, .tabOrder = 10},
  };
  // clang-format on
  Host h(table);
  EXPECT_EQ(walk(h.map.widget("cb_1"), 3), "cb_1 cb_2 sle_p cb_1");
  EXPECT_FALSE(h.map.get<Tab>("tab_1")->tabBar()->focusPolicy() & Qt::TabFocus);
}

// Without numbers the Tab key reads the window: rows top to bottom, each
// left to right, whatever the table's order. A numbered control keeps its
// place by number; one without a number follows the control before it in
// that reading.
TEST(TabOrder, ControlsWithoutANumberFollowTheReadingOrder) {
  struct Case {
    std::map<QString, int> numbers;
    QStringList walk;
  } cases[] = {
      {{}, {"cb_tl", "cb_tr", "dw_tall", "sle_mid", "dw_a", "dw_b", "cb_bottom", "cb_tl"}},
      // Numbers that agree with the reading change nothing.
      {{{"cb_tr", 10}, {"cb_bottom", 20}},
       {"cb_tl", "cb_tr", "dw_tall", "sle_mid", "dw_a", "dw_b", "cb_bottom", "cb_tl"}},
      {{{"cb_bottom", 10}, {"cb_tr", 20}},
       {"cb_tl", "cb_bottom", "cb_tr", "dw_tall", "sle_mid", "dw_a", "dw_b", "cb_tl"}},
  };
  for (const Case& c : cases) {
    // Created bottom first; the tall grid's top lies a little above the row
    // of buttons beside it; dw_a begins higher than dw_b, though they overlap.
    // clang-format off
    ControlSpec table[] = {
        {.name = "cb_bottom", .kind = Kind::CommandButton, .text = "b", .x = 500, .y = 900, .w = 300, .h = 100},
        {.name = "dw_tall", .kind = Kind::Grid, .x = 1500, .y = 0, .w = 600, .h = 800},
        {.name = "sle_mid", .kind = Kind::SingleLineEdit, .x = 10, .y = 400, .w = 300, .h = 100},
        {.name = "cb_tr", .kind = Kind::CommandButton, .text = "r", .x = 900, .y = 10, .w = 300, .h = 100},
        {.name = "st_1", .kind = Kind::StaticText, .text = "标签", .x = 0, .y = 0, .w = 300, .h = 100},
        {.name = "cb_tl", .kind = Kind::CommandButton, .text = "l", .x = 10, .y = 14, .w = 300, .h = 100},
        {.name = "cb_hidden", .kind = Kind::CommandButton, .text = "h", .x = 10, .y = 200, .w = 300, .h = 100, .visible = false},
        {.name = "dw_b", .kind = Kind::Grid, .x = 10, .y = 650, .w = 400, .h = 900},
        {.name = "dw_a", .kind = Kind::Grid, .x = 2000, .y = 500, .w = 400, .h = 900},
    };
    // clang-format on
    for (ControlSpec& s : table)
      if (auto it = c.numbers.find(s.name); it != c.numbers.end()) s.tabOrder = it->second;
    Host h(table);
    EXPECT_EQ(walk(h.map.widget("cb_tl"), 7), c.walk.join(' ').toStdString());
  }
}

// A grid whose columns take no typing is one stop: Tab leaves it however
// many cells it has. A grid that takes typing walks its cells first.
TEST(TabOrder, TabLeavesAGridWithoutTyping) {
  GridObject obj;
  obj.name = "obj";
  for (const char* n : {"a", "b", "c"}) obj.columns << Column{.name = n, .header = n, .width = 200};
  // clang-format off
  const ControlSpec table[] = {
      {.name = "dw_1", .kind = Kind::Grid, .x = 10, .y = 10, .w = 1400, .h = 600, .gridObject = &obj},
      {.name = "cb_1", .kind = Kind::CommandButton, .text = "一", .x = 10, .y = 700, .w = 300, .h = 100},
  };
  // clang-format on
  Host h(table);
  auto* dw = h.map.get<DataWindow>("dw_1");
  for (int i = 0; i < 3; ++i) dw->grid().insertRow(0);
  dw->grid().setCurrentRow(1);
  EXPECT_EQ(walk(dw, 2), "dw_1 cb_1 dw_1");

  dw->setTyping(true);
  const QStringList typed = testenv::tabWalk(dw, 2);
  EXPECT_EQ(typed.value(1), "dw_1") << "a cell that takes typing is a stop of its own";
}
