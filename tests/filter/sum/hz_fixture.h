#pragma once
// A sum window test: fresh working folder, scripted dialogs, memory
// clipboard and a game database with the draws a test asks for.
#include "filter/filter_fixture.h"
#include "filter/sum/w_zx_hz27.h"

class HzTest : public FilterWindowTest<w_zx_hz27> {
 protected:
  // The user picks a sum type in ddlb_7.
  static void chooseSumType(w_zx_hz27* w, const QString& type) {
    w->ddlb_7->setText(type);
    w->ddlb_7_selectionchanged(w->ddlb_7->selectedIndex());
  }
  // "数据A" and a sum type chosen; the notices so far forgotten.
  w_zx_hz27* readyWindow(const QString& type = QStringLiteral("前二和值")) {
    w_zx_hz27* w = openFilterWindow();
    chooseMode(w, "数据A");
    chooseSumType(w, type);
    dialogs->boxes.clear();
    return w;
  }
};
