/*
 * Asks which of two games to play and stores the answer as "1" or "2" under "first6" in the
 * "start" section of system.ini. Each game has a check box and a picture, and both ways end in the
 * check box handler, which saves the choice and closes the window. startUp() opens this window
 * modally and reads the value once it has closed, so saving has to come before close().
 */
#include "app/w_tabxz.h"

#include "runtime/app_globals.h"
#include "runtime/ini.h"

namespace {

using rt::Border;
using rt::ControlSpec;
using rt::Kind;

// clang-format off
const ControlSpec kLayout[] = {
    {.name = "st_1", .kind = Kind::StaticText, .text = "[请选择所需彩种]", .x = 206, .y = 80,
     .w = 549, .h = 96, .font = {.pointSize = 11}, .textColor = QColor(Qt::white),
     .backColor = QColor(Qt::black), .border = Border::Box, .align = Qt::AlignCenter},
    {.name = "cbx_2", .kind = Kind::CheckBox, .x = 1737, .y = 580, .w = 78, .h = 96},
    {.name = "cbx_1", .kind = Kind::CheckBox, .x = 782, .y = 580, .w = 78, .h = 96},
    {.name = "p_2", .kind = Kind::Picture, .x = 1138, .y = 396, .w = 704, .h = 304,
     .backColor = QColor(Qt::black), .border = Border::Box, .handCursor = true,
     .picture = "\\旗鱼11选5\\image\\sd11x5.jpg"},
    {.name = "p_1", .kind = Kind::Picture, .x = 183, .y = 396, .w = 704, .h = 304,
     .backColor = QColor(Qt::black), .border = Border::Box, .handCursor = true,
     .picture = "\\旗鱼11选5\\image\\jx11x5.jpg"},
    {.name = "r_1", .kind = Kind::Rectangle, .x = 119, .y = 120, .w = 1806, .h = 848,
     .lineThickness = 4, .lineColor = QColor(160, 160, 160)},
};
// clang-format on

}  // namespace

w_tabxz::w_tabxz(QWidget* parent) : rt::Window(parent) {
  setLayoutSize(2043, 1108);
  setWindowStyle({.titleBar = false, .controlMenu = false});
  setBackground(Qt::black);
  setIconName(QStringLiteral("111.ico"));
  // Creates the controls that the lookups below fetch by name.
  rt::applyLayout(this, kLayout, controls_);
  st_1 = controls_.get<rt::StaticText>("st_1");
  cbx_2 = controls_.get<rt::CheckBox>("cbx_2");
  cbx_1 = controls_.get<rt::CheckBox>("cbx_1");
  p_2 = controls_.get<rt::Picture>("p_2");
  p_1 = controls_.get<rt::Picture>("p_1");
  r_1 = controls_.get<rt::Rectangle>("r_1");

  connect(cbx_1, &rt::CheckBox::clicked, this, &w_tabxz::cbx_1_clicked);
  connect(cbx_2, &rt::CheckBox::clicked, this, &w_tabxz::cbx_2_clicked);
  connect(p_1, &rt::Picture::clicked, this, &w_tabxz::p_1_clicked);
  connect(p_2, &rt::Picture::clicked, this, &w_tabxz::p_2_clicked);
}

void w_tabxz::cbx_1_clicked() {
  // A click that removes the tick is no choice: nothing is saved and the window stays open.
  if (!cbx_1->checked()) return;
  cbx_2->setChecked(false);
  // A choice that cannot be saved is only asked for again on the next start.
  (void)rt::setProfileString(marlinapp::kSystemIni, "start", "first6", "1");
  close();
}

void w_tabxz::cbx_2_clicked() {
  if (!cbx_2->checked()) return;
  cbx_1->setChecked(false);
  // A choice that cannot be saved is only asked for again on the next start.
  (void)rt::setProfileString(marlinapp::kSystemIni, "start", "first6", "2");
  close();
}

void w_tabxz::p_1_clicked() {
  // The tick has to be set before the handler is called, because cbx_1_clicked() returns at once
  // when the box is not ticked.
  cbx_1->setChecked(true);
  cbx_2->setChecked(false);
  cbx_1_clicked();
}

void w_tabxz::p_2_clicked() {
  // Same order as in p_1_clicked(): tick first, then the handler that tests it.
  cbx_2->setChecked(true);
  cbx_1->setChecked(false);
  cbx_2_clicked();
}
