/*
 * Runs the program's main window, where a menu opens the analysis windows, a link opens the draw
 * history and an optional panel shows and sends chat lines. The constructor builds the controls
 * from a layout table and connects their signals to the handlers; open() then reads the settings,
 * sets up the chat, fills the menu and connects the game database. Two connections are shared with
 * other code: tr_sql carries the chat, sqlca the draws of the chosen game. A failing chat is
 * tolerated, whereas a failing game database ends the program with code 1. open() can run again
 * through the handler that the constructor registers, so its steps keep connections that are
 * already open.
 */
#include "app/w_main.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>

#include "app/chat.h"
#include "app/settings.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/group_three/w_zx_3fs.h"
#include "filter/sum/w_zx_hz27.h"
#include "filter/group_two/w_zx_2fs.h"
#include "history/w_data.h"
#include "kill/w_zjsh.h"
#include "runtime/locale_zh.h"
#include "quick/w_qyhsfx.h"
#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/busy.h"
#include "runtime/dialogs.h"
#include "runtime/grid_db.h"
#include "runtime/grid_object.h"
#include "runtime/halt.h"
#include "runtime/odbc_setup.h"

namespace {

using rt::Border;
using rt::ControlSpec;
using rt::Kind;

// Has to stay above kLayout, which copies it while the objects of this file are initialised from
// top to bottom. The order counts too: cb_1_clicked() gives its entries the picture numbers 1 to
// 7.
const QStringList kMenuPictures = {"001.bmp", "002.bmp", "003.bmp", "004.bmp",
                                   "005.bmp", "006.bmp", "007.bmp"};

// Creation order: the chat panel and the working controls first (they lie
// on top), the decoration last.
// clang-format off
const ControlSpec kLayout[] = {
    {.name = "plb_1", .kind = Kind::PictureListBox, .x = 55, .y = 1408, .w = 837, .h = 1372,
     .font = {.pointSize = 10, .bold = true}, .handCursor = true, .pictures = kMenuPictures,
     .transparentWhite = true},
    {.name = "cb_1", .kind = Kind::CommandButton, .text = "需写代码", .x = 974, .y = 3056,
     .w = 457, .h = 132},
    {.name = "st_15", .kind = Kind::StaticText, .text = "数据维护", .x = 183, .y = 940,
     .w = 302, .h = 72, .textColor = QColor(0, 0, 160), .handCursor = true},
    {.name = "p_28", .kind = Kind::Picture, .x = 46, .y = 916, .w = 146, .h = 128,
     .handCursor = true, .picture = "\\旗鱼11选5\\image\\11100.bmp", .originalSize = true},
    {.name = "st_11", .kind = Kind::StaticText, .text = "当前日期", .x = 5, .y = 2812, .w = 535,
     .h = 84, .font = {.bold = true}, .border = Border::Box, .align = Qt::AlignCenter},
    {.name = "st_12", .kind = Kind::StaticText, .x = 535, .y = 2812, .w = 521, .h = 84,
     .border = Border::Box, .align = Qt::AlignCenter},
    {.name = "st_13", .kind = Kind::StaticText,
     .text = "感谢您使用本软件...             【当前软件最后更新日期为 2014-08-12】", .x = 1056,
     .y = 2812, .w = 3557, .h = 84, .border = Border::Box},
    {.name = "st_21", .kind = Kind::StaticText, .text = "系统消息：", .x = 910, .y = 496,
     .w = 411, .h = 68, .visible = false},
    {.name = "st_22", .kind = Kind::StaticText, .x = 1312, .y = 496, .w = 4137, .h = 68,
     .textColor = QColor(200, 0, 0), .visible = false},
    {.name = "dw_2", .kind = Kind::Grid, .x = 1413, .y = 636, .w = 2491, .h = 628,
     .visible = false, .vScroll = true},
    {.name = "dw_1", .kind = Kind::Grid, .x = 4791, .y = 592, .w = 704, .h = 1864,
     .visible = false, .vScroll = true},
    {.name = "cbx_1", .kind = Kind::CheckBox, .text = "对大家说", .x = 951, .y = 2484, .w = 370,
     .h = 80, .visible = false},
    {.name = "st_10", .kind = Kind::StaticText, .text = "大家", .x = 1321, .y = 2488, .w = 489,
     .h = 72, .textColor = QColor(0, 0, 200), .visible = false},
    {.name = "st_19", .kind = Kind::StaticText, .text = "以上为最近50条聊天记录...", .x = 2706,
     .y = 2480, .w = 841, .h = 72, .visible = false},
    {.name = "cb_7", .kind = Kind::CommandButton, .text = "获取最新聊天信息/人工推荐",
     .x = 3589, .y = 2468, .w = 1097, .h = 96, .visible = false},
    {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 937, .y = 2568, .w = 4050, .h = 216,
     .visible = false, .vScroll = true},
    {.name = "cb_3", .kind = Kind::CommandButton, .text = "发送 ←─┚", .x = 5001, .y = 2564,
     .w = 498, .h = 220, .visible = false},
    {.name = "r_1", .kind = Kind::Rectangle, .x = 933, .y = 2464, .w = 4585, .h = 328,
     .visible = false, .lineColor = QColor(160, 160, 160)},
    // decoration
    {.name = "p_1", .kind = Kind::Picture, .x = 0, .y = 0, .w = 914, .h = 600,
     .picture = "\\旗鱼11选5\\image\\LOGO.bmp"},
    {.name = "p_2", .kind = Kind::Picture, .x = 914, .y = 0, .w = 4617, .h = 240,
     .picture = "\\旗鱼11选5\\image\\sscgg.gif"},
    {.name = "p_3", .kind = Kind::Picture, .x = 914, .y = 240, .w = 4617, .h = 120,
     .picture = "\\旗鱼11选5\\pcl\\index_1_002.gif"},
    {.name = "st_1", .kind = Kind::StaticText, .text = "数据管理", .x = 0, .y = 612, .w = 914,
     .h = 96, .font = {.bold = true}, .textColor = QColor(Qt::white),
     .backColor = QColor(20, 90, 190), .align = Qt::AlignCenter},
    {.name = "st_2", .kind = Kind::StaticText, .text = "分析工具", .x = 0, .y = 1104, .w = 914,
     .h = 96, .font = {.bold = true}, .textColor = QColor(Qt::white),
     .backColor = QColor(20, 90, 190), .align = Qt::AlignCenter},
    {.name = "p_4", .kind = Kind::Picture, .x = 2226, .y = 1488, .w = 1906, .h = 232,
     .picture = "\\旗鱼11选5\\image\\jjlq2.bmp"},
    {.name = "st_14", .kind = Kind::StaticText, .text = "单机版", .x = 4613, .y = 2812,
     .w = 913, .h = 84, .border = Border::Box, .align = Qt::AlignCenter},
    {.name = "p_5", .kind = Kind::Picture, .x = 0, .y = 2800, .w = 5531, .h = 108,
     .picture = "\\旗鱼11选5\\pcl\\index_4_002.gif"},
};
// clang-format on

const QString kChatNames[] = {"st_21", "st_22", "dw_2", "dw_1",  "r_1", "cbx_1",
                              "st_10", "st_19", "cb_7", "mle_1", "cb_3"};

}  // namespace

// Kept apart from the full title because open() puts the same text behind the name of the chosen
// game.
QString w_main::salesLine() {
  return QStringLiteral("旗鱼11选5 专业走势分析，助您理性选号 —— 欢迎联系作者交流");
}

QString w_main::designedTitle() { return QStringLiteral("旗鱼11选5 - ") + salesLine(); }

w_main::w_main(QWidget* parent) : rt::Window(parent) {
  setLayoutSize(5531, 2988);
  setWindowStyle({.titleBar = true, .controlMenu = true, .minimizeBox = true});
  setBackground(Qt::white);
  setIconName(QStringLiteral("\\旗鱼11选5\\image\\111.ico"));
  setWindowTitle(designedTitle());
  // Fills controls_ from kLayout, so it has to come before the lookups below. Each lookup uses a
  // name from the table, and a renamed control must be changed in both places.
  rt::applyLayout(this, kLayout, controls_);

  plb_1 = controls_.get<rt::PictureListBox>("plb_1");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  st_15 = controls_.get<rt::StaticText>("st_15");
  p_28 = controls_.get<rt::Picture>("p_28");
  st_11 = controls_.get<rt::StaticText>("st_11");
  st_12 = controls_.get<rt::StaticText>("st_12");
  st_13 = controls_.get<rt::StaticText>("st_13");
  st_21 = controls_.get<rt::StaticText>("st_21");
  st_22 = controls_.get<rt::StaticText>("st_22");
  dw_2 = controls_.get<rt::DataWindow>("dw_2");
  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  r_1 = controls_.get<rt::Rectangle>("r_1");
  cbx_1 = controls_.get<rt::CheckBox>("cbx_1");
  st_10 = controls_.get<rt::StaticText>("st_10");
  st_19 = controls_.get<rt::StaticText>("st_19");
  cb_7 = controls_.get<rt::CommandButton>("cb_7");
  mle_1 = controls_.get<rt::MultiLineEdit>("mle_1");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  // The data objects bring the columns and the sort order; the connection and the row limit follow
  // later, in open() and loadChat().
  dw_2->setDataObject(chat::dw_tab_lt());
  dw_1->setDataObject(chat::dw_tab_name());

  connect(cb_1, &rt::CommandButton::clicked, this, &w_main::cb_1_clicked);
  connect(plb_1, &rt::PictureListBox::selectionChanged, this, &w_main::plb_1_selectionchanged);
  // A click on the entry that is already selected opens its window too.
  connect(plb_1, &rt::PictureListBox::clicked, this, [this](int index, bool changed) {
    // When the click did change the selection, selectionChanged has already called the handler,
    // and calling it here as well would open the window twice.
    if (!changed) plb_1_selectionchanged(index);
  });
  connect(st_15, &rt::StaticText::clicked, this, &w_main::st_15_clicked);
  connect(p_28, &rt::Picture::clicked, this, &w_main::p_28_clicked);
  connect(cb_3, &rt::CommandButton::clicked, this, &w_main::cb_3_clicked);
  connect(mle_1, &rt::MultiLineEdit::loseFocus, this, &w_main::mle_1_losefocus);
  connect(cb_7, &rt::CommandButton::clicked, this, &w_main::cb_7_clicked);
  connect(dw_2, &rt::DataWindow::clicked, this, &w_main::dw_2_clicked);
  connect(dw_1, &rt::DataWindow::clicked, this,
          [this](int row, const QString&) { dw_1_clicked(row); });
  connect(cbx_1, &rt::CheckBox::clicked, this, &w_main::cbx_1_clicked);
  connect(st_22, &rt::StaticText::clicked, this, &w_main::st_22_clicked);
  // Lets eventFilter() see the key presses of the send button before the button does.
  cb_3->installEventFilter(this);

  // The handler holds a plain pointer to this window, which is why the destructor replaces it with
  // an empty one.
  marlinapp::setMainOpenHandler([this] { open(); });
}

w_main::~w_main() { marlinapp::setMainOpenHandler({}); }

// Shows or hides the panel as a whole. The controls in kChatNames are the ones that kLayout
// creates invisible, so a control added to the panel needs an entry in both.
void w_main::setChatVisible(bool on) {
  for (const QString& n : kChatNames) controls_.widget(n)->setVisible(on);
}

void w_main::open() {
  // The chat runs only against a database the user configured; without one
  // nothing contacts any server and the panel stays hidden.
  const QString chatCs = marlinapp::chatConnectString();
  // Decides whether the rest of open() touches the chat. It says that a chat is configured, not
  // that its server answered.
  chat_ = !chatCs.isEmpty();
  if (chat_) {
    // On a second run the chat connection is kept as it is, and connection settings changed in the
    // meantime are not picked up.
    if (!tr_sql.isConnected()) {
      tr_sql.DBMS = QStringLiteral("ODBC");
      tr_sql.AutoCommit = false;
      tr_sql.DBParm = QStringLiteral("ConnectString='") + chatCs + QStringLiteral("'");
      // A chat server that cannot be reached leaves the chat empty: its
      // reads fail quietly, like a chat that cannot be read.
      (void)tr_sql.connect();
    }
    dw_1->setTransaction(&tr_sql);
    setChatVisible(true);
  }

  const QString game = marlinapp::game();
  if (game == QLatin1String("1")) setWindowTitle(QStringLiteral("江西11选5 - ") + salesLine());
  if (game == QLatin1String("2")) setWindowTitle(QStringLiteral("十一运夺金 - ") + salesLine());

  if (chat_) {
    loadChat(50);
    // The first column of the row becomes the system message. When the query gives no row or an
    // empty one, st_22 keeps the text it had.
    if (auto row = tr_sql.selectInto(QString::fromUtf8(chat::kSystemMessageSql)))
      if (!row->isEmpty()) st_22->setText(row->first().toString());
  }

  st_12->setText(rt::shortDateText(QDate::currentDate()));
  // Fills the menu for the first time. The button cb_1 itself lies at y 3056, below the layout
  // height of 2988, so the list does not wait for a click on it.
  cb_1_clicked();

  QString dsn;
  // The game is the value that w_tabxz stored: "1" leads to wqy11x5 and "2" to wqy11x5_2. With
  // another value sqlca.DBParm is left untouched, and if it names no data source, connectLocal()
  // refuses.
  if (game == QLatin1String("1")) dsn = QStringLiteral("wqy11x5");
  if (game == QLatin1String("2")) dsn = QStringLiteral("wqy11x5_2");
  if (!dsn.isEmpty()) {
    sqlca.DBMS = QStringLiteral("ODBC");
    sqlca.AutoCommit = false;
    // The lock wait and the sync go with the connection, so that a data
    // source registered by an earlier release runs as a new one does.
    sqlca.DBParm = QStringLiteral("ConnectString='DSN=") + dsn + u';' +
                   rt::sqliteConnectionOptions() + QStringLiteral("UID=admin;PWD=") +
                   marlinapp::databasePassword();
  }
  if (!connectLocal()) {
    rt::messageBox(QStringLiteral("数据库连接错误"), sqlca.SQLErrText, rt::Icon::Exclamation,
                   rt::Buttons::Ok);
    // startUp() checks for this halt after opening the window and returns nullptr, so that run()
    // skips the event loop and returns the halt code.
    rt::halt(1);
  }
}

// Opens sqlca and makes sure that the tables exist. On failure it returns false with the
// connection closed and the reason in sqlca.SQLErrText, which open() shows.
bool w_main::connectLocal() {
  // A re-run keeps the open connection: the draw history window relies on
  // it staying connected to the same database.
  if (sqlca.isConnected()) return true;
  // Takes the name out of the connect string: from "DSN=wqy11x5;..." the first section() keeps
  // what follows "DSN=", the second what stands before the next ';', which gives "wqy11x5".
  const QString dsn = rt::connectStringFromDbParm(sqlca.DBParm)
                          .section(QStringLiteral("DSN="), 1)
                          .section(';', 0, 0);
  if (dsn.isEmpty()) {
    // No database call has failed at this point, so the error text is set by hand to give the
    // caller's box something to show.
    sqlca.setError(-1, 0, QStringLiteral("未选择彩种，没有可连接的数据源"));
    return false;
  }
  // A fresh install starts with an empty history: the folder, the file and
  // the table are made when missing.
  const QString file = rt::userDataSourceAttribute(dsn, QStringLiteral("Database"));
  // SQLite creates a missing database file but not a missing folder, so the folder has to exist
  // before connect().
  if (!file.isEmpty()) QDir().mkpath(QFileInfo(file).absolutePath());
  if (sqlca.connect() != 0) return false;
  // These statements run on every new connection, not just the first, so each must also succeed on
  // a database that already has its tables.
  for (const QString& stmt : resources::schemaStatements()) {
    if (sqlca.execute(stmt) == -1) {
      // Copied before the rollback and the disconnect, which work on the same object and could
      // replace the text, and put back by setError() afterwards.
      const QString err = sqlca.SQLErrText;
      // The statement's own failure is the one reported.
      (void)sqlca.rollback();
      sqlca.disconnect();
      sqlca.setError(-1, 0, err);
      return false;
    }
  }
  // AutoCommit is off, so the schema statements become permanent only here.
  if (sqlca.commit() != 0) {
    const QString err = sqlca.SQLErrText;
    (void)sqlca.rollback();  // the failed commit is the one reported
    sqlca.disconnect();
    sqlca.setError(-1, 0, err);
    return false;
  }
  return true;
}

// Rebuilds the menu from scratch. The position of an entry, counted from 1, is the index that
// plb_1_selectionchanged() receives, and also its picture number: "直选二" is 1 and "对位杀号" is 7.
// Moving or adding an entry means changing the switch and kMenuPictures as well.
void w_main::cb_1_clicked() {
  static const char* const entries[] = {"直选二",         "组选二",   "直选三",  "组选三",
                                        "追守号快速分析", "旗鱼和值", "对位杀号"};
  plb_1->reset();
  int picture = 1;
  for (const char* e : entries) plb_1->addItem(QString::fromUtf8(e), picture++);
}

// Cases 2, 4, 5 and 7 refill the list after opening their window. The others leave it alone, so a
// second click on the same entry arrives through the clicked connection with changed false.
void w_main::plb_1_selectionchanged(int index) {
  // An entry whose window is not part of the program yet does nothing.
  switch (index) {
    case 1: rt::openWindow<w_zx>(); break;
    case 2:
      rt::openWindow<w_zx_2fs>();
      cb_1_clicked();
      break;
    case 3: rt::openWindow<w_zx_3>(); break;
    case 4:
      rt::openWindow<w_zx_3fs>();
      cb_1_clicked();
      break;
    case 5:
      rt::openWindow<w_qyhsfx>();
      cb_1_clicked();
      break;
    case 6: rt::openWindow<w_zx_hz27>(); break;
    case 7:
      rt::openWindow<w_zjsh>();
      cb_1_clicked();
      break;
    default: break;
  }
}

void w_main::st_15_clicked() { p_28_clicked(); }

void w_main::p_28_clicked() { rt::openWindow<w_data>(); }

// Replaces the list with the n lines that have the highest ls_data. The query picks them in
// descending order, while the data object sorts by ls_data ascending, so the newest line ends up
// last. Both the scrolling below and the numbering in cb_3_clicked() depend on that.
void w_main::loadChat(int n) {
  dw_2->setTransaction(&tr_sql);
  dw_2->setSqlSelect(chat::loadSql(n));
  // A chat that cannot be read just stays empty: no box about it.
  (void)rt::retrieveGrid(dw_2->grid(), tr_sql, dw_2->sqlSelect());
  dw_2->scrollToRow(dw_2->rowCount());
}

// Sends the typed text as one new chat row: compose the line, number it, insert, commit, then
// reload the list whatever the outcome.
void w_main::cb_3_clicked() {
  rt::BusyCursor busy;
  if (mle_1->text().isEmpty()) {
    rt::messageBox(QStringLiteral("提示！"), QStringLiteral("请输入你要说的话后在按此键！"));
    mle_1->setFocus();
    return;
  }
  const QString sender = marlinapp::chatName();
  // With the addressee "大家" and the input "hi" this gives "对【大家】说: |-->hi", the form that
  // addresseeOf() takes apart again in dw_2_clicked().
  const QString text = chat::line(st_10->text(), mle_1->text());
  // Rows count from 1, so the row count is also the number of the last row, the newest line. If
  // its ls_data is "5.00", the new line gets 6; an empty list passes an empty string and gets 1.
  const int last = dw_2->rowCount();
  const std::optional<qint64> seq =
      chat::nextSequence(last > 0 ? dw_2->text(last, u"ls_data") : QString());
  // A newest line numbered at the end of the range leaves no number for
  // this one: nothing is stored, and the user is told as of a refused insert.
  const int rc = seq ? tr_sql.execute(QString::fromUtf8(chat::kInsertSql),
                                      {sender, text, QVariant::fromValue<qlonglong>(*seq)})
                     : -1;
  // A refused insert is never reported as sent: it is rolled back and the
  // user keeps the text.
  const bool sent = rc == 0 && tr_sql.commit() == 0;
  if (sent) {
    mle_1->setText(QString());
  } else {
    (void)tr_sql.rollback();  // the box below reports the failure
    rt::messageBox(QStringLiteral("提示!"), QStringLiteral("更新失败,可能网络因素,请您稍后在试."));
  }
  // Brings in the stored line and those of other users, so that the next number is counted from
  // the newest line.
  loadChat(50);
}

void w_main::cb_3_keyenter(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) cb_3_clicked();
}

// Makes Enter on the send button act like a click. Returning true ends the event here, so the
// button cannot react to the same key press and send twice; other keys go on to the base class.
bool w_main::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cb_3 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cb_3_keyenter(key);
      return true;
    }
  }
  return rt::Window::eventFilter(watched, event);
}

// Leaving the input box moves the focus to the send button, where eventFilter() turns the next
// Enter into sending.
void w_main::mle_1_losefocus() { cb_3->setFocus(); }

// Shortens the list to the newest 18 lines; the next send loads 50 again.
void w_main::cb_7_clicked() { loadChat(18); }

// Prepares an answer to the clicked line. The input box receives the line in full; a click on
// ls_id addresses its sender, and a click on ls_hy the person it was addressed to, so "对【大家】说:
// |-->hi" gives "大家". Another column leaves the addressee unchanged.
void w_main::dw_2_clicked(int row, const QString& column) {
  if (row <= 0) return;
  mle_1->setText(dw_2->text(row, u"ls_hy"));
  if (column == QLatin1String("ls_id")) {
    st_10->setText(dw_2->text(row, u"ls_id").trimmed());
  } else if (column == QLatin1String("ls_hy")) {
    st_10->setText(chat::addresseeOf(dw_2->text(row, u"ls_hy")));
  }
}

// Addresses the clicked member and empties the input box; rows count from 1, so 0 or less is no
// member.
void w_main::dw_1_clicked(int row) {
  if (row <= 0) return;
  st_10->setText(dw_1->text(row, u"ls_name"));
  mle_1->setText(QString());
}

void w_main::cbx_1_clicked() {
  // Unticking changes nothing: the addressee and the text stay.
  if (!cbx_1->checked()) return;
  st_10->setText(QStringLiteral("大家"));
  mle_1->setText(QString());
}

void w_main::st_22_clicked() { mle_1->setText(st_22->text()); }

// Only the chat connection ends here. sqlca stays open until run() disconnects it after the event
// loop.
void w_main::closeHandler() {
  fadeOut();
  tr_sql.disconnect();
  // Closing the main window ends the program with every other window; when
  // the program is ending already, this close is part of that.
  if (!rt::halted()) rt::halt(0);
}
