/*
 * Describes the group-two filter window as data and starts its run. kLayout lists the controls;
 * windowSpec joins that table with the texts, the prize key and the pair functions of group_two in
 * one FilterSpec, which the constructor hands to the FilterWindow base. The class then connects
 * the run button, whose handler calls filterRun with this window's result layout. Control names
 * tie the parts together, so renaming a row of kLayout means changing the strings that refer to
 * it, such as runButton and the parent names.
 */
#include "filter/group_two/w_zx_2fs.h"

#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/layout_kit.h"
#include "filter/group_two/group_two.h"

namespace {

using namespace filter::kit;

// Creation order is the window's registration order: earlier rows lie in front.
// clang-format off
const ControlSpec kLayout[] = {
    {.name = "st_18", .kind = Kind::StaticText, .text = "单击即可把号码复制", .x = 3547, .y = 1572, .w = 969, .h = 88, .font = pt(9), .textColor = kGreen, .align = Qt::AlignCenter},
    {.name = "st_14", .kind = Kind::StaticText, .x = 4631, .y = 1584, .w = 1102, .h = 88, .font = pt(11, true), .textColor = kGreen, .backColor = kWhite},
    {.name = "em_1", .kind = Kind::EditMask, .x = 2779, .y = 48, .w = 210, .h = 72, .font = pt(10)},
    {.name = "st_4", .kind = Kind::StaticText, .text = "奖金", .x = 2624, .y = 52, .w = 165, .h = 64, .font = pt(10)},
    {.name = "cb_21", .kind = Kind::CommandButton, .text = "条件验证统计", .x = 4014, .y = 4, .w = 443, .h = 100, .font = pt(11), .visible = false},
    {.name = "dw_15", .kind = Kind::Grid, .x = 4622, .y = 1576, .w = 1111, .h = 1272, .vScroll = true, .gridObject = &filter::dw_yz222()},
    {.name = "cb_20", .kind = Kind::CommandButton, .text = "-", .x = 846, .y = 44, .w = 96, .h = 84, .font = pt(10, true), .handCursor = true, .flat = true},
    {.name = "cb_17", .kind = Kind::CommandButton, .text = "+", .x = 937, .y = 44, .w = 96, .h = 84, .font = pt(10, true), .handCursor = true, .flat = true},
    {.name = "ddlb_1", .kind = Kind::DropDownListBox, .x = 1618, .y = 44, .w = 265, .h = 732, .font = pt(9), .textColor = kBlue, .items = kModes, .vScroll = true},
    {.name = "cb_24", .kind = Kind::CommandButton, .x = 2496, .y = 1612, .w = 201, .h = 108, .font = pt(12), .visible = false},
    {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 3543, .y = 1668, .w = 978, .h = 1180, .font = pt(9), .textColor = kGreen, .vScroll = true, .tabOrder = 70},
    {.name = "dw_13", .kind = Kind::Grid, .text = "再次统计...[双击放大]", .x = 0, .y = 2564, .w = 3017, .h = 284, .vScroll = true, .gridObject = &filter::dw_tj2(), .titleBar = true, .minimizeBox = true, .maximizeBox = true},
    {.name = "dw_12", .kind = Kind::Grid, .text = "再次统计...[双击放大]", .x = 0, .y = 2312, .w = 3017, .h = 284, .vScroll = true, .gridObject = &filter::dw_tj(), .titleBar = true, .minimizeBox = true, .maximizeBox = true},
    {.name = "st_12", .kind = Kind::StaticText, .text = "数据排列方式....", .x = 1221, .y = 192, .w = 1088, .h = 76, .font = pt(12), .textColor = kGreen},
    {.name = "dw_11", .kind = Kind::Grid, .text = "条件验证....", .x = 4617, .y = 0, .w = 1115, .h = 1564, .vScroll = true, .gridObject = &filter::dw_yz111(), .titleBar = true, .maximizeBox = true},
    {.name = "cb_14", .kind = Kind::CommandButton, .text = "出号", .x = 4119, .y = 888, .w = 306, .h = 96, .font = pt(11), .visible = false},
    {.name = "dw_10", .kind = Kind::Grid, .text = "号码栏", .x = 3035, .y = 1564, .w = 1577, .h = 1280, .vScroll = true, .gridObject = &filter::dw_hm()},
    // Filter and verification tab
    {.name = "tab_3", .kind = Kind::Tab, .x = 3035, .y = 884, .w = 1577, .h = 684, .font = pt(11), .tabOrder = 30},
    {.name = "tabpage_7", .kind = Kind::TabPage, .text = "确认旗鱼开始", .x = 18, .y = 120, .w = 1541, .h = 548, .parent = "tab_3"},
    {.name = "cb_25", .kind = Kind::CommandButton, .text = "旗鱼并出号", .x = 923, .y = 80, .w = 521, .h = 376, .parent = "tabpage_7", .font = pt(12), .tabOrder = 40},
    {.name = "cb_15", .kind = Kind::CommandButton, .text = "清除缩水号码", .x = 50, .y = 224, .w = 439, .h = 96, .parent = "tabpage_7", .font = pt(11), .flat = true, .tabOrder = 40},
    {.name = "cb_10", .kind = Kind::CommandButton, .text = "导入已有大底", .x = 50, .y = 84, .w = 439, .h = 96, .parent = "tabpage_7", .font = pt(10), .flat = true, .tabOrder = 40},
    {.name = "cb_9", .kind = Kind::CommandButton, .text = "旗鱼并出号", .x = 923, .y = 84, .w = 521, .h = 376, .parent = "tabpage_7", .font = pt(11), .visible = false, .tabOrder = 40},
    {.name = "gb_4", .kind = Kind::GroupBox, .x = 23, .y = -12, .w = 1499, .h = 536, .parent = "tabpage_7", .font = pt(11)},
    {.name = "tabpage_8", .kind = Kind::TabPage, .text = "旗鱼条件验证", .x = 18, .y = 120, .w = 1541, .h = 548, .parent = "tab_3"},
    {.name = "st_17", .kind = Kind::StaticText, .text = "最大证验期", .x = 809, .y = 204, .w = 288, .h = 64, .parent = "tabpage_8", .font = pt(9), .textColor = kGreen},
    {.name = "st_16", .kind = Kind::StaticText, .x = 809, .y = 268, .w = 315, .h = 76, .parent = "tabpage_8", .font = pt(10), .textColor = kGreen},
    {.name = "cb_16", .kind = Kind::CommandButton, .text = "另存", .x = 1161, .y = 392, .w = 329, .h = 96, .parent = "tabpage_8", .font = pt(11), .tabOrder = 50},
    {.name = "st_13", .kind = Kind::StaticText, .text = "验证结果另存为Excel数据  ——>", .x = 50, .y = 404, .w = 1006, .h = 72, .parent = "tabpage_8", .font = pt(11), .textColor = kGreen},
    {.name = "st_11", .kind = Kind::StaticText, .text = "注：每次只能验证最多5个条件", .x = 37, .y = 44, .w = 937, .h = 72, .parent = "tabpage_8", .font = pt(10), .textColor = kRed},
    {.name = "cb_13", .kind = Kind::CommandButton, .text = "验证", .x = 1161, .y = 128, .w = 329, .h = 96, .parent = "tabpage_8", .font = pt(11), .tabOrder = 40},
    {.name = "st_10", .kind = Kind::StaticText, .x = 777, .y = 268, .w = 320, .h = 72, .parent = "tabpage_8", .font = pt(11), .textColor = kGreen, .align = Qt::AlignRight | Qt::AlignVCenter},
    {.name = "st_9", .kind = Kind::StaticText, .text = "当前所选数据模式验证:", .x = 46, .y = 136, .w = 722, .h = 72, .parent = "tabpage_8", .font = pt(11)},
    {.name = "st_8", .kind = Kind::StaticText, .text = "——>", .x = 846, .y = 260, .w = 229, .h = 72, .parent = "tabpage_8", .font = pt(11)},
    {.name = "cb_12", .kind = Kind::CommandButton, .text = "验证", .x = 1161, .y = 256, .w = 329, .h = 96, .parent = "tabpage_8", .font = pt(11), .tabOrder = 40},
    {.name = "ddlb_6", .kind = Kind::DropDownListBox, .x = 366, .y = 252, .w = 338, .h = 992, .parent = "tabpage_8", .font = pt(10), .items = kIssueCounts, .vScroll = true, .tabOrder = 30},
    {.name = "st_7", .kind = Kind::StaticText, .text = "验证期数：", .x = 55, .y = 260, .w = 347, .h = 72, .parent = "tabpage_8", .font = pt(11)},
    {.name = "gb_5", .kind = Kind::GroupBox, .x = 18, .y = -12, .w = 1504, .h = 536, .parent = "tabpage_8", .font = pt(11)},
    // Condition list tab
    {.name = "tab_2", .kind = Kind::Tab, .x = 3035, .y = 4, .w = 1577, .h = 884, .font = pt(11)},
    {.name = "tabpage_6", .kind = Kind::TabPage, .text = "旗鱼条件", .x = 18, .y = 120, .w = 1541, .h = 748, .parent = "tab_2"},
    {.name = "st_6", .kind = Kind::StaticText, .text = "行号", .x = 1239, .y = 444, .w = 302, .h = 80, .parent = "tabpage_6", .font = pt(11), .backColor = kWhite, .align = Qt::AlignCenter},
    {.name = "cb_8", .kind = Kind::CommandButton, .text = "删除", .x = 1234, .y = 640, .w = 306, .h = 88, .parent = "tabpage_6", .font = pt(10)},
    {.name = "cb_7", .kind = Kind::CommandButton, .text = "清空", .x = 1234, .y = 536, .w = 306, .h = 88, .parent = "tabpage_6", .font = pt(10)},
    {.name = "cb_6", .kind = Kind::CommandButton, .text = "导入", .x = 1234, .y = 16, .w = 306, .h = 88, .parent = "tabpage_6", .font = pt(10)},
    {.name = "cb_5", .kind = Kind::CommandButton, .text = "导出", .x = 1234, .y = 116, .w = 306, .h = 88, .parent = "tabpage_6", .font = pt(10)},
    {.name = "dw_9", .kind = Kind::Grid, .x = 9, .y = 16, .w = 1193, .h = 716, .parent = "tabpage_6", .vScroll = true, .gridObject = &filter::dw_sstj()},
    // Condition editor
    {.name = "ddlb_5", .kind = Kind::DropDownListBox, .x = 1513, .y = 1924, .w = 251, .h = 840, .font = pt(9), .items = kGroups, .vScroll = true},
    {.name = "st_5", .kind = Kind::StaticText, .text = "A - N", .x = 1303, .y = 1888, .w = 183, .h = 72, .font = pt(11), .align = Qt::AlignCenter},
    {.name = "cb_4", .kind = Kind::CommandButton, .text = "确认", .x = 2665, .y = 1828, .w = 320, .h = 184, .font = pt(11), .enabled = false},
    {.name = "ddlb_4", .kind = Kind::DropDownListBox, .x = 2222, .y = 1864, .w = 251, .h = 840, .font = pt(9), .items = kDigits},
    {.name = "ddlb_3", .kind = Kind::DropDownListBox, .x = 1879, .y = 1864, .w = 251, .h = 840, .font = pt(9), .items = kCompare},
    {.name = "ddlb_2", .kind = Kind::DropDownListBox, .x = 1513, .y = 1812, .w = 251, .h = 840, .font = pt(9), .items = kLetters, .vScroll = true},
    {.name = "cbx_13", .kind = Kind::CheckBox, .text = "形态5", .x = 41, .y = 1928, .w = 270, .h = 92, .font = pt(11)},
    {.name = "cbx_12", .kind = Kind::CheckBox, .text = "形态4", .x = 933, .y = 1844, .w = 270, .h = 92, .font = pt(11)},
    {.name = "cbx_11", .kind = Kind::CheckBox, .text = "形态3", .x = 622, .y = 1844, .w = 270, .h = 92, .font = pt(11)},
    {.name = "cbx_10", .kind = Kind::CheckBox, .text = "形态2", .x = 338, .y = 1844, .w = 270, .h = 92, .font = pt(11)},
    {.name = "cbx_9", .kind = Kind::CheckBox, .text = "形态1", .x = 41, .y = 1844, .w = 270, .h = 92, .font = pt(11)},
    // Merge bar and merge table
    {.name = "dw_8", .kind = Kind::Grid, .text = "统计....[双击放大]", .x = 5, .y = 2040, .w = 3017, .h = 276, .vScroll = true, .gridObject = &filter::dw_tj(), .titleBar = true, .maximizeBox = true},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "统计", .x = 2665, .y = 1628, .w = 320, .h = 96, .font = pt(11)},
    {.name = "cbx_8", .kind = Kind::CheckBox, .text = "形态5", .x = 1179, .y = 1636, .w = 311, .h = 92, .font = pt(11)},
    {.name = "cbx_7", .kind = Kind::CheckBox, .text = "形态4 +", .x = 896, .y = 1640, .w = 343, .h = 92, .font = pt(11)},
    {.name = "cbx_6", .kind = Kind::CheckBox, .text = "形态3 +", .x = 613, .y = 1636, .w = 311, .h = 92, .font = pt(11)},
    {.name = "cbx_5", .kind = Kind::CheckBox, .text = "形态2 +", .x = 325, .y = 1636, .w = 311, .h = 92, .font = pt(11)},
    {.name = "cbx_4", .kind = Kind::CheckBox, .text = "形态1 +", .x = 41, .y = 1636, .w = 311, .h = 92, .font = pt(11)},
    {.name = "cb_2", .kind = Kind::CommandButton, .x = 1353, .y = 32, .w = 119, .h = 96, .font = pt(11), .visible = false},
    // Pattern tab
    {.name = "tab_1", .kind = Kind::Tab, .x = 0, .y = 172, .w = 3022, .h = 1388, .font = pt(11), .enabled = false, .tabOrder = 30},
    {.name = "tabpage_1", .kind = Kind::TabPage, .text = "形态1", .x = 18, .y = 120, .w = 2985, .h = 1252, .parent = "tab_1"},
    {.name = "dw_3", .kind = Kind::Grid, .x = 14, .y = 32, .w = 2949, .h = 1200, .parent = "tabpage_1", .vScroll = true, .gridObject = &filter::dw_tj(), .tabOrder = 30},
    {.name = "tabpage_2", .kind = Kind::TabPage, .text = "形态2", .x = 18, .y = 120, .w = 2985, .h = 1252, .parent = "tab_1"},
    {.name = "dw_4", .kind = Kind::Grid, .x = 14, .y = 32, .w = 2949, .h = 1200, .parent = "tabpage_2", .vScroll = true, .gridObject = &filter::dw_tj(), .tabOrder = 30},
    {.name = "tabpage_3", .kind = Kind::TabPage, .text = "形态3", .x = 18, .y = 120, .w = 2985, .h = 1252, .parent = "tab_1"},
    {.name = "dw_5", .kind = Kind::Grid, .x = 14, .y = 32, .w = 2949, .h = 1200, .parent = "tabpage_3", .vScroll = true, .gridObject = &filter::dw_tj(), .tabOrder = 30},
    {.name = "tabpage_4", .kind = Kind::TabPage, .text = "形态4", .x = 18, .y = 120, .w = 2985, .h = 1252, .parent = "tab_1"},
    {.name = "dw_6", .kind = Kind::Grid, .x = 14, .y = 32, .w = 2949, .h = 1200, .parent = "tabpage_4", .vScroll = true, .gridObject = &filter::dw_tj(), .tabOrder = 30},
    {.name = "tabpage_5", .kind = Kind::TabPage, .text = "形态5", .x = 18, .y = 120, .w = 2985, .h = 1252, .parent = "tab_1"},
    {.name = "dw_7", .kind = Kind::Grid, .x = 14, .y = 32, .w = 2949, .h = 1200, .parent = "tabpage_5", .vScroll = true, .gridObject = &filter::dw_tj(), .tabOrder = 30},
    // Header row and the hidden history grids
    {.name = "cb_1", .kind = Kind::CommandButton, .x = 3054, .y = 64, .w = 201, .h = 132, .font = pt(12), .tabOrder = 0},
    {.name = "cbx_2", .kind = Kind::CheckBox, .text = "组选后二", .x = 2286, .y = 40, .w = 288, .h = 76, .font = pt(9)},
    {.name = "cbx_1", .kind = Kind::CheckBox, .text = "组选前二", .x = 1938, .y = 40, .w = 288, .h = 76, .font = pt(9)},
    {.name = "st_3", .kind = Kind::StaticText, .text = "none", .x = 357, .y = 48, .w = 480, .h = 60, .font = pt(10, true), .textColor = kBlue},
    {.name = "st_2", .kind = Kind::StaticText, .text = "当前期号：", .x = 14, .y = 52, .w = 343, .h = 68, .font = pt(10), .textColor = kBlue},
    {.name = "st_1", .kind = Kind::StaticText, .text = "请选择数据模式：", .x = 1088, .y = 52, .w = 576, .h = 80, .font = pt(10)},
    {.name = "dw_2", .kind = Kind::Grid, .x = 4709, .y = 80, .w = 1061, .h = 1240, .visible = false, .vScroll = true, .gridObject = &filter::dw_datasj7()},
    {.name = "dw_1", .kind = Kind::Grid, .x = 4937, .y = 1344, .w = 1015, .h = 1224, .visible = false, .vScroll = true, .gridObject = &filter::dw_datasj7()},
    {.name = "gb_2", .kind = Kind::GroupBox, .text = "[统计]", .x = 0, .y = 1564, .w = 3022, .h = 196, .font = pt(11)},
    {.name = "gb_3", .kind = Kind::GroupBox, .text = "[旗鱼条件］", .x = 0, .y = 1760, .w = 3022, .h = 280, .font = pt(11)},
    {.name = "r_2", .kind = Kind::Rectangle, .x = 0, .y = 0, .w = 3031, .h = 160, .backColor = QColor(240, 240, 240), .lineThickness = 4, .lineColor = QColor(255, 255, 255)},
};
// clang-format on

}  // namespace

// Static, because the constructor needs the record before the base class part of the window
// exists; it can therefore use nothing of an instance.
const filter::FilterSpec& w_zx_2fs::windowSpec() {
  // Built on the first call and kept until the program ends, so the reference given to the base
  // class stays valid for the life of a window, and several windows share one record.
  static const filter::FilterSpec record = [] {
    filter::FilterSpec s;
    s.title =
        QStringLiteral("旗鱼11选5 - 此软件非计划类型软件   正确使用该软件会让你把买彩变成稳赢投资");
    // Leaves 13 units beside the rightmost visible controls: dw_15 ends at 4622 + 1111 = 5733. The
    // history grids reach further, dw_1 to 4937 + 1015 = 5952, but are created invisible.
    s.widthUnits = 5746;
    // The lowest controls, dw_13, dw_15 and mle_1, end at 2848 (2564 + 284, 1576 + 1272, 1668 +
    // 1180), 112 units above this height. Moving them down uses up that room.
    s.heightUnits = 2960;
    // The order of the rows carries meaning. st_14 comes before dw_15 and so lies over its top: it
    // ends at 1584 + 88 = 1672, just where the grid's heading band of 96 units ends (1576 + 96).
    // The frame gb_4 and the rectangle r_2 come after the controls they surround, or they would
    // lie in front of them. A tab stands before its pages and a page before its children, so a
    // parent is listed before a row names it. Children are placed within their parent: cb_25 spans
    // 923 to 1444 on a page 1541 wide.
    s.layout = kLayout;
    // The group-three window opens with this same key, so the two share one amount; renaming it
    // here alone would separate them.
    s.prizeKey = QStringLiteral("jezx");
    // Takes the pair from the cells of a history row, while rules().drawKey takes it from a Draw.
    // Both end in pairOf, so a draw has one spelling on either route. A replacement has to keep
    // the smaller number first, or its items stop matching the entries of allPairs.
    s.drawItem = &filter::group_two::drawPair;
    // Gives the flag string of a pair for one letter group. rules().classify is set separately in
    // group_two, and the two have to produce the same flags, or a condition chosen from what a
    // pattern table shows would select other pairs.
    s.classify = [](const QString& item, const char* group) { return gf_rq1(item, group); };
    // Points to a function-local static, so the address stays valid while the program runs and is
    // the same for each window.
    s.rules = &filter::group_two::rules();
    // A pointer to the function, not its result: the list of 11 * 10 / 2 = 55 pairs is not built
    // until the first call, and later calls return the same list.
    s.fullSet = &filter::group_two::allPairs;
    // Spelled exactly like kFront in group_two, where itemKey and drawKey compare the position
    // text and answer an unknown one with an empty string. Rewording it in one place alone would
    // leave this position without a key.
    s.frontText = QStringLiteral("前二");
    s.backText = QStringLiteral("后二");
    // A label and not a position: passed to itemKey or drawKey, this longer text would give an
    // empty key.
    s.frontStatLabel = QStringLiteral("前二统计");
    s.backStatLabel = QStringLiteral("后二统计");
    // Front and back each have their own title and name. Designated initialisers must follow the
    // order in which the fields are declared, so reordering the struct means reordering this list.
    s.conditionExport =
        filter::PlayDialogTexts{.frontTitle = QStringLiteral("旗鱼时时彩组选前二选条件"),
                                .frontName = QStringLiteral("时时彩组选前二选条件"),
                                .backTitle = QStringLiteral("旗鱼时时彩组选后二组选条件"),
                                .backName = QStringLiteral("时时彩组选后二组选条件")};
    // One title serves both plays and the names alone tell front from back, unlike the condition
    // export above with its two titles.
    s.verificationExport =
        filter::VerificationDialogTexts{.title = QStringLiteral("旗鱼时时彩验证条件"),
                                        .frontName = QStringLiteral("时时彩组选前二验证条件"),
                                        .backName = QStringLiteral("时时彩组选后二验证条件")};
    // Has to match the name of a row in kLayout. cb_9 has the same caption and size and nearly the
    // same place (y 84 against 80) but is created invisible, so the two are easily confused.
    s.runButton = QStringLiteral("cb_25");
    // Set apart from rules().equals, which group_two makes WholeNumber: changing one leaves the
    // other as it is.
    s.typedEquals = false;
    return s;
  }();
  return record;
}

// Bases are constructed before members, so the FilterWindow constructor has finished when cb_25 is
// initialised from cb_23. From then on both names stand for one button, and a change made through
// one is seen through the other. The base constructor therefore has to set cb_23; doing so later
// would be too late for this initialiser.
w_zx_2fs::w_zx_2fs(QWidget* parent) : filter::FilterWindow(windowSpec(), parent), cb_25(cb_23) {
  // With this as the receiver, Qt drops the connection when the window is destroyed. cb_25 must
  // already point to a button here: given a null sender, Qt prints a warning and makes no
  // connection.
  connect(cb_25, &rt::CommandButton::clicked, this, &w_zx_2fs::cb_25_clicked);
}

// Adds no checks of its own, so whatever a run requires has to be tested inside filterRun. The
// slot runs directly within the click signal, which returns only after filterRun does.
void w_zx_2fs::cb_25_clicked() { filterRun(filter::ResultLayout::Blanks); }
