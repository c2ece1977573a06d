/*
 * Downloads a page of kill-number statistics for one of the five draw positions, shows it in that
 * position's grid and uses the kill numbers to thin out a list of two- or three-number
 * combinations. Choosing a tab sets li_index, fetches the page and leaves its cut text in
 * delivered_, which the parse step takes to fill the grid and the kill field. Choosing a play type
 * puts the full combination list in dw_6 and empties the working list. Each reduction then narrows
 * the working list, held in dw_7 and shown as text in mle_1, which can be copied or handed to a
 * filter window.
 */
#include "kill/w_zjsh.h"

#include <QValidator>

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/grid_objects.h"
#include "filter/handover.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/clipboard.h"
#include "runtime/line_ends.h"
#include "runtime/dialogs.h"
#include "runtime/fetch.h"
#include "runtime/grid_object.h"

namespace zjsh {

// Describes the grid shared by the five position pages: issue, drawn numbers, twelve kill columns,
// the statistics column and eight further columns, 23 in all. The places table and the colour
// rules go by column position, so inserting or moving a column means adjusting them too.
const rt::GridObject& dw_zjsh() {
  // Built on the first call and kept until the program ends, so the layout table below can hold
  // its address and all five grids can share it.
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_zjsh");
    // The captions are Chinese literals, hence the decoding as UTF-8; every column made here is
    // centred, and only a13 asks for bold.
    auto col = [](const char* name, const char* header, int width, int maxLength,
                  bool bold = false) {
      rt::Column c;
      c.name = QString::fromUtf8(name);
      c.header = QString::fromUtf8(header);
      c.width = width;
      c.maxLength = maxLength;
      c.align = Qt::AlignCenter;
      c.bold = bold;
      return c;
    };
    // a1 is listed apart from the other kill columns because it takes up to 10 characters where
    // they take 4.
    o.columns = {col("ls_issue", "期号", 398, 25), col("ls_hm", "号码", 352, 12),
                 col("a1", "杀", 123, 10)};
    // One width for each of a2 to a12: the loop reads entry i - 2, so a2 gets 114 and a12 the last
    // entry, 123.
    static const int killWidths[11] = {114, 123, 110, 110, 114, 119, 110, 114, 119, 114, 123};
    // The Latin-1 bytes of the name are a temporary that lives until the end of the whole
    // statement. That is long enough, since col() copies them into a QString before it returns.
    for (int i = 2; i <= 12; ++i)
      o.columns << col(QStringLiteral("a%1").arg(i).toLatin1().constData(), "杀", killWidths[i - 2],
                       4);
    o.columns << col("a13", "统计", 1746, 4, true) << col("a14", "A", 123, 4)
              << col("a15", "ABC", 146, 4) << col("a16", "DEF", 160, 4) << col("a17", "GHI", 146, 4)
              << col("a18", "JKL", 151, 4) << col("a19", "LMN", 146, 4) << col("a20", "A20", 137, 4)
              << col("a21", "A21", 146, 4);
    // The cells' places (the kill captions stand 5 units to the left and as
    // much wider). The row reaches to 5362, the right edge of a21's cells:
    // the window's grids end about where a13 does, a14 to a21 lying beyond.
    static const int places[23] = {14,   425,  791,  928,  1056, 1193, 1317, 1440,
                                   1568, 1701, 1824, 1952, 2085, 2213, 2350, 4110,
                                   4247, 4407, 4581, 4741, 4905, 5065, 5216};
    // Needs exactly one place for each column. For instance a13 starts at 2350 and is 1746 wide,
    // so it ends at 4096, shortly before a14 at 4110; a width changed above needs the places after
    // it moved as well.
    for (int i = 0; i < 23; ++i) o.columns[i].x = places[i];
    // Flat captions on their grounds: the kill columns in runs of three a
    // colour, "统计" and "A" in the fifth, the letter groups in their own;
    // bold from the first kill column on.
    static const QColor groupColour[5] = {
        {254, 248, 134}, {220, 216, 0}, {175, 215, 136}, {250, 206, 156}, {253, 226, 202}};
    // i is the zero-based index into o.columns: 0 and 1 are issue and numbers, 2 to 13 are a1 to
    // a12, 14 is a13 and 22 is a21.
    for (int i = 0; i < o.columns.size(); ++i) {
      rt::Column& c = o.columns[i];
      c.headerFrame = rt::HeaderFrame::Flat;
      c.headerBold = i >= 2;
      // Integer division forms the runs of three: a6 has index 7, and (7 - 2) / 3 = 1 gives it the
      // second colour. Index 13, a12, gives 3, so the fifth colour stays free for a13 and a14.
      if (i >= 2 && i <= 13) c.headerGround = groupColour[(i - 2) / 3];
      if (i == 14 || i == 15) c.headerGround = groupColour[4];
      // a15 to a19 take the five colours in order; a20 and a21 match none of these tests and keep
      // the default caption ground.
      if (i >= 16 && i <= 20) c.headerGround = groupColour[i - 16];
    }
    o.fontPointSize = 10;
    o.headerHeight = 108;
    o.rowHeight = 84;
    // The current row is marked by its orange text alone, as the background rule below ignores its
    // own current flag.
    o.foreground = [](const rt::Grid&, int, int, bool current) -> std::optional<QColor> {
      return current ? QColor(255, 126, 0) : QColor(0, 0, 0);
    };
    // The column numbers tested here are one higher than the indexes into o.columns: a13 has index
    // 14 there and is column 15 here. Keep the two countings apart when columns are added.
    o.background = [](const rt::Grid& g, int row, int col, bool) -> std::optional<QColor> {
      // Used for the issue, the numbers, the kill columns and a20 and a21; the columns between
      // have returned a colour of their own before the end.
      const QColor stripe = row % 2 == 0 ? QColor(252, 218, 213) : QColor(255, 255, 255);
      if (col == 15 || col == 16) {  // a13, a14: a count above 0 stands out
        bool ok = false;
        // A cell that is blank or holds no whole number leaves ok false and stays white, just as a
        // count of 0 does.
        const int n = g.text(row, col).trimmed().toInt(&ok);
        return ok && n > 0 ? QColor(249, 244, 0) : QColor(255, 255, 255);
      }
      if (col >= 17 && col <= 21) {  // a15 .. a19: low values in red
        // Same five colours as groupColour above, so that cells match their captions; a change to
        // one table belongs in the other too.
        static const QColor own[5] = {
            {254, 248, 134}, {220, 216, 0}, {175, 215, 136}, {250, 206, 156}, {253, 226, 202}};
        bool ok = false;
        const int n = g.text(row, col).trimmed().toInt(&ok);
        // 0 and 1 turn red, while 2 or more keeps the group's colour. An empty or non-numeric cell
        // also keeps it, because toInt() returns 0 on failure and only ok tells that apart from a
        // real 0.
        return ok && n < 2 ? QColor(218, 47, 33) : own[col - 17];
      }
      return stripe;
    };
    return o;
  }();
  return obj;
}

}  // namespace zjsh

namespace {

using rt::Border;
using rt::ControlSpec;
using rt::FontSpec;
using rt::Kind;

FontSpec pt(int size, bool bold = false) { return {.pointSize = size, .bold = bold}; }
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

const QString kTip = QStringLiteral("提示！");

// Tab control first: the period boxes over its header strip are created after
// it and lie on top.
// clang-format off
const ControlSpec kLayout[] = {
    {.name = "st_1", .kind = Kind::StaticText, .text = "设定期数", .x = 1847, .y = 40, .w = 334, .h = 76, .font = pt(12)},
    {.name = "cbx_1", .kind = Kind::CheckBox, .text = "20期", .x = 2203, .y = 36, .w = 270, .h = 84, .font = pt(12), .checked = true, .tabOrder = 0},
    {.name = "cbx_2", .kind = Kind::CheckBox, .text = "50期", .x = 2519, .y = 36, .w = 270, .h = 84, .font = pt(12), .tabOrder = 0},
    {.name = "cbx_3", .kind = Kind::CheckBox, .text = "100期", .x = 2834, .y = 36, .w = 270, .h = 84, .font = pt(12), .tabOrder = 0},
    {.name = "tab_1", .kind = Kind::Tab, .x = 9, .y = 12, .w = 5138, .h = 1924, .font = pt(12), .handCursor = true, .tabOrder = 10},
    {.name = "tabpage_1", .kind = Kind::TabPage, .text = "万位杀号", .x = 18, .y = 124, .w = 5102, .h = 1784, .parent = "tab_1", .font = pt(12)},
    {.name = "tabpage_2", .kind = Kind::TabPage, .text = "千位杀号", .x = 18, .y = 124, .w = 5102, .h = 1784, .parent = "tab_1", .font = pt(12)},
    {.name = "tabpage_3", .kind = Kind::TabPage, .text = "百位杀号", .x = 18, .y = 124, .w = 5102, .h = 1784, .parent = "tab_1", .font = pt(12)},
    {.name = "tabpage_4", .kind = Kind::TabPage, .text = "十位杀号", .x = 18, .y = 124, .w = 5102, .h = 1784, .parent = "tab_1", .font = pt(12)},
    {.name = "tabpage_5", .kind = Kind::TabPage, .text = "个位杀号", .x = 18, .y = 124, .w = 5102, .h = 1784, .parent = "tab_1", .font = pt(12)},
    {.name = "st_11", .kind = Kind::StaticText, .x = 2320, .y = 1592, .w = 1760, .h = 76, .parent = "tabpage_1", .font = pt(12), .textColor = kRed, .backColor = QColor(Qt::white)},
    {.name = "dw_1", .kind = Kind::Grid, .x = 32, .y = 40, .w = 4174, .h = 1700, .parent = "tabpage_1", .border = Border::Lowered, .vScroll = true, .gridObject = &zjsh::dw_zjsh(), .tabOrder = 0},
    {.name = "st_12", .kind = Kind::StaticText, .x = 2320, .y = 1592, .w = 1760, .h = 76, .parent = "tabpage_2", .font = pt(12), .textColor = kRed, .backColor = QColor(Qt::white)},
    {.name = "dw_2", .kind = Kind::Grid, .x = 32, .y = 40, .w = 4178, .h = 1700, .parent = "tabpage_2", .border = Border::Lowered, .vScroll = true, .gridObject = &zjsh::dw_zjsh(), .tabOrder = 0},
    {.name = "st_13", .kind = Kind::StaticText, .x = 2320, .y = 1592, .w = 1760, .h = 76, .parent = "tabpage_3", .font = pt(12), .textColor = kRed, .backColor = QColor(Qt::white)},
    {.name = "dw_3", .kind = Kind::Grid, .x = 32, .y = 40, .w = 4178, .h = 1700, .parent = "tabpage_3", .border = Border::Lowered, .vScroll = true, .gridObject = &zjsh::dw_zjsh(), .tabOrder = 0},
    {.name = "st_14", .kind = Kind::StaticText, .x = 2320, .y = 1596, .w = 1760, .h = 76, .parent = "tabpage_4", .font = pt(12), .textColor = kRed, .backColor = QColor(Qt::white)},
    {.name = "dw_4", .kind = Kind::Grid, .x = 32, .y = 40, .w = 4178, .h = 1700, .parent = "tabpage_4", .border = Border::Lowered, .vScroll = true, .gridObject = &zjsh::dw_zjsh(), .tabOrder = 0},
    {.name = "st_15", .kind = Kind::StaticText, .x = 2320, .y = 1596, .w = 1760, .h = 76, .parent = "tabpage_5", .font = pt(12), .textColor = kRed, .backColor = QColor(Qt::white)},
    {.name = "dw_5", .kind = Kind::Grid, .x = 32, .y = 40, .w = 4178, .h = 1700, .parent = "tabpage_5", .border = Border::Lowered, .vScroll = true, .gridObject = &zjsh::dw_zjsh(), .tabOrder = 0},
    // Play type and full list
    {.name = "cbx_4", .kind = Kind::CheckBox, .text = "前二", .x = 18, .y = 1932, .w = 233, .h = 72, .font = pt(10), .tabOrder = 0},
    {.name = "cbx_5", .kind = Kind::CheckBox, .text = "后二", .x = 375, .y = 1932, .w = 233, .h = 72, .font = pt(10), .tabOrder = 0},
    {.name = "cbx_6", .kind = Kind::CheckBox, .text = "前三", .x = 18, .y = 2000, .w = 233, .h = 72, .font = pt(10), .tabOrder = 0},
    {.name = "cbx_7", .kind = Kind::CheckBox, .text = "后三", .x = 375, .y = 2000, .w = 233, .h = 72, .font = pt(10), .tabOrder = 0},
    {.name = "dw_6", .kind = Kind::Grid, .x = 5, .y = 2076, .w = 576, .h = 544, .vScroll = true, .gridObject = &filter::dw_hm(), .tabOrder = 80},
    // Period and position rows
    {.name = "st_7", .kind = Kind::StaticText, .text = "期号：", .x = 695, .y = 1996, .w = 297, .h = 76, .font = pt(12)},
    {.name = "sle_1", .kind = Kind::SingleLineEdit, .x = 1010, .y = 1988, .w = 576, .h = 96, .font = pt(10, true), .textColor = kBlue, .border = Border::Lowered, .tabOrder = 20},
    {.name = "st_2", .kind = Kind::StaticText, .text = "万位杀号", .x = 686, .y = 2080, .w = 334, .h = 76, .font = pt(12)},
    {.name = "sle_2", .kind = Kind::SingleLineEdit, .x = 1010, .y = 2080, .w = 1221, .h = 96, .font = pt(10), .border = Border::Lowered, .limit = 10, .tabOrder = 30},
    {.name = "cb_5", .kind = Kind::CommandButton, .text = "缩水", .x = 2231, .y = 2080, .w = 247, .h = 96, .font = pt(10), .visible = false, .enabled = false, .tabOrder = 100},
    {.name = "em_1", .kind = Kind::EditMask, .text = "01", .x = 2615, .y = 2080, .w = 197, .h = 96, .font = pt(10), .border = Border::Lowered, .mask = "#####", .tabOrder = 160},
    {.name = "st_3", .kind = Kind::StaticText, .text = "千位杀号", .x = 686, .y = 2172, .w = 334, .h = 76, .font = pt(12)},
    {.name = "sle_3", .kind = Kind::SingleLineEdit, .x = 1010, .y = 2172, .w = 1221, .h = 96, .font = pt(10), .border = Border::Lowered, .limit = 10, .tabOrder = 40},
    {.name = "cb_6", .kind = Kind::CommandButton, .text = "缩水", .x = 2231, .y = 2172, .w = 247, .h = 96, .font = pt(10), .visible = false, .enabled = false, .tabOrder = 110},
    {.name = "em_2", .kind = Kind::EditMask, .text = "01", .x = 2615, .y = 2172, .w = 197, .h = 96, .font = pt(10), .border = Border::Lowered, .mask = "#####", .tabOrder = 170},
    {.name = "st_4", .kind = Kind::StaticText, .text = "百位杀号", .x = 686, .y = 2264, .w = 334, .h = 76, .font = pt(12)},
    {.name = "sle_4", .kind = Kind::SingleLineEdit, .x = 1010, .y = 2264, .w = 1221, .h = 96, .font = pt(10), .border = Border::Lowered, .limit = 10, .tabOrder = 50},
    {.name = "cb_7", .kind = Kind::CommandButton, .text = "缩水", .x = 2231, .y = 2264, .w = 247, .h = 96, .font = pt(10), .visible = false, .enabled = false, .tabOrder = 120},
    {.name = "em_3", .kind = Kind::EditMask, .text = "012", .x = 2615, .y = 2264, .w = 197, .h = 96, .font = pt(10), .border = Border::Lowered, .mask = "#####", .tabOrder = 180},
    {.name = "st_5", .kind = Kind::StaticText, .text = "十位杀号", .x = 686, .y = 2356, .w = 334, .h = 76, .font = pt(12)},
    {.name = "sle_5", .kind = Kind::SingleLineEdit, .x = 1010, .y = 2356, .w = 1221, .h = 96, .font = pt(10), .border = Border::Lowered, .limit = 10, .tabOrder = 60},
    {.name = "cb_8", .kind = Kind::CommandButton, .text = "缩水", .x = 2231, .y = 2356, .w = 247, .h = 96, .font = pt(10), .visible = false, .enabled = false, .tabOrder = 130},
    {.name = "em_4", .kind = Kind::EditMask, .text = "012", .x = 2615, .y = 2356, .w = 197, .h = 96, .font = pt(10), .border = Border::Lowered, .mask = "#####", .tabOrder = 190},
    {.name = "st_6", .kind = Kind::StaticText, .text = "个位杀号", .x = 686, .y = 2448, .w = 334, .h = 76, .font = pt(12)},
    {.name = "sle_6", .kind = Kind::SingleLineEdit, .x = 1010, .y = 2448, .w = 1221, .h = 96, .font = pt(10), .border = Border::Lowered, .limit = 10, .tabOrder = 70},
    {.name = "cb_9", .kind = Kind::CommandButton, .text = "缩水", .x = 2231, .y = 2448, .w = 247, .h = 96, .font = pt(10), .visible = false, .enabled = false, .tabOrder = 140},
    {.name = "em_5", .kind = Kind::EditMask, .text = "012", .x = 2615, .y = 2448, .w = 197, .h = 96, .font = pt(10), .border = Border::Lowered, .mask = "#####", .tabOrder = 200},
    {.name = "st_8", .kind = Kind::StaticText, .text = "容\n错", .x = 2501, .y = 2212, .w = 82, .h = 152, .font = pt(10, true), .textColor = kBlue, .align = Qt::AlignCenter},
    // Result column
    {.name = "cb_10", .kind = Kind::CommandButton, .text = "复制号码", .x = 2843, .y = 1956, .w = 402, .h = 112, .font = pt(10), .flat = true, .tabOrder = 150},
    {.name = "cb_11", .kind = Kind::CommandButton, .text = "号码添加到旗鱼选号", .x = 3611, .y = 1956, .w = 672, .h = 112, .font = pt(10), .flat = true, .tabOrder = 90},
    {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 2843, .y = 2072, .w = 2295, .h = 468, .font = pt(10), .border = Border::Lowered, .vScroll = true, .tabOrder = 210},
    {.name = "st_9", .kind = Kind::StaticText, .text = "当前注数为：", .x = 2848, .y = 2552, .w = 389, .h = 76, .font = pt(10), .textColor = kBlue},
    {.name = "st_10", .kind = Kind::StaticText, .x = 3246, .y = 2552, .w = 594, .h = 76, .font = pt(10), .textColor = kBlue},
    // Never shown
    {.name = "dw_7", .kind = Kind::Grid, .x = 3900, .y = 2552, .w = 400, .h = 80, .visible = false, .gridObject = &filter::dw_hm()},
    {.name = "cb_1", .kind = Kind::CommandButton, .text = "选二号码", .x = 0, .y = 0, .w = 10, .h = 10, .visible = false},
    {.name = "cb_2", .kind = Kind::CommandButton, .text = "1", .x = 0, .y = 0, .w = 10, .h = 10, .font = pt(12), .visible = false},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "2", .x = 0, .y = 0, .w = 10, .h = 10, .font = pt(12), .visible = false},
    {.name = "cb_4", .kind = Kind::CommandButton, .text = "选三号码", .x = 0, .y = 0, .w = 10, .h = 10, .visible = false},
};
// clang-format on

// Room for the separators a player types between ten characters of numbers.
constexpr int kKillFieldChars = 40;

// Refuses an input that would hold more characters of numbers than the limit.
class KillNumbersValidator : public QValidator {
 public:
  // The parent is the edit field itself, so Qt deletes the validator together with the field.
  KillNumbersValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  // Answers only Acceptable or Invalid, without the Intermediate state: a field that is partly
  // filled is fine as it is, and an edit that would exceed the limit is refused at once. The
  // cursor position is left alone.
  State validate(QString& input, int&) const override {
    return zjsh::killNumberChars(input) <= limit_ ? Acceptable : Invalid;
  }

 private:
  // Counted in characters that belong to numbers, not in characters of the whole input.
  int limit_;
};

}  // namespace

// Builds the controls from the layout table, looks them up by name and connects their signals. No
// page is fetched here; that waits for open().
w_zjsh::w_zjsh(QWidget* parent) : rt::Window(parent) {
  setWindowTitle(QStringLiteral("旗鱼11选5专家杀号"));
  setLayoutSize(5170, 2728);
  setWindowStyle({.minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  // Has to come before the lookups below, which find in controls_ what this call created. A
  // control renamed in the table must be renamed in its get() call too.
  rt::applyLayout(this, kLayout, controls_);

  tab_1 = controls_.get<rt::Tab>("tab_1");
  // The array counts from 0 while page names and positions count from 1, so tabpages[0] is
  // tabpage_1.
  for (int i = 0; i < 5; ++i)
    tabpages[i] = controls_.get<rt::TabPage>(QStringLiteral("tabpage_%1").arg(i + 1));
  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  dw_2 = controls_.get<rt::DataWindow>("dw_2");
  dw_3 = controls_.get<rt::DataWindow>("dw_3");
  dw_4 = controls_.get<rt::DataWindow>("dw_4");
  dw_5 = controls_.get<rt::DataWindow>("dw_5");
  st_11 = controls_.get<rt::StaticText>("st_11");
  st_12 = controls_.get<rt::StaticText>("st_12");
  st_13 = controls_.get<rt::StaticText>("st_13");
  st_14 = controls_.get<rt::StaticText>("st_14");
  st_15 = controls_.get<rt::StaticText>("st_15");
  st_1 = controls_.get<rt::StaticText>("st_1");
  cbx_1 = controls_.get<rt::CheckBox>("cbx_1");
  cbx_2 = controls_.get<rt::CheckBox>("cbx_2");
  cbx_3 = controls_.get<rt::CheckBox>("cbx_3");
  cbx_4 = controls_.get<rt::CheckBox>("cbx_4");
  cbx_5 = controls_.get<rt::CheckBox>("cbx_5");
  cbx_6 = controls_.get<rt::CheckBox>("cbx_6");
  cbx_7 = controls_.get<rt::CheckBox>("cbx_7");
  dw_6 = controls_.get<rt::DataWindow>("dw_6");
  dw_7 = controls_.get<rt::DataWindow>("dw_7");
  st_7 = controls_.get<rt::StaticText>("st_7");
  sle_1 = controls_.get<rt::SingleLineEdit>("sle_1");
  st_2 = controls_.get<rt::StaticText>("st_2");
  st_3 = controls_.get<rt::StaticText>("st_3");
  st_4 = controls_.get<rt::StaticText>("st_4");
  st_5 = controls_.get<rt::StaticText>("st_5");
  st_6 = controls_.get<rt::StaticText>("st_6");
  sle_2 = controls_.get<rt::SingleLineEdit>("sle_2");
  sle_3 = controls_.get<rt::SingleLineEdit>("sle_3");
  sle_4 = controls_.get<rt::SingleLineEdit>("sle_4");
  sle_5 = controls_.get<rt::SingleLineEdit>("sle_5");
  sle_6 = controls_.get<rt::SingleLineEdit>("sle_6");
  cb_5 = controls_.get<rt::CommandButton>("cb_5");
  cb_6 = controls_.get<rt::CommandButton>("cb_6");
  cb_7 = controls_.get<rt::CommandButton>("cb_7");
  cb_8 = controls_.get<rt::CommandButton>("cb_8");
  cb_9 = controls_.get<rt::CommandButton>("cb_9");
  em_1 = controls_.get<rt::EditMask>("em_1");
  em_2 = controls_.get<rt::EditMask>("em_2");
  em_3 = controls_.get<rt::EditMask>("em_3");
  em_4 = controls_.get<rt::EditMask>("em_4");
  em_5 = controls_.get<rt::EditMask>("em_5");
  st_8 = controls_.get<rt::StaticText>("st_8");
  cb_10 = controls_.get<rt::CommandButton>("cb_10");
  cb_11 = controls_.get<rt::CommandButton>("cb_11");
  mle_1 = controls_.get<rt::MultiLineEdit>("mle_1");
  st_9 = controls_.get<rt::StaticText>("st_9");
  st_10 = controls_.get<rt::StaticText>("st_10");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  cb_2 = controls_.get<rt::CommandButton>("cb_2");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  cb_4 = controls_.get<rt::CommandButton>("cb_4");

  // A kill field holds ten characters of numbers; blanks and commas typed
  // between them do not count against that.
  for (rt::SingleLineEdit* f : {sle_2, sle_3, sle_4, sle_5, sle_6}) {
    // The order of these two calls matters: maxLength() still returns the 10 set by the layout
    // table and becomes the validator's limit. Raising the length first would make that limit 40.
    // An input such as "01 02 03 04 05" is 14 characters long but holds only ten characters of
    // numbers, so it needs the longer field and still passes the validator.
    f->setValidator(new KillNumbersValidator(f->maxLength(), f));
    f->setMaxLength(kKillFieldChars);
  }

  connect(tab_1, &rt::Tab::selectionChanged, this, &w_zjsh::tab_1_selectionchanged);
  // cb_1 to cb_4 are hidden, so their handlers serve as steps called from code: cb_2 and cb_3
  // download and parse, cb_1 and cb_4 fill the list of pairs or triples.
  connect(cb_1, &QPushButton::clicked, this, &w_zjsh::cb_1_clicked);
  connect(cb_2, &QPushButton::clicked, this, &w_zjsh::cb_2_clicked);
  connect(cb_3, &QPushButton::clicked, this, &w_zjsh::cb_3_clicked);
  connect(cb_4, &QPushButton::clicked, this, &w_zjsh::cb_4_clicked);
  // clicked() is emitted for the user's clicks but not for setChecked(). The handlers can
  // therefore untick the other boxes of a group without setting off those boxes' handlers.
  connect(cbx_1, &QCheckBox::clicked, this, &w_zjsh::cbx_1_clicked);
  connect(cbx_2, &QCheckBox::clicked, this, &w_zjsh::cbx_2_clicked);
  connect(cbx_3, &QCheckBox::clicked, this, &w_zjsh::cbx_3_clicked);
  connect(cbx_4, &QCheckBox::clicked, this, &w_zjsh::cbx_4_clicked);
  connect(cbx_5, &QCheckBox::clicked, this, &w_zjsh::cbx_5_clicked);
  connect(cbx_6, &QCheckBox::clicked, this, &w_zjsh::cbx_6_clicked);
  connect(cbx_7, &QCheckBox::clicked, this, &w_zjsh::cbx_7_clicked);
  connect(cb_5, &QPushButton::clicked, this, &w_zjsh::cb_5_clicked);
  connect(cb_6, &QPushButton::clicked, this, &w_zjsh::cb_6_clicked);
  connect(cb_7, &QPushButton::clicked, this, &w_zjsh::cb_7_clicked);
  connect(cb_8, &QPushButton::clicked, this, &w_zjsh::cb_8_clicked);
  connect(cb_9, &QPushButton::clicked, this, &w_zjsh::cb_9_clicked);
  connect(cb_10, &QPushButton::clicked, this, &w_zjsh::cb_10_clicked);
  connect(cb_11, &QPushButton::clicked, this, &w_zjsh::cb_11_clicked);

  // Tabs only as wide as their captions, leaving the strip's right part to
  // the period boxes.
  tab_1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  // The position grids only show what the parse wrote.
  for (rt::DataWindow* g : {dw_1, dw_2, dw_3, dw_4, dw_5})
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Runs the tab handler by hand for the page already selected, so the window fetches its first page
// without a tab change. The layout has the 20-period box ticked, which gets it past the check
// there.
void w_zjsh::open() { tab_1_selectionchanged(0, tab_1->selectedTab()); }

// Positions count from 1 in the order of the tabs, 万, 千, 百, 十, 个. Outside 1 to 5 the result is
// null, which cb_3_clicked relies on to stop.
rt::DataWindow* w_zjsh::positionGrid(int p) const {
  switch (p) {
    case 1: return dw_1;
    case 2: return dw_2;
    case 3: return dw_3;
    case 4: return dw_4;
    case 5: return dw_5;
    default: return nullptr;
  }
}

// The field names run one ahead of the positions: position 1 is sle_2 and position 5 is sle_6,
// since sle_1 shows the issue.
rt::SingleLineEdit* w_zjsh::killField(int p) const {
  switch (p) {
    case 1: return sle_2;
    case 2: return sle_3;
    case 3: return sle_4;
    case 4: return sle_5;
    case 5: return sle_6;
    default: return nullptr;
  }
}

// The tolerance text that reduceBy passes on together with the kill field of the same position.
rt::EditMask* w_zjsh::toleranceField(int p) const {
  switch (p) {
    case 1: return em_1;
    case 2: return em_2;
    case 3: return em_3;
    case 4: return em_4;
    case 5: return em_5;
    default: return nullptr;
  }
}

// Position p belongs to the button numbered p + 4, the same pairing as in the click handlers
// cb_5_clicked to cb_9_clicked.
rt::CommandButton* w_zjsh::reduceButton(int p) const {
  switch (p) {
    case 1: return cb_5;
    case 2: return cb_6;
    case 3: return cb_7;
    case 4: return cb_8;
    case 5: return cb_9;
    default: return nullptr;
  }
}

// The boxes exclude each other through playTypeClicked, so the order of the tests does not decide
// anything. None results before a first choice and after the ticked box has been unticked.
zjsh::PlayType w_zjsh::playType() const {
  if (cbx_4->checked()) return zjsh::PlayType::Front2;
  if (cbx_5->checked()) return zjsh::PlayType::Back2;
  if (cbx_6->checked()) return zjsh::PlayType::Front3;
  if (cbx_7->checked()) return zjsh::PlayType::Back3;
  return zjsh::PlayType::None;
}

// ---- page choice, download and parse ----------------------------------------

void w_zjsh::tab_1_selectionchanged(int, int newIndex) {
  // Stored before the check below, so li_index follows the visible tab even when nothing is
  // downloaded.
  li_index = newIndex;
  // All three boxes can be off, because unticking the chosen one does not tick another. The
  // download would then have no period count, so the user is asked to pick one first.
  if (!cbx_1->checked() && !cbx_2->checked() && !cbx_3->checked()) {
    rt::messageBox(kTip, QStringLiteral("请选择好统计期数据在进行此项操作。"));
    return;
  }
  // The reduction buttons start out disabled, and each is enabled once its position's page has
  // been chosen, whether or not the download then succeeds. Whether the button can be seen depends
  // on the play type, in playTypeClicked.
  if (rt::CommandButton* b = reduceButton(li_index)) b->setEnabled(true);
  cb_2_clicked();
}

void w_zjsh::cb_2_clicked() {
  // The last of the ticked boxes in the order 100, 50, 20 decides.
  int periods = 0;
  // periods stays 0 when no box is ticked, a case the tab handler stops before it calls this step.
  if (cbx_3->checked()) periods = 100;
  if (cbx_2->checked()) periods = 50;
  if (cbx_1->checked()) periods = 20;
  // Emptied before anything can fail, so that every early return below leaves nothing for
  // cb_3_clicked to parse.
  delivered_.clear();
  // The address depends on the chosen game, the number of periods and the position in li_index.
  const QUrl url = zjsh::pageUrl(zjsh::siteHost(), marlinapp::game().trimmed(), periods, li_index);
  // A page that failed to arrive must not let an older page's numbers stand
  // for this choice: the grids stay as they were and the user is told.
  const QString failed = QStringLiteral("杀号数据下载失败，请检查网络连接后再试。");
  if (!url.isValid()) {
    rt::messageBox(kTip, failed);
    return;
  }
  rt::FetchResult r;
  {
    // The inner block ends the busy cursor before any of the message boxes below appears.
    rt::BusyCursor busy;
    r = rt::fetchUrl(url, 15000, this);
  }
  // Tested before r.ok, so that closing the window during a download does not bring up the failure
  // message.
  if (r.cancelled) return;  // the window is closing
  if (!r.ok) {
    rt::messageBox(kTip, failed);
    return;
  }
  // The download itself may succeed and still bring a page without the statistics. An empty cut
  // marks that case, and it gets a message of its own.
  const QString cut = zjsh::cutPage(rt::decodePage(r.body, r.contentType));
  if (cut.isEmpty()) {
    rt::messageBox(kTip, QStringLiteral("下载的页面中没有杀号统计数据。"));
    return;
  }
  zjsh::writeCache(cut);
  // Hands the cut text to cb_3_clicked, which runs next and takes it out again.
  delivered_ = cut;
  cb_3_clicked();
}

void w_zjsh::cb_3_clicked() {
  // A non-null grid also proves that li_index lies in 1 to 5, so the killField() call at the end
  // cannot return null.
  rt::DataWindow* grid = positionGrid(li_index);
  if (delivered_.isEmpty() || !grid) return;
  rt::BusyCursor busy;
  // Takes the text and empties delivered_ in one step, so a page is parsed only once; another call
  // without a new download returns at the check above.
  const QString text = std::exchange(delivered_, QString());
  // Clears the rows of the page shown before, as the parse writes its rows into this same grid.
  grid->grid().reset();
  const zjsh::ParseResult res = zjsh::parsePage(text, li_index, &grid->grid());
  // Without a current period in the page, the issue field keeps its text.
  if (res.currentPeriod) sle_1->setText(*res.currentPeriod);
  // Replaces whatever the kill field held, including numbers the user typed, each time a page for
  // this position arrives.
  killField(li_index)->setText(res.killText);
}

// Keeps at most one period box ticked. Ticking a box downloads nothing by itself; the new count is
// used the next time a tab is selected.
void w_zjsh::periodBoxClicked(rt::CheckBox* box) {
  if (!box->checked()) return;
  for (rt::CheckBox* b : {cbx_1, cbx_2, cbx_3})
    if (b != box) b->setChecked(false);
}

void w_zjsh::cbx_1_clicked() { periodBoxClicked(cbx_1); }
void w_zjsh::cbx_2_clicked() { periodBoxClicked(cbx_2); }
void w_zjsh::cbx_3_clicked() { periodBoxClicked(cbx_3); }

// ---- combination list ------------------------------------------------------

void w_zjsh::cb_1_clicked() {
  // Starts over with all ordered pairs: dw_6 gets the full list, and the working list and its text
  // are emptied, so no combinations of an earlier play type remain.
  dw_6->grid().reset();
  dw_6->grid().setColumn("ls_issue", zjsh::orderedPairs());
  dw_7->grid().reset();
  mle_1->setText(QString());
}

void w_zjsh::cb_4_clicked() {
  // The same fresh start as in cb_1_clicked, with ordered triples for the three-number play types.
  dw_6->grid().reset();
  dw_6->grid().setColumn("ls_issue", zjsh::orderedTriples());
  dw_7->grid().reset();
  mle_1->setText(QString());
}

// Makes the ticked box the only one, loads the matching full list and opens the inputs of the
// positions it covers. Each tick discards the working list, even when 前二 and 后二, which use the
// same pairs, are exchanged.
void w_zjsh::playTypeClicked(rt::CheckBox* box) {
  // Unticking a box leaves the lists, fields and buttons as they are; only playType() then returns
  // None.
  if (!box->checked()) return;
  for (rt::CheckBox* b : {cbx_4, cbx_5, cbx_6, cbx_7})
    if (b != box) b->setChecked(false);
  if (box == cbx_4 || box == cbx_5)
    cb_1_clicked();
  else
    cb_4_clicked();
  // With the next line this gives the covered positions: 前二 1 to 2, 后二 4 to 5, 前三 1 to 3 and 后三 3
  // to 5. Position 3 thus belongs to both three-number types.
  const int first = box == cbx_4 || box == cbx_6 ? 1 : box == cbx_5 ? 4 : 3;
  const int last = box == cbx_4 ? 2 : box == cbx_6 ? 3 : 5;
  for (int p = 1; p <= 5; ++p) {
    const bool covered = p >= first && p <= last;
    // Fields outside the range are disabled but keep their text, which is there again when a later
    // play type covers them.
    killField(p)->setEnabled(covered);
    toleranceField(p)->setEnabled(covered);
  }
  // Sets visibility only. A visible button still stays disabled until its position's tab has been
  // chosen with a period box ticked.
  for (int p = 1; p <= 5; ++p) reduceButton(p)->setVisible(p >= first && p <= last);
}

void w_zjsh::cbx_4_clicked() { playTypeClicked(cbx_4); }
void w_zjsh::cbx_5_clicked() { playTypeClicked(cbx_5); }
void w_zjsh::cbx_6_clicked() { playTypeClicked(cbx_6); }
void w_zjsh::cbx_7_clicked() { playTypeClicked(cbx_7); }

// ---- reductions ----------------------------------------------------------------

void w_zjsh::setWorkingList(const QStringList& items) {
  // Writes the rows and the text together because they have different readers: further reductions,
  // the count and the hand-off take the rows of dw_7, while copying takes the text of mle_1.
  dw_7->grid().reset();
  dw_7->grid().setColumn("ls_issue", items);
  mle_1->setText(zjsh::listText(items));
}

void w_zjsh::reduceBy(int position) {
  // Read once, since the lambda below needs it for each item: the play type decides which number
  // of a combination stands at the given position. In 后三, for example, position 3 is the first of
  // the three.
  const zjsh::PlayType play = playType();
  // reduce() gets both the full and the working list, along with whether the text box is empty,
  // and returns its result without touching the controls. The lists are replaced only if it
  // reports a change.
  const zjsh::Reduction r = zjsh::reduce(
      mle_1->text().isEmpty(), dw_6->grid().column("ls_issue"), dw_7->grid().column("ls_issue"),
      killField(position)->text(), toleranceField(position)->text(),
      [&](const QString& item) { return zjsh::numberAt(item, position, play); });
  if (r.changed) setWorkingList(r.working);
  if (r.outcome == zjsh::Reduction::NoFullList)
    rt::messageBox(kTip, QStringLiteral("请先设定好“选二或选三注数后在进行此项操作。”"));
  else if (r.outcome == zjsh::Reduction::NoKillNumbers)
    rt::messageBox(kTip, QStringLiteral("当前没有任何可以缩水的条件号码。"));
  // Counted from the rows after any update, so the number shown matches the working list for every
  // outcome.
  st_10->setText(QString::number(dw_7->rowCount()));
}

// The five buttons stand for positions 1 to 5 from 万 to 个, so cb_7, for example, reduces by the 百
// position.
void w_zjsh::cb_5_clicked() { reduceBy(1); }
void w_zjsh::cb_6_clicked() { reduceBy(2); }
void w_zjsh::cb_7_clicked() { reduceBy(3); }
void w_zjsh::cb_8_clicked() { reduceBy(4); }
void w_zjsh::cb_9_clicked() { reduceBy(5); }

// ---- copy and hand-off -------------------------------------------------------

void w_zjsh::cb_10_clicked() {
  // Copies what the text box shows, not the rows of dw_7.
  QString text = mle_1->text();
  if (text.isEmpty()) {
    rt::messageBox(kTip, QStringLiteral("当前没有任何号码可复制。"));
    return;
  }
  mle_1->selectText(1, int(text.size()));
  // The text goes to the clipboard with CR LF line ends, the form that Windows programs expect
  // when pasting.
  rt::setClipboardText(rt::withCrLf(text));
  rt::messageBox(kTip, QStringLiteral("号码已成功复制到了剪切板！"));
}

void w_zjsh::cb_11_clicked() {
  // Tests the rows rather than the text box, because the rows are what gets handed over.
  if (dw_7->rowCount() == 0) {
    rt::messageBox(kTip, QStringLiteral("当前没有任何注数可以添加到旗鱼选号。"));
    return;
  }
  const QStringList items = dw_7->grid().column("ls_issue");
  // Pairs go to w_zx and triples to w_zx_3, with front or back telling which positions they are
  // for. The items fit the ticked type because ticking another one empties dw_7. At most one of
  // the four tests holds; with every box unticked nothing is handed over.
  if (cbx_4->checked()) filter::handOver<w_zx>(items, filter::PlayPosition::Front);
  if (cbx_5->checked()) filter::handOver<w_zx>(items, filter::PlayPosition::Back);
  if (cbx_6->checked()) filter::handOver<w_zx_3>(items, filter::PlayPosition::Front);
  if (cbx_7->checked()) filter::handOver<w_zx_3>(items, filter::PlayPosition::Back);
}
