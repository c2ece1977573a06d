#pragma once
// A group-three window test: fresh working folder, scripted dialogs, observed
// halt, memory clipboard and a game database with the draws a test asks for.
#include "filter/group_three/w_zx_3fs.h"
#include "filter/filter_fixture.h"

class G3Test : public FilterWindowTest<w_zx_3fs> {
 protected:
  // "数据A" chosen and "组选前三" ticked; the notices so far forgotten.
  w_zx_3fs* readyWindow() {
    w_zx_3fs* w = openFilterWindow();
    chooseMode(w, "数据A");
    w->cbx_1->click();
    dialogs->boxes.clear();
    return w;
  }
};
