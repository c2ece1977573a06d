#pragma once
// A group-two window test: fresh working folder, scripted dialogs, observed
// halt, memory clipboard and a game database with the draws a test asks for.
#include "filter/group_two/w_zx_2fs.h"
#include "filter/filter_fixture.h"

class G2Test : public FilterWindowTest<w_zx_2fs> {
 protected:
  w_zx_2fs* open2fs() { return openFilterWindow(); }

  // "数据A" chosen and "组选前二" ticked; the notices so far forgotten.
  w_zx_2fs* readyWindow() {
    w_zx_2fs* w = open2fs();
    chooseMode(w, "数据A");
    w->cbx_1->click();
    dialogs->boxes.clear();
    return w;
  }
};
