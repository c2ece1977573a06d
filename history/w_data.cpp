/*
 * Runs the window in which stored draws are listed, added, modified, imported, exported, deleted
 * and updated from a web page. The list dw_1 is a copy of the table: a change is checked first,
 * then sent through sqlca, and after success the list is read again instead of being edited in
 * place. Imports go from file text to an ImportPlan to insertDraws; the online update goes from
 * fetchDayPage through fetchedCut_ to the buffers dw_2 and dw_3. The row picked last lives in
 * chosen_ and il_row, which the modify and delete pages need before they act.
 */
#include "history/w_data.h"

#include <QDir>
#include <QSet>
#include <QUrl>

#include "history/draws.h"
#include "resources/draw_table.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/dialogs.h"
#include "runtime/fetch.h"
#include "runtime/grid_db.h"
#include "runtime/ini.h"
#include "runtime/textfile.h"

namespace {

using rt::ControlSpec;
using rt::FontSpec;
using rt::Kind;

const QString kTip = QStringLiteral("提示！");
const QString kError = QStringLiteral("错误！");
const QString kImportError = QStringLiteral("数据导入出错，请检查要导入的数据是否符合条件。");
// Shown when the database refuses the insert, together with its own words; kImportError covers
// what goes wrong before that, such as an unreadable file or a refused line.
const QString kSaveError =
    QStringLiteral("数据保存失败，没有导入任何数据，请检查要导入的数据是否符合条件。");
const QString kNoData = QStringLiteral("请先导入数据后在进行此项操作。");
const QString kChooseToDelete = QStringLiteral("请选择好要删除的数据后在进行此项操作。");
const QString kTextFilter = QStringLiteral("Text Files(*.txt),*.txt");

// Objects in one source file are initialized from top to bottom, and kLayout copies these lists
// and the fonts below into its entries. They have to stay above it, or the pickers would be built
// from lists that do not exist yet.
const QStringList kNumbers = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};
const QStringList kCounts = {"100",  "200",  "300",  "500",   "1000",
                             "2000", "3000", "5000", "10000", "20000"};

// Starts with a slash, so the constructor strips trailing slashes from the configured host before
// joining the two.
constexpr const char* kDownloadPath = "/cqssc/haoma/down/";
constexpr const char* kDefaultHost = "http://localhost";
// In milliseconds: one page download may take up to 15 seconds.
constexpr int kFetchTimeoutMs = 15000;

const FontSpec kBold{.bold = true};
const FontSpec kBig{.pointSize = 10};

// Creation order: the controls first, their frames after them (frames lie below).
// clang-format off
const ControlSpec kLayout[] = {
    {.name = "dw_1", .kind = Kind::Grid, .x = 0, .y = 8, .w = 1463, .h = 1468, .vScroll = true,
     .gridObject = &history::dw_datasj7()},
    {.name = "tab_1", .kind = Kind::Tab, .x = 1495, .y = 12, .w = 1573, .h = 1464},
    {.name = "tabpage_1", .kind = Kind::TabPage, .text = "添加  ", .parent = "tab_1"},
    {.name = "tabpage_2", .kind = Kind::TabPage, .text = "修改  ", .parent = "tab_1"},
    {.name = "tabpage_3", .kind = Kind::TabPage, .text = "导入  ", .parent = "tab_1"},
    {.name = "tabpage_4", .kind = Kind::TabPage, .text = "导出  ", .parent = "tab_1"},
    {.name = "tabpage_5", .kind = Kind::TabPage, .text = "删除  ", .parent = "tab_1"},

    // add page: manual entry
    {.name = "st_1", .kind = Kind::StaticText, .text = "彩票期号：", .x = 50, .y = 88, .w = 402,
     .h = 64, .parent = "tabpage_1"},
    {.name = "sle_1", .kind = Kind::SingleLineEdit, .x = 421, .y = 76, .w = 773, .h = 88,
     .parent = "tabpage_1", .font = kBold, .limit = 11},
    {.name = "cb_1", .kind = Kind::CommandButton, .text = "添加", .x = 1248, .y = 68, .w = 247,
     .h = 244, .parent = "tabpage_1"},
    {.name = "st_2", .kind = Kind::StaticText, .text = "开奖号码：", .x = 50, .y = 240, .w = 375,
     .h = 64, .parent = "tabpage_1"},
    {.name = "ddlb_1", .kind = Kind::DropDownListBox, .x = 421, .y = 216, .w = 155, .h = 1096,
     .parent = "tabpage_1", .items = kNumbers, .vScroll = true},
    {.name = "ddlb_2", .kind = Kind::DropDownListBox, .x = 576, .y = 216, .w = 155, .h = 1096,
     .parent = "tabpage_1", .items = kNumbers, .vScroll = true},
    {.name = "ddlb_3", .kind = Kind::DropDownListBox, .x = 731, .y = 216, .w = 155, .h = 1096,
     .parent = "tabpage_1", .items = kNumbers, .vScroll = true},
    {.name = "ddlb_4", .kind = Kind::DropDownListBox, .x = 887, .y = 216, .w = 155, .h = 1096,
     .parent = "tabpage_1", .items = kNumbers, .vScroll = true},
    {.name = "ddlb_5", .kind = Kind::DropDownListBox, .x = 1042, .y = 216, .w = 155, .h = 1096,
     .parent = "tabpage_1", .items = kNumbers, .vScroll = true},
    {.name = "sle_10", .kind = Kind::SingleLineEdit, .x = 421, .y = 320, .w = 151, .h = 88,
     .parent = "tabpage_1", .limit = 2},
    {.name = "sle_11", .kind = Kind::SingleLineEdit, .x = 576, .y = 320, .w = 151, .h = 88,
     .parent = "tabpage_1", .limit = 2},
    {.name = "sle_12", .kind = Kind::SingleLineEdit, .x = 731, .y = 320, .w = 151, .h = 88,
     .parent = "tabpage_1", .limit = 2},
    {.name = "sle_13", .kind = Kind::SingleLineEdit, .x = 887, .y = 320, .w = 151, .h = 88,
     .parent = "tabpage_1", .limit = 2},
    {.name = "sle_14", .kind = Kind::SingleLineEdit, .x = 1047, .y = 320, .w = 151, .h = 88,
     .parent = "tabpage_1", .limit = 2},
    {.name = "cbx_1", .kind = Kind::CheckBox, .text = "录入二", .x = 96, .y = 448, .w = 293,
     .h = 64, .parent = "tabpage_1", .checked = true},
    {.name = "sle_15", .kind = Kind::SingleLineEdit, .x = 416, .y = 428, .w = 768, .h = 96,
     .parent = "tabpage_1", .limit = 15},
    {.name = "st_13", .kind = Kind::StaticText,
     .text = "录入二格式：01 02 03 04 05或01,02,03,04,05", .x = 105, .y = 532, .w = 1312, .h = 64,
     .parent = "tabpage_1"},
    // add page: online update
    {.name = "st_8", .kind = Kind::StaticText,
     .text = "注：在使用在线更新时，如果缺少那天的数据您就选择那天的日期就可以把，一天的数据都补全！",
     .x = 69, .y = 768, .w = 1390, .h = 200, .parent = "tabpage_1",
     .textColor = QColor(200, 0, 0)},
    {.name = "st_7", .kind = Kind::StaticText, .text = "请选择要更新的日期", .x = 69, .y = 996,
     .w = 380, .h = 128, .parent = "tabpage_1"},
    {.name = "dp_1", .kind = Kind::DatePicker, .x = 471, .y = 1004, .w = 462, .h = 104,
     .parent = "tabpage_1", .date = QDate(2014, 8, 22), .minDate = QDate(1800, 1, 1),
     .maxDate = QDate(2998, 12, 31)},
    {.name = "cb_7", .kind = Kind::CommandButton, .text = "在线更新", .x = 1010, .y = 988,
     .w = 457, .h = 136, .parent = "tabpage_1"},
    {.name = "cb_15", .kind = Kind::CommandButton, .text = "在线更新", .x = 1010, .y = 988,
     .w = 457, .h = 136, .parent = "tabpage_1"},
    {.name = "cb_8", .kind = Kind::CommandButton, .text = "在线更新1", .x = 1010, .y = 1140,
     .w = 457, .h = 100, .parent = "tabpage_1", .visible = false},
    {.name = "cb_14", .kind = Kind::CommandButton, .text = "在线更新2", .x = 1010, .y = 1140,
     .w = 457, .h = 100, .parent = "tabpage_1", .visible = false},
    {.name = "em_1", .kind = Kind::EditMask, .x = 562, .y = 520, .w = 457, .h = 92,
     .parent = "tabpage_1", .visible = false, .mask = "yyyy-mm-dd"},
    {.name = "em_3", .kind = Kind::EditMask, .x = 119, .y = 604, .w = 411, .h = 96,
     .parent = "tabpage_1", .visible = false, .mask = "yyyy/mm/dd"},
    {.name = "sle_16", .kind = Kind::SingleLineEdit, .text = "88888", .x = 471, .y = 1140,
     .w = 300, .h = 88, .parent = "tabpage_1", .visible = false},
    {.name = "st_9", .kind = Kind::StaticText, .text = "备用的---->", .x = 69, .y = 1150,
     .w = 400, .h = 64, .parent = "tabpage_1", .visible = false},
    {.name = "em_2", .kind = Kind::EditMask, .text = "1", .x = 1376, .y = 1176, .w = 91, .h = 80,
     .parent = "tabpage_1", .backColor = QColor(255, 0, 0), .mask = "##"},
    {.name = "st_10", .kind = Kind::StaticText, .text = "当前数据库中共有：", .x = 69,
     .y = 1184, .w = 600, .h = 64, .parent = "tabpage_1", .font = kBig},
    {.name = "st_11", .kind = Kind::StaticText, .x = 669, .y = 1184, .w = 200, .h = 64,
     .parent = "tabpage_1", .font = {.pointSize = 10, .bold = true},
     .textColor = QColor(200, 0, 0), .align = Qt::AlignRight | Qt::AlignVCenter},
    {.name = "st_12", .kind = Kind::StaticText, .text = "条数据", .x = 890, .y = 1184,
     .w = 260, .h = 64, .parent = "tabpage_1", .font = kBig},
    {.name = "gb_8", .kind = Kind::GroupBox, .text = "[手动更新]", .x = 32, .y = 0, .w = 1481,
     .h = 668, .parent = "tabpage_1"},
    {.name = "gb_1", .kind = Kind::GroupBox, .text = "[在线更新]", .x = 32, .y = 688, .w = 1481,
     .h = 620, .parent = "tabpage_1"},

    // modify page
    {.name = "st_3", .kind = Kind::StaticText, .text = "期号：", .x = 50, .y = 256, .w = 229,
     .h = 68, .parent = "tabpage_2"},
    {.name = "sle_2", .kind = Kind::SingleLineEdit, .x = 261, .y = 248, .w = 681, .h = 92,
     .parent = "tabpage_2", .font = kBold, .limit = 11},
    {.name = "st_4", .kind = Kind::StaticText, .text = "号码：", .x = 50, .y = 408, .w = 233,
     .h = 68, .parent = "tabpage_2"},
    {.name = "sle_3", .kind = Kind::SingleLineEdit, .x = 265, .y = 392, .w = 114, .h = 92,
     .parent = "tabpage_2", .limit = 2},
    {.name = "sle_6", .kind = Kind::SingleLineEdit, .x = 407, .y = 392, .w = 114, .h = 92,
     .parent = "tabpage_2", .limit = 2},
    {.name = "sle_7", .kind = Kind::SingleLineEdit, .x = 549, .y = 392, .w = 114, .h = 92,
     .parent = "tabpage_2", .limit = 2},
    {.name = "sle_8", .kind = Kind::SingleLineEdit, .x = 690, .y = 392, .w = 114, .h = 92,
     .parent = "tabpage_2", .limit = 2},
    {.name = "sle_9", .kind = Kind::SingleLineEdit, .x = 832, .y = 392, .w = 114, .h = 92,
     .parent = "tabpage_2", .limit = 2},
    {.name = "cb_2", .kind = Kind::CommandButton, .text = "修改", .x = 1038, .y = 240, .w = 379,
     .h = 256, .parent = "tabpage_2", .enabled = false},
    {.name = "gb_2", .kind = Kind::GroupBox, .text = "请在下面添加修改的开奖数据", .x = 23,
     .y = 36, .w = 1486, .h = 1164, .parent = "tabpage_2"},

    // import page
    {.name = "shl_1", .kind = Kind::StaticHyperLink, .text = "时时彩数据下载", .x = 256,
     .y = 248, .w = 402, .h = 96, .parent = "tabpage_3", .font = {.underline = true},
     .textColor = QColor(0, 0, 255), .handCursor = true},
    {.name = "ddlb_6", .kind = Kind::DropDownListBox, .x = 50, .y = 652, .w = 549, .h = 544,
     .parent = "tabpage_3", .items = kCounts, .allowEdit = true, .vScroll = true},
    {.name = "cb_16", .kind = Kind::CommandButton, .text = "追加导入", .x = 965, .y = 652,
     .w = 457, .h = 120, .parent = "tabpage_3", .enabled = false},
    {.name = "cb_11", .kind = Kind::CommandButton, .text = " 数据在线下载更新", .x = 69,
     .y = 228, .w = 681, .h = 120, .parent = "tabpage_3", .visible = false},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "导入", .x = 1024, .y = 232, .w = 402,
     .h = 116, .parent = "tabpage_3"},
    {.name = "gb_3", .kind = Kind::GroupBox, .text = "请在下面操作导入数据", .x = 23, .y = 36,
     .w = 1490, .h = 576, .parent = "tabpage_3"},

    // export page
    {.name = "cb_4", .kind = Kind::CommandButton, .text = "导出", .x = 1070, .y = 168, .w = 398,
     .h = 120, .parent = "tabpage_4"},
    {.name = "gb_4", .kind = Kind::GroupBox, .text = "请在下面操作导出数据", .x = 27, .y = 36,
     .w = 1495, .h = 352, .parent = "tabpage_4"},

    // delete page
    {.name = "rb_1", .kind = Kind::RadioButton, .text = "删除所有数据", .x = 55, .y = 188,
     .w = 521, .h = 80, .parent = "tabpage_5"},
    {.name = "cb_5", .kind = Kind::CommandButton, .text = "删除", .x = 1120, .y = 172, .w = 352,
     .h = 112, .parent = "tabpage_5", .enabled = false},
    {.name = "rb_2", .kind = Kind::RadioButton, .text = "删除我选数据", .x = 46, .y = 424,
     .w = 521, .h = 80, .parent = "tabpage_5"},
    {.name = "st_5", .kind = Kind::StaticText, .text = "期 号", .x = 229, .y = 612, .w = 178,
     .h = 64, .parent = "tabpage_5"},
    {.name = "sle_4", .kind = Kind::SingleLineEdit, .x = 398, .y = 596, .w = 581, .h = 88,
     .parent = "tabpage_5", .font = kBold, .textColor = QColor(0, 0, 255)},
    {.name = "st_6", .kind = Kind::StaticText, .text = "号 码", .x = 229, .y = 752, .w = 178,
     .h = 64, .parent = "tabpage_5"},
    {.name = "sle_5", .kind = Kind::SingleLineEdit, .x = 398, .y = 736, .w = 581, .h = 88,
     .parent = "tabpage_5", .font = kBold, .textColor = QColor(0, 0, 255), .limit = 2},
    {.name = "cb_6", .kind = Kind::CommandButton, .text = "删除", .x = 1015, .y = 592, .w = 334,
     .h = 240, .parent = "tabpage_5", .enabled = false},
    {.name = "cb_10", .kind = Kind::CommandButton, .text = "删除大于所选期号所有数据", .x = 215,
     .y = 876, .w = 1129, .h = 196, .parent = "tabpage_5", .enabled = false},
    {.name = "cb_9", .kind = Kind::CommandButton, .text = "删除小于所选期号所有数据", .x = 215,
     .y = 1096, .w = 1129, .h = 196, .parent = "tabpage_5", .enabled = false},
    {.name = "gb_5", .kind = Kind::GroupBox, .text = "请在下面选择你要删除的开奖数据", .x = 5,
     .y = 36, .w = 1522, .h = 104, .parent = "tabpage_5"},
    {.name = "gb_6", .kind = Kind::GroupBox, .x = 5, .y = 100, .w = 1522, .h = 236,
     .parent = "tabpage_5"},
    {.name = "gb_7", .kind = Kind::GroupBox, .x = 5, .y = 296, .w = 1522, .h = 1028,
     .parent = "tabpage_5"},
};
// clang-format on

// A file's text (see rt::decodeText).
std::optional<QString> readTextFile(const QString& path) {
  // No value means that the read itself failed. A file that was read but holds no text still gives
  // a value, so callers test for emptiness on their own.
  const std::optional<QByteArray> bytes = rt::readFile(path);
  if (!bytes) return std::nullopt;
  return rt::decodeText(*bytes);
}

// Only web addresses go to the browser or the network.
bool isWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// A box after a failed statement carries the database's own words.
QString withDatabaseText(const QString& text) {
  // SQLErrText belongs to the shared sqlca and describes a recent statement, so call this right
  // after the failure, before another statement such as a re-read runs on it. With no database
  // text the message stays as it is, without a trailing line break.
  const QString why = sqlca.SQLErrText.trimmed();
  return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}

// The numbers of every listed draw by issue: what the table held at the
// list's last read.
history::StoredDraws listedDraws(const rt::Grid& list) {
  // Built from the list in memory, without a query. The issues are trimmed because the import
  // planners look draws up by trimmed issue; if two rows shared an issue, the later one would win.
  history::StoredDraws out;
  out.reserve(list.rowCount());
  for (const draws::Draw& d : draws::readDraws(list)) out.insert(d.issue.trimmed(), d.numbers);
  return out;
}

// A picker with nothing picked gives the empty text.
QString picked(const rt::DropDownListBox* list) {
  // The result goes straight into the list of numbers that cb_1_clicked tests and hands to
  // checkDraw, so a null text is turned into a plain empty one here.
  const QString t = list->text();
  return t.isNull() ? QStringLiteral("") : t;
}

}  // namespace

QString w_data::drawsHost() {
  // Looked up at each online update, while the download host is looked up when the constructor
  // builds the link.
  return rt::profileString(marlinapp::kSystemIni, "web", "draws", kDefaultHost).trimmed();
}

QString w_data::downloadHost() {
  return rt::profileString(marlinapp::kSystemIni, "web", "download", kDefaultHost).trimmed();
}

w_data::w_data(QWidget* parent) : rt::Window(parent) {
  setLayoutSize(3081, 1568);
  setWindowStyle({.minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  setWindowTitle(QStringLiteral("历史数据维护..."));
  // Creates the controls described in kLayout and registers them in controls_ by name. The lookups
  // below depend on it, so it has to run first, and a control renamed in kLayout must be renamed
  // there too.
  rt::applyLayout(this, kLayout, controls_);

  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  tab_1 = controls_.get<rt::Tab>("tab_1");
  tabpage_1 = controls_.get<rt::TabPage>("tabpage_1");
  tabpage_2 = controls_.get<rt::TabPage>("tabpage_2");
  tabpage_3 = controls_.get<rt::TabPage>("tabpage_3");
  tabpage_4 = controls_.get<rt::TabPage>("tabpage_4");
  tabpage_5 = controls_.get<rt::TabPage>("tabpage_5");
  sle_1 = controls_.get<rt::SingleLineEdit>("sle_1");
  ddlb_1 = controls_.get<rt::DropDownListBox>("ddlb_1");
  ddlb_2 = controls_.get<rt::DropDownListBox>("ddlb_2");
  ddlb_3 = controls_.get<rt::DropDownListBox>("ddlb_3");
  ddlb_4 = controls_.get<rt::DropDownListBox>("ddlb_4");
  ddlb_5 = controls_.get<rt::DropDownListBox>("ddlb_5");
  sle_10 = controls_.get<rt::SingleLineEdit>("sle_10");
  sle_11 = controls_.get<rt::SingleLineEdit>("sle_11");
  sle_12 = controls_.get<rt::SingleLineEdit>("sle_12");
  sle_13 = controls_.get<rt::SingleLineEdit>("sle_13");
  sle_14 = controls_.get<rt::SingleLineEdit>("sle_14");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  cbx_1 = controls_.get<rt::CheckBox>("cbx_1");
  sle_15 = controls_.get<rt::SingleLineEdit>("sle_15");
  dp_1 = controls_.get<rt::DatePicker>("dp_1");
  cb_7 = controls_.get<rt::CommandButton>("cb_7");
  cb_15 = controls_.get<rt::CommandButton>("cb_15");
  cb_8 = controls_.get<rt::CommandButton>("cb_8");
  cb_14 = controls_.get<rt::CommandButton>("cb_14");
  em_1 = controls_.get<rt::EditMask>("em_1");
  em_3 = controls_.get<rt::EditMask>("em_3");
  sle_16 = controls_.get<rt::SingleLineEdit>("sle_16");
  st_11 = controls_.get<rt::StaticText>("st_11");
  sle_2 = controls_.get<rt::SingleLineEdit>("sle_2");
  sle_3 = controls_.get<rt::SingleLineEdit>("sle_3");
  sle_6 = controls_.get<rt::SingleLineEdit>("sle_6");
  sle_7 = controls_.get<rt::SingleLineEdit>("sle_7");
  sle_8 = controls_.get<rt::SingleLineEdit>("sle_8");
  sle_9 = controls_.get<rt::SingleLineEdit>("sle_9");
  cb_2 = controls_.get<rt::CommandButton>("cb_2");
  shl_1 = controls_.get<rt::StaticHyperLink>("shl_1");
  ddlb_6 = controls_.get<rt::DropDownListBox>("ddlb_6");
  cb_16 = controls_.get<rt::CommandButton>("cb_16");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  cb_4 = controls_.get<rt::CommandButton>("cb_4");
  rb_1 = controls_.get<rt::RadioButton>("rb_1");
  rb_2 = controls_.get<rt::RadioButton>("rb_2");
  cb_5 = controls_.get<rt::CommandButton>("cb_5");
  sle_4 = controls_.get<rt::SingleLineEdit>("sle_4");
  cb_6 = controls_.get<rt::CommandButton>("cb_6");
  cb_10 = controls_.get<rt::CommandButton>("cb_10");
  cb_9 = controls_.get<rt::CommandButton>("cb_9");
  controls_.get<rt::StaticText>("st_8")->setWordWrap(true);
  controls_.get<rt::StaticText>("st_7")->setWordWrap(true);

  // Three grids without a place in the layout. dw_2 takes the rows parsed from a result page, dw_3
  // collects the new draws of an online update, and dw_4 holds the lines of a two-column file.
  dw_2.setObject(history::dw_text());
  dw_3.setObject(history::dw_datasj());
  dw_4.setObject(history::dw_text());

  // The link leaves the program only for a web address.
  QString host = downloadHost();
  while (host.endsWith(u'/')) host.chop(1);
  const QUrl link(host + QLatin1String(kDownloadPath));
  shl_1->setUrl(isWebAddress(link) ? link : QUrl());

  connect(dw_1, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_1_clicked(row); });
  connect(tab_1, &rt::Tab::selectionChanged, this, &w_data::tab_1_selectionchanged);
  // Pairs each number picker with the edit below it, from left to right.
  const std::pair<rt::DropDownListBox*, rt::SingleLineEdit*> pickers[] = {
      {ddlb_1, sle_10}, {ddlb_2, sle_11}, {ddlb_3, sle_12}, {ddlb_4, sle_13}, {ddlb_5, sle_14}};
  // The lambda copies both pointers under their own names: the pickers array is gone once the
  // constructor returns, while the connections live on.
  for (auto [list, edit] : pickers)
    connect(list, &rt::DropDownListBox::selectionChanged, this,
            [this, list = list, edit = edit](int) { ddlb_selectionchanged(list, edit); });
  // The same handler serves both signals, so the two date masks are also brought in line with the
  // picker when it loses the focus.
  connect(dp_1, &rt::DatePicker::valueChanged, this, &w_data::dp_1_valuechanged);
  connect(dp_1, &rt::DatePicker::loseFocus, this, &w_data::dp_1_valuechanged);
  connect(cb_1, &rt::CommandButton::clicked, this, &w_data::cb_1_clicked);
  connect(cb_2, &rt::CommandButton::clicked, this, &w_data::cb_2_clicked);
  connect(cb_3, &rt::CommandButton::clicked, this, &w_data::cb_3_clicked);
  connect(cb_4, &rt::CommandButton::clicked, this, &w_data::cb_4_clicked);
  connect(ddlb_6, &rt::DropDownListBox::selectionChanged, this, &w_data::ddlb_6_selectionchanged);
  connect(cb_16, &rt::CommandButton::clicked, this, &w_data::cb_16_clicked);
  connect(rb_1, &rt::RadioButton::clicked, this, &w_data::rb_1_clicked);
  connect(rb_2, &rt::RadioButton::clicked, this, &w_data::rb_2_clicked);
  connect(cb_9, &rt::CommandButton::clicked, this, &w_data::cb_9_clicked);
  connect(cb_10, &rt::CommandButton::clicked, this, &w_data::cb_10_clicked);
  connect(cb_6, &rt::CommandButton::clicked, this, &w_data::cb_6_clicked);
  connect(cb_5, &rt::CommandButton::clicked, this, &w_data::cb_5_clicked);
  connect(cb_7, &rt::CommandButton::clicked, this, &w_data::cb_7_clicked);
  connect(cb_15, &rt::CommandButton::clicked, this, &w_data::cb_15_clicked);
  connect(cb_8, &rt::CommandButton::clicked, this, &w_data::cb_8_clicked);
  connect(cb_14, &rt::CommandButton::clicked, this, &w_data::cb_14_clicked);
}

// ---------------------------------------------------------------- window

void w_data::open() {
  rt::BusyCursor busy;
  // The list needs its transaction before the first retrieve.
  dw_1->setTransaction(&sqlca);
  // A negative result is a failed read; 0 is a good read of an empty table. The difference decides
  // below whether a count is shown.
  const bool read = dw_1->retrieve() >= 0;

  const QString game = marlinapp::game().trimmed();
  // cb_7 and cb_15 lie on the same spot with the same caption, so showing one means hiding the
  // other. The game decides which page address and end marker the visible button leads to.
  if (game == QLatin1String("1")) {
    cb_7->setVisible(true);
    cb_15->setVisible(false);
  } else if (game == QLatin1String("2")) {
    cb_15->setVisible(true);
    cb_7->setVisible(false);
  }

  // Rows count from 1, so rowCount() is the last row. The window treats that row as the latest
  // draw: it is scrolled into view here and is the base for the next issue.
  dw_1->scrollToRow(dw_1->rowCount());
  dw_1->setFocus();
  // After a failed read the empty list is not the history: no count of 0.
  st_11->setText(read ? QString::number(dw_1->rowCount()) : QString());
  // The add page is the first one shown: it proposes the next issue at once.
  if (dw_1->rowCount() > 0)
    sle_1->setText(history::nextIssue(dw_1->grid().text(dw_1->rowCount(), 1)));
}

bool w_data::reread() {
  // Rows can move or vanish with a re-read, so a row number kept from before may point to another
  // draw afterwards. That is why chosen_ keeps the issue's text and is looked up again when
  // needed.
  rt::BusyCursor busy;
  return dw_1->retrieve() >= 0;
}

bool w_data::listed(const QString& issue) const {
  // Only the stored side is trimmed; the caller passes an issue without outer blanks. This looks
  // at the list as last read, so a draw stored elsewhere since then is not seen here and is left
  // to the insert itself.
  return dw_1->grid().find(
             [&issue](const rt::Grid& g, int r) { return g.text(r, 1).trimmed() == issue; }, 1,
             dw_1->rowCount()) > 0;
}

void w_data::dw_1_clicked(int row) {
  // A click that hits no row keeps the earlier choice and its fields.
  if (row <= 0 || row > dw_1->rowCount()) return;
  sle_4->setText(dw_1->grid().text(row, 1));
  // The choice is kept twice for different uses: il_row merely tells deleteRelative that a row has
  // been picked, while chosen_ is the key by which the modify page finds and updates the draw.
  il_row = row;
  chosen_ = dw_1->grid().text(row, 1);
  // cb_2_clicked switches this button off at each attempt that has a chosen row, so a click in the
  // list is what arms the next change.
  cb_2->setEnabled(true);
  // With the modify page already open no tab change will follow, so its fields are filled now.
  if (tab_1->selectedTab() == 2) showChosenOnModifyPage();
}

void w_data::tab_1_selectionchanged(int, int newIndex) {
  const int n = dw_1->rowCount();
  // Tab numbers start at 1: 1 is the add page and 2 the modify page. The other pages need no
  // preparation.
  if (newIndex == 1) {
    if (n == 0) {
      rt::messageBox(kTip, kNoData);
      return;
    }
    // Proposes the number after the last row's, for example "20140822002" after "20140822001". If
    // that issue is no whole number, the field is emptied.
    sle_1->setText(history::nextIssue(dw_1->grid().text(n, 1)));
    // A successful add switches the button off; coming back to this page makes it usable again.
    cb_1->setEnabled(true);
  } else if (newIndex == 2) {
    if (n == 0) {
      rt::messageBox(kTip, kNoData);
      return;
    }
    // Without a picked row the last issue is shown merely as a start: cb_2_clicked still asks for
    // a choice from the list before it changes anything.
    if (chosen_)
      showChosenOnModifyPage();
    else
      sle_2->setText(dw_1->grid().text(n, 1));
  }
}

void w_data::showChosenOnModifyPage() {
  // Call this only while chosen_ holds a value; both callers make sure of that. The row is
  // searched by issue, and if a delete has removed it in the meantime, the issue stays in its
  // field and the five numbers are cleared.
  const QString issue = *chosen_;
  const int row = dw_1->grid().find(
      [&issue](const rt::Grid& g, int r) { return g.text(r, 1) == issue; }, 1, dw_1->rowCount());
  sle_2->setText(issue);
  rt::SingleLineEdit* fields[] = {sle_3, sle_6, sle_7, sle_8, sle_9};
  // Column 1 is the issue and columns 2 to 6 are the numbers, hence i + 2: sle_3 shows column 2
  // and sle_9 column 6.
  for (int i = 0; i < 5; ++i)
    fields[i]->setText(row > 0 ? dw_1->grid().text(row, i + 2) : QString());
}

// ---------------------------------------------------------------- adding

void w_data::ddlb_selectionchanged(rt::DropDownListBox* list, rt::SingleLineEdit* edit) {
  // The edit mirrors the pick; cb_1_clicked takes its numbers from the pickers themselves.
  edit->setText(list->text());
}

void w_data::dp_1_valuechanged() {
  // Both masks follow the picker, each in its own date format. The day that is downloaded comes
  // from the picker's value and not from these texts.
  em_1->setText(dp_1->text());
  em_3->setText(dp_1->text());
}

void w_data::cb_1_clicked() {
  const QString issue = sle_1->text();
  // The checkbox, ticked at the start, chooses between the typed line and the five pickers. Either
  // way the list has five entries, so numbers[0] below exists even for an empty line;
  // "01,02,03,04,05" gives "01" to "05".
  const QStringList numbers = cbx_1->checked()
                                  ? history::typedNumbers(sle_15->text())
                                  : QStringList{picked(ddlb_1), picked(ddlb_2), picked(ddlb_3),
                                                picked(ddlb_4), picked(ddlb_5)};
  // An empty first number is taken as nothing entered yet and gets its own hint. Gaps in the other
  // four are left to checkDraw.
  if (numbers[0].isEmpty()) {
    rt::messageBox(kTip, QStringLiteral("请输入开奖号码后在按添加按键。"));
    return;
  }
  if (issue.isEmpty()) return;

  const QString refused = QStringLiteral("数据添加出现错误，请重新核对后在试。");
  const draws::Checked c = draws::checkDraw(issue, numbers);
  // The order matters: c.draw is used for the lookup only after the check has passed. A known
  // issue is refused here before the database is asked.
  if (!c.ok() || listed(c.draw.issue)) {
    rt::messageBox(kTip, refused);
    return;
  }
  // The list holds only what the table holds: the draw goes to the table
  // first, and the list is read again.
  rt::BusyCursor busy;
  if (!draws::insertDraws(sqlca, {c.draw})) {
    // Nothing was stored and the list was not touched: it still shows the
    // table, and a re-read would only wait for the same lock again.
    rt::messageBox(kTip, withDatabaseText(refused));
    return;
  }
  reread();
  dw_1->scrollToRow(dw_1->rowCount());
  dw_1->setFocus();
  rt::messageBox(kTip, QStringLiteral("您已成功的添加了一条数据。"));
  dw_1->scrollToRow(dw_1->rowCount());
  // One press adds one draw. The button returns when the add page is selected again, which also
  // proposes a fresh issue.
  cb_1->setEnabled(false);
}

// ---------------------------------------------------------------- modifying

void w_data::cb_2_clicked() {
  const QString issue = sle_2->text().trimmed();
  const QStringList numbers = {sle_3->text().trimmed(), sle_6->text().trimmed(),
                               sle_7->text().trimmed(), sle_8->text().trimmed(),
                               sle_9->text().trimmed()};
  // Finds the draw by the issue picked in the list and not by sle_2, because the user may have
  // typed a new issue there. The test of chosen_ comes first, since an empty optional must not be
  // dereferenced; no choice and a vanished row both end as 0.
  const int row =
      chosen_
          ? dw_1->grid().find([this](const rt::Grid& g, int r) { return g.text(r, 1) == *chosen_; },
                              1, dw_1->rowCount())
          : 0;
  if (row <= 0) {
    rt::messageBox(kTip, QStringLiteral("请先在左边的列表中选择要修改的数据。"));
    return;
  }
  // Switched off before the checks, so a refused change also needs a new click in the list before
  // the next attempt.
  cb_2->setEnabled(false);
  const QString failed = QStringLiteral("数据修改失败，请重新修改。");
  const draws::Checked c = draws::checkDraw(issue, numbers);
  // A draw may keep its own issue but not take another's. With "20140822001" chosen, changing just
  // its numbers passes although that issue is listed; renaming it to a listed "20140822002" is
  // refused.
  if (!c.ok() || (c.draw.issue != chosen_->trimmed() && listed(c.draw.issue))) {
    rt::messageBox(kTip, failed);
    return;
  }
  rt::BusyCursor busy;
  // The old issue selects the stored draw and c.draw brings the new values, so the issue itself
  // can be changed in the same step.
  if (!draws::modifyDraw(sqlca, *chosen_, c.draw)) {
    // The list still shows what the table holds, not the refused values.
    rt::messageBox(kTip, withDatabaseText(failed));
    return;
  }
  // The choice follows the draw to its new issue; otherwise the next lookup would search for the
  // old one and find nothing.
  chosen_ = c.draw.issue;
  reread();
  marlinapp::runMainOpenHandler();
  rt::messageBox(
      kTip, QStringLiteral("您已成功的修改了{") + c.draw.issue + QStringLiteral("}这条数据。"));
}

// ---------------------------------------------------------------- import and export

void w_data::cb_4_clicked() {
  if (dw_1->rowCount() == 0) {
    rt::messageBox(kTip, QStringLiteral("没有可以导出的注数，请正确操作。"));
    return;
  }
  const QString failed = QStringLiteral("出错了，请仔细核对后在试！");
  const rt::FileChoice fc = rt::getFileSaveName(QStringLiteral("请输入导出的文件名"), {},
                                                QStringLiteral("TXT"), kTextFilter);
  // Any answer but 1 ends here, with the same box as a failed save.
  if (fc.rc != 1) {
    rt::messageBox(kTip, failed);
    return;
  }
  // Writes the rows of the list as last read; the table is not queried for an export.
  if (dw_1->grid().saveAsText(fc.path) == 1)
    rt::messageBox(QStringLiteral("成功"), QStringLiteral("导出文件成功"));
  else
    rt::messageBox(kTip, failed);
}

void w_data::cb_3_clicked() {
  const rt::FileChoice fc = rt::getFileOpenName(QStringLiteral("请选择导入的文件"), {},
                                                QStringLiteral("TXT"), kTextFilter);
  if (fc.rc != 1) {
    rt::messageBox(kError, kImportError);
    return;
  }
  const std::optional<QString> text = readTextFile(fc.path);
  if (!text) {
    rt::messageBox(kError, kImportError);
    return;
  }
  rt::BusyCursor busy;
  // The whole file is read: draws it repeats from the table are skipped, and
  // a file is taken whole or not at all.
  const history::ImportPlan plan = history::planSixColumnImport(*text, listedDraws(dw_1->grid()));
  // The refused line's number goes into the box, so a bad third line is reported as "（第3行）".
  // Nothing has been sent to the database at this point.
  if (plan.refusedAt > 0) {
    rt::messageBox(kError, kImportError + QStringLiteral("（第%1行）").arg(plan.refusedAt));
    return;
  }
  // An empty plan alone is no error: a file whose draws are all stored already has nothing to add.
  // Only when the text is blank as well is the file refused.
  if (plan.added.isEmpty() && text->trimmed().isEmpty()) {
    rt::messageBox(kError, kImportError);
    return;
  }
  // On failure the list is not read again, since it still matches the table.
  if (!draws::insertDraws(sqlca, plan.added)) {
    rt::messageBox(kError, withDatabaseText(kSaveError));
    dw_1->scrollToRow(dw_1->rowCount());
    return;
  }
  reread();
  dw_1->scrollToRow(dw_1->rowCount());
  // An import that added nothing changed nothing, so the main window's open handler is run only
  // when there are new draws.
  if (!plan.added.isEmpty()) marlinapp::runMainOpenHandler();
  rt::messageBox(kTip, QStringLiteral("您已成功导入了(%1) 条历史记录。").arg(plan.added.size()));
}

// ---------------------------------------------------------------- appending import

void w_data::ddlb_6_selectionchanged() {
  // Picking a count arms the button; the count itself is read when the button is pressed, so a
  // value edited in between is the one that applies.
  if (!ddlb_6->text().isEmpty()) cb_16->setEnabled(true);
}

void w_data::cb_16_clicked() {
  const rt::FileChoice fc = rt::getFileOpenName(QStringLiteral("请选择导入的文件"), {},
                                                QStringLiteral("TXT"), kTextFilter);
  if (fc.rc != 1) {
    rt::messageBox(kError, kImportError);
    return;
  }
  // Every import reads its own file from the first line.
  dw_4.reset();
  const std::optional<QString> text = readTextFile(fc.path);
  if (!text || dw_4.importString(*text, 1) <= 0) {
    rt::messageBox(kError, kImportError);
    return;
  }

  bool ok = false;
  // The count field also accepts typed text. Asking for 500 from a file of 120 rows takes 120, and
  // asking for 100 takes the first 100. Text that is no number gives 0 and a negative number stays
  // below 1, so the loop does not run and nothing is inserted.
  const int wanted = ddlb_6->text().trimmed().toInt(&ok);
  const int count = ok ? std::min(wanted, dw_4.rowCount()) : 0;
  QList<draws::Draw> entries;
  // Entry k comes from row k of dw_4, without gaps. The refusal box relies on this when it uses
  // the plan's position to find the row.
  for (int k = 1; k <= count; ++k)
    entries << history::convertTwoColumn(dw_4.text(k, 1), dw_4.text(k, 2));

  rt::BusyCursor busy;
  int stored = 0;
  if (!entries.isEmpty()) {
    const int n = dw_1->rowCount();
    // The last listed issue is the threshold: after "20140822010" an entry "20140822010" is not
    // added, while "20140822011" can be. An empty list has no threshold, so no entry is dropped
    // for its age.
    const history::ImportPlan plan = history::planAppendingImport(
        entries, listedDraws(dw_1->grid()),
        n > 0 ? std::optional<QString>(dw_1->grid().text(n, 1)) : std::nullopt);
    // The box quotes the two fields as they stood in the file and not their converted form, so the
    // user can find the line there.
    if (const int k = plan.refusedAt; k > 0) {
      rt::messageBox(
          kError,
          kImportError +
              QStringLiteral("（第%1条：%2）").arg(k).arg(dw_4.text(k, 1) + ' ' + dw_4.text(k, 2)));
      return;
    }
    if (!draws::insertDraws(sqlca, plan.added)) {
      rt::messageBox(kError, withDatabaseText(kSaveError));
      return;
    }
    // Counts the draws really added; entries taken from the file but skipped by the plan are not
    // included.
    stored = int(plan.added.size());
  }
  reread();
  rt::messageBox(kTip, QStringLiteral("您已成功导入了(%1) 条历史记录。").arg(stored));
}

// ---------------------------------------------------------------- deleting

void w_data::rb_1_clicked() {
  // The two radio buttons are kept exclusive by hand: each handler clears the other's mark, arms
  // the delete button of its own choice and disarms the other's.
  cb_5->setEnabled(true);
  rb_2->setCheckedQuiet(false);
  cb_6->setEnabled(false);
}

void w_data::rb_2_clicked() {
  cb_6->setEnabled(true);
  rb_1->setCheckedQuiet(false);
  cb_5->setEnabled(false);
  cb_10->setEnabled(true);
  cb_9->setEnabled(true);
}

// The three buttons differ in the relation to the issue in sle_4. Each passes itself along so that
// the shared method can switch off the one that was pressed.
void w_data::cb_9_clicked() { deleteRelative(cb_9, draws::Relation::Below); }
void w_data::cb_10_clicked() { deleteRelative(cb_10, draws::Relation::Above); }
void w_data::cb_6_clicked() { deleteRelative(cb_6, draws::Relation::Equal); }

void w_data::deleteRelative(rt::CommandButton* button, draws::Relation rel) {
  // What counts is the text now in sle_4, which a click in the list fills and the user may edit.
  // il_row just shows that a row was picked at some point; it does not say which draw goes.
  const QString issue = sle_4->text();
  if (il_row <= 0 || issue.trimmed().isEmpty()) {
    rt::messageBox(kTip, kChooseToDelete);
    return;
  }
  // Only the answer 1 goes on; any other result leaves the table untouched.
  if (rt::messageBox(QStringLiteral("确认删除?"),
                     QStringLiteral("你确认要删除{") + issue + QStringLiteral("}这条数据吗？"),
                     rt::Icon::Question, rt::Buttons::YesNo, 1) != 1)
    return;
  rt::BusyCursor busy;
  if (!draws::deleteRelative(sqlca, rel, issue)) {
    rt::messageBox(kTip, withDatabaseText(QStringLiteral("数据删除失败，请重新核对后在试。")));
    return;
  }
  rt::messageBox(kTip, QStringLiteral("您已成功的删除了这条数据。"));
  // The list is read again after the box is closed, so the deleted rows remain visible behind it
  // until then.
  reread();
  dw_1->scrollToRow(dw_1->rowCount());
  // Disarmed after a success; choosing rb_2 again arms it.
  button->setEnabled(false);
}

void w_data::cb_5_clicked() {
  if (rt::messageBox(QStringLiteral("确认删除？"), QStringLiteral("您确认要删除所有历史数据吗？"),
                     rt::Icon::Question, rt::Buttons::YesNo, 1) != 1)
    return;
  rt::BusyCursor busy;
  if (!draws::deleteAll(sqlca)) {
    rt::messageBox(kTip, withDatabaseText(QStringLiteral("数据删除失败，请重新核对后在试。")));
    return;
  }
  // chosen_ keeps its old issue, but the emptied list no longer contains it, so cb_2_clicked will
  // ask for a new choice.
  reread();
  marlinapp::runMainOpenHandler();
  rt::messageBox(kTip, QStringLiteral("您已成功删除了历史数据。"));
}

// ---------------------------------------------------------------- online update

void w_data::cb_8_clicked() { fetchDayPage(QStringLiteral("1"), em_3); }
void w_data::cb_14_clicked() { fetchDayPage(QStringLiteral("2"), em_1); }

void w_data::fetchDayPage(const QString& game, rt::EditMask* dateField) {
  // Cleared before anything can fail, so each early return below leaves it empty and onlineUpdate
  // can tell that no page came. Otherwise the page of an earlier day would be evaluated again.
  fetchedCut_.reset();
  // The text names the cache file further down: a key "88888" leads to "88888.db". An empty one
  // would leave no name but the ending.
  const QString key = sle_16->text().trimmed();
  if (key.isEmpty()) {
    rt::messageBox(kTip, QStringLiteral("请您选择好要更新的日期后在进行此项操作！"));
    return;
  }
  // The day is the one the picker shows now.
  dateField->setText(dp_1->text());
  // In Qt's date formats MM is the month and mm the minute. 22 August 2014 becomes "20140822", the
  // form pageAddress expects.
  const QString day = dp_1->value().toString(QStringLiteral("yyyyMMdd"));
  gs_qh = key;

  rt::BusyCursor busy;
  const QUrl url(history::pageAddress(drawsHost(), game, day));
  // Returns without a box; onlineUpdate reports the missing page.
  if (!isWebAddress(url)) return;
  const rt::FetchResult r = rt::fetchUrl(url, kFetchTimeoutMs, this);
  if (!r.ok) return;  // also when the window is closing (closePending)
  // The body is decoded with the help of its content type before the search, because the start
  // marker contains Chinese text that has to match as characters.
  const QString cut =
      history::pageCut(rt::decodePage(r.body, r.contentType), history::endMarker(game));

  // The cut is kept in the page cache, whole; the update goes on from the
  // page in memory when the cache cannot be written.
  (void)rt::writePageCache(gs_qh.trimmed() + QStringLiteral(".db"), cut);
  // Set even when the cut is empty because a marker was not found: the page then counts as
  // downloaded, and no download failure is reported.
  fetchedCut_ = cut;
}

void w_data::cb_7_clicked() { onlineUpdate(QStringLiteral("1")); }
void w_data::cb_15_clicked() { onlineUpdate(QStringLiteral("2")); }

void w_data::onlineUpdate(const QString& game) {
  if (sle_16->text().trimmed().isEmpty()) return;
  // The handler returns after the download has ended, and its result is read from fetchedCut_.
  if (game == QLatin1String("1"))
    cb_8_clicked();
  else
    cb_14_clicked();
  // Has to stand before the next test: a download broken off by closing also leaves fetchedCut_
  // empty and would bring up a failure box on a window that is going away.
  if (closePending()) return;  // closed during the download: the window goes next
  if (!fetchedCut_) {
    rt::messageBox(kTip, QStringLiteral("开奖数据下载失败，没有更新任何数据，请检查网络后在试！"));
    return;
  }
  rt::BusyCursor busy;
  dw_2.reset();
  for (const history::ScratchRow& s : history::parseDayPage(*fetchedCut_)) {
    // Uses the returned row number for both columns. Column 2 stays unset when the page gave no
    // numbers for the issue, and such a row is dropped later by fetchedDraw.
    const int row = dw_2.insertRow(0);
    dw_2.setItem(row, 1, s.issue);
    if (s.numbers) dw_2.setItem(row, 2, *s.numbers);
  }

  // A draw is new when the table does not hold its issue at all.
  const std::optional<QSet<QString>> storedIssues = draws::storedIssues(sqlca);
  if (!storedIssues) {
    rt::messageBox(kTip, QStringLiteral("在线更新出错，没有更新任何数据，请稍后在试！"));
    return;
  }
  QSet<QString> known = *storedIssues;

  dw_3.reset();
  for (int i = 1; i <= dw_2.rowCount(); ++i) {
    const std::optional<draws::Draw> d = history::fetchedDraw({dw_2.text(i, 1), dw_2.item(i, 2)});
    // Skips rows that are no valid draw and issues already known. Unlike the file imports, stored
    // numbers are not compared here, so a draw that differs on the page does not change the stored
    // one.
    if (!d || known.contains(d->issue)) continue;
    // Adding the issue at once makes its first appearance on the page win. If the page lists
    // "20140822005" twice, one row reaches dw_3, and the insert does not run into the table's key.
    known.insert(d->issue);
    const int row = dw_3.insertRow(0);
    dw_3.setItem(row, "ls_issue", d->issue);
    // The numbers go to columns 2 to 6, so k = 0 fills column 2 and k = 4 column 6.
    for (int k = 0; k < 5; ++k) dw_3.setItem(row, k + 2, d->numbers[k]);
  }
  // Taken before dw_3 is emptied below, because the closing message needs it.
  const int added = dw_3.rowCount();
  const bool saved = draws::insertDraws(sqlca, draws::readDraws(dw_3));

  dw_3.reset();
  if (!saved) {
    // Nothing new was stored: the list already shows the table.
    rt::messageBox(
        kTip, withDatabaseText(QStringLiteral("在线更新出错，没有更新任何数据，请稍后在试！")));
    return;
  }
  // The draws are stored by now, so a failed re-read does not undo the success: the message still
  // gives the number added, and only the total in st_11 is left blank.
  const bool read = reread();
  dw_1->scrollToRow(dw_1->rowCount());
  st_11->setText(read ? QString::number(dw_1->rowCount()) : QString());
  rt::messageBox(kTip, QStringLiteral("在线更新完成，共新增了(%1) 条开奖数据。").arg(added));
}
