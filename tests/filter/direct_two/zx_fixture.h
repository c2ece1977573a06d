#pragma once
// A direct-two window test: fresh working folder, scripted dialogs, observed
// halt and a game database with the draws a test asks for.
#include "filter/direct_two/w_zx.h"
#include "filter/filter_fixture.h"

class ZxTest : public FilterWindowTest<w_zx> {
 protected:
  w_zx* openZx() { return openFilterWindow(); }
};
