#pragma once
// A direct-three window test: fresh working folder, scripted dialogs, observed
// halt and a game database with the draws a test asks for.
#include "filter/direct_three/w_zx_3.h"
#include "filter/filter_fixture.h"

class Zx3Test : public FilterWindowTest<w_zx_3> {
 protected:
  Zx3Test() { drawSeed = 11; }

  w_zx_3* openZx3() { return openFilterWindow(); }
};
