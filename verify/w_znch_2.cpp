/*
 * Lists the number items of a handed-over play type, keeps those whose score matches the handed
 * reference values, and passes the kept ones on. initialise copies st_yz into rec_ and fills dw_1
 * with the candidates; cb_1_clicked puts the kept items into the hidden grid dw_2 and their text
 * into mle_1. The other three buttons depend on that step and stay disabled until it has run. They
 * copy the text, send the items through st_yz to the verification window, or hand them to a direct
 * filter window.
 */
#include "verify/w_znch_2.h"

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/grid_objects.h"
#include "filter/handover.h"
#include "filter/issue.h"
#include "runtime/clipboard.h"
#include "runtime/line_ends.h"
#include "runtime/dialogs.h"
#include "verify/w_hm_yz.h"

namespace {

using rt::ControlSpec;
using rt::Kind;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
rt::FontSpec tahoma(int pt) { return {.pointSize = pt, .family = "Tahoma"}; }

// The buttons share one column and differ in y, height and enabled state. cb_1 alone starts
// enabled, since the others need its result.
ControlSpec button(const char* name, const char* text, int y, int h, bool enabled) {
  return {.name = name,
          .kind = Kind::CommandButton,
          .text = text,
          .x = 1755,
          .y = y,
          .w = 841,
          .h = h,
          .font = tahoma(12),
          .enabled = enabled,
          .handCursor = true,
          .flat = true};
}
ControlSpec value(const char* name, int x, int w = 457) {
  return {.name = name,
          .kind = Kind::StaticText,
          .x = x,
          .y = 72,
          .w = w,
          .h = 76,
          .font = tahoma(12),
          .textColor = kBlue};
}
ControlSpec caption(const char* name, const char* text, int x, int w) {
  return {.name = name,
          .kind = Kind::StaticText,
          .text = text,
          .x = x,
          .y = 72,
          .w = w,
          .h = 76,
          .font = tahoma(12)};
}

// clang-format off
const ControlSpec kLayout[] = {
    {.name = "dw_2", .kind = Kind::Grid, .x = 2793, .y = 412, .w = 686, .h = 1200,
     .visible = false, .vScroll = true, .gridObject = &filter::dw_hm()},
    {.name = "st_11", .kind = Kind::StaticText, .text = "注：软件利用最新的遗传算法，自动给出相应号码。",
     .x = 2606, .y = 324, .w = 1591, .h = 76, .font = tahoma(10), .textColor = kRed},
    button("cb_4", "号码复制", 1252, 160, false),
    {.name = "st_10", .kind = Kind::StaticText, .text = "注：当前号码可利用号码验证功能在次减少投注。",
     .x = 2629, .y = 1016, .w = 1623, .h = 76, .font = tahoma(12), .textColor = kRed},
    {.name = "st_9", .kind = Kind::StaticText,
     .text = "注：如想缩小投注，可把当前号码加入旗鱼选号里后，自定义条件再次缩水。", .x = 2615,
     .y = 652, .w = 1559, .h = 132, .font = tahoma(10), .textColor = kRed},
    button("cb_3", "号码验证", 960, 160, false),
    button("cb_2", "号码添加旗鱼选号", 628, 200, false),
    {.name = "st_8", .kind = Kind::StaticText, .x = 626, .y = 1860, .w = 1056, .h = 64,
     .font = tahoma(10), .textColor = kGreen},
    {.name = "st_7", .kind = Kind::StaticText, .x = 5, .y = 1864, .w = 558, .h = 76,
     .font = tahoma(10), .textColor = kGreen},
    value("st_6", 1943),
    caption("st_5", "所选型态", 1637, 329),
    value("st_4", 1166),
    caption("st_3", "玩法类型", 859, 325),
    value("st_2", 347, 512),  // room for all eleven digits
    caption("st_1", "当期期号", 41, 302),
    {.name = "dw_1", .kind = Kind::Grid, .x = 5, .y = 212, .w = 571, .h = 1640, .vScroll = true,
     .gridObject = &filter::dw_hm()},
    button("cb_1", "遗传算法出号", 212, 284, true),
    {.name = "mle_1", .kind = Kind::MultiLineEdit, .x = 626, .y = 208, .w = 1079, .h = 1644,
     .font = tahoma(11), .textColor = kGreen, .vScroll = true},
    {.name = "gb_1", .kind = Kind::GroupBox, .x = 0, .y = 0, .w = 4215, .h = 192,
     .font = tahoma(12)},
};
// clang-format on

}  // namespace

w_znch_2::w_znch_2(QWidget* parent) : rt::Window(parent) {
  setWindowTitle(QStringLiteral("遗传算法出号...."));
  setLayoutSize(4247, 2116);
  setWindowStyle({.minimizeBox = true});
  setIconName(QStringLiteral("111.ico"));
  rt::applyLayout(this, kLayout, controls_);
  dw_2 = controls_.get<rt::DataWindow>("dw_2");
  st_11 = controls_.get<rt::StaticText>("st_11");
  cb_4 = controls_.get<rt::CommandButton>("cb_4");
  st_10 = controls_.get<rt::StaticText>("st_10");
  st_9 = controls_.get<rt::StaticText>("st_9");
  cb_3 = controls_.get<rt::CommandButton>("cb_3");
  cb_2 = controls_.get<rt::CommandButton>("cb_2");
  st_8 = controls_.get<rt::StaticText>("st_8");
  st_7 = controls_.get<rt::StaticText>("st_7");
  st_6 = controls_.get<rt::StaticText>("st_6");
  st_5 = controls_.get<rt::StaticText>("st_5");
  st_4 = controls_.get<rt::StaticText>("st_4");
  st_3 = controls_.get<rt::StaticText>("st_3");
  st_2 = controls_.get<rt::StaticText>("st_2");
  st_1 = controls_.get<rt::StaticText>("st_1");
  dw_1 = controls_.get<rt::DataWindow>("dw_1");
  cb_1 = controls_.get<rt::CommandButton>("cb_1");
  mle_1 = controls_.get<rt::MultiLineEdit>("mle_1");
  gb_1 = controls_.get<rt::GroupBox>("gb_1");
  st_9->setWordWrap(true);
  connect(cb_1, &QPushButton::clicked, this, &w_znch_2::cb_1_clicked);
  connect(cb_2, &QPushButton::clicked, this, &w_znch_2::cb_2_clicked);
  connect(cb_3, &QPushButton::clicked, this, &w_znch_2::cb_3_clicked);
  connect(cb_4, &QPushButton::clicked, this, &w_znch_2::cb_4_clicked);
}

w_znch_2* w_znch_2::handOff() {
  w_znch_2* w = rt::windowVar<w_znch_2>();
  if (w) {
    w->initialise();
    w->bringToFront();
  } else {
    w = rt::openWindow<w_znch_2>();
  }
  return w;
}

void w_znch_2::open() { initialise(); }

// The open steps on a fresh copy of the hand-over; a new hand-over to the
// open window starts it over, so its buttons never act on the earlier one.
void w_znch_2::initialise() {
  // A copy is needed because cb_3_clicked overwrites st_yz, putting items into ls_hm. In rec_ that
  // field still holds the reference values, so cb_1_clicked can run again afterwards.
  rec_ = st_yz;
  const QString playType = rec_.ls_xz.trimmed();
  dw_1->grid().reset();
  // In both grids of this window the column ls_issue holds number items, not issues. An unknown
  // play type gives an empty list.
  dw_1->grid().setColumn("ls_issue", verify::listItems(playType));
  dw_2->grid().reset();
  mle_1->setText(QString());
  st_8->setText(QString());
  for (rt::CommandButton* b : {cb_2, cb_3, cb_4}) b->setEnabled(false);
  // The handed issue is moved forward before it is shown, and cb_3_clicked passes on this shown
  // text, not rec_.ls_issue.
  st_2->setText(filter::stepIssueForward(rec_.ls_issue.trimmed()));
  st_4->setText(playType);
  st_6->setText(verify::groupDigits(rec_.ls_xz2));
  st_7->setText(QString::number(dw_1->rowCount()) + QStringLiteral("注"));
}

// The play type changes only in initialise, so when it is none of the known ones, ran is false on
// each click: the text stays empty, the buttons stay disabled and the count shows 0.
void w_znch_2::cb_1_clicked() {
  dw_2->grid().reset();
  const verify::Production p = verify::produce(
      dw_1->grid().column("ls_issue"), rec_.ls_xz.trimmed(), rec_.ls_xz2.trimmed(), rec_.ls_hm);
  if (p.ran) {
    mle_1->setText(p.text);
    dw_2->grid().setColumn("ls_issue", p.items);
    // Enabled even when no item was kept. The text is then empty, which is why the three handlers
    // test mle_1 first.
    for (rt::CommandButton* b : {cb_2, cb_3, cb_4}) b->setEnabled(true);
  }
  st_8->setText(QString::number(p.items.size()) + QStringLiteral("注"));
}

void w_znch_2::cb_4_clicked() {
  const QString text = mle_1->text();
  if (text.isEmpty()) {
    rt::messageBox(QStringLiteral("提示！"), QStringLiteral("当前并没有任何号码！"));
    return;
  }
  // Takes the text from the edit, so the line ends are brought to CR LF again for the clipboard.
  rt::setClipboardText(rt::withCrLf(text));
  rt::messageBox(QStringLiteral("提示！"), QStringLiteral("号码已成功复制！"));
}

// mle_1 serves just as the test for a result; the items themselves come from dw_2. st_yz has to be
// filled before handOff, which copies it into the verification window.
void w_znch_2::cb_3_clicked() {
  if (mle_1->text().isEmpty()) return;
  const QString playType = st_4->text().trimmed();
  st_yz.ls_xz = playType;
  st_yz.ls_issue = st_2->text().trimmed();
  if (playType.endsWith(QStringLiteral("二")) || playType.endsWith(QStringLiteral("三")))
    st_yz.ls_hm = dw_2->grid().column("ls_issue");
  w_hm_yz::handOff();
}

namespace {

// Into a freshly opened direct window W: data mode A, the play's box, the
// pattern groups and the produced items (an empty list when none).
template <class W>
void handOverFresh(const QStringList& items, filter::PlayPosition position,
                   const QList<int>& groups) {
  if (!items.isEmpty()) {
    filter::handOver<W>(items, position, groups, true);
    return;
  }
  // An open window is closed first, so the empty list arrives in a new one without items from
  // before. W must provide receiveHandOver with these three arguments.
  if (W* open = rt::windowVar<W>()) open->close();
  if (W* w = rt::openWindow<W>()) w->receiveHandOver({}, position, groups);
}

}  // namespace

// The last character of the play type picks the target: 二 opens w_zx, 三 opens w_zx_3, and other
// endings do nothing.
void w_znch_2::cb_2_clicked() {
  if (mle_1->text().isEmpty()) {
    rt::messageBox(QStringLiteral("提示！"), QStringLiteral("当前并没有任何号码！"));
    return;
  }
  const QString playType = st_4->text().trimmed();
  const bool two = playType.endsWith(QStringLiteral("二"));
  const bool three = playType.endsWith(QStringLiteral("三"));
  if (!two && !three) return;
  const QStringList items = dw_2->grid().column("ls_issue");
  // Front needs an exact match: "前三" gives Front, while any other text ending in 二 or 三 gives
  // Back.
  const filter::PlayPosition position =
      playType == QStringLiteral("前二") || playType == QStringLiteral("前三")
          ? filter::PlayPosition::Front
          : filter::PlayPosition::Back;
  QList<int> groups;
  // Turns the digits written by groupDigits back into numbers, so "135" gives 1, 3 and 5.
  // Characters outside 1 to 5 are dropped, which keeps the group numbers in that range.
  for (QChar c : st_6->text().trimmed())
    if (c >= QLatin1Char('1') && c <= QLatin1Char('5')) groups << c.digitValue();
  if (two)
    handOverFresh<w_zx>(items, position, groups);
  else
    handOverFresh<w_zx_3>(items, position, groups);
}
