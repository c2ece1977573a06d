// The direct-two window after a filter run: the verification page in front,
// the verification rows and their statistics beside it.
#include "filter/direct_two/w_zx.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

void addCondition(w_zx* w, int group, const QString& letter, const QString& comparison,
                  const QString& digit) {
  for (rt::CheckBox* b : w->patternBoxes()) b->setChecked(false);
  w->patternBoxes()[group - 1]->setChecked(true);
  w->ddlb_2->setText(letter);
  w->ddlb_3->setText(comparison);
  w->ddlb_3_selectionchanged(w->ddlb_3->selectedIndex());
  w->ddlb_4->setText(digit);
  w->cb_4->click();
}

shots::Registrar zxVerify("w_zx_verify", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(300, "20140503001", 20140506)))
    return nullptr;
  // The run's notices are answered without showing them.
  rt::installScriptedDialogs();
  if (rt::setProfileString("yu2.ini", "yuche", "je", "18") != 1) return nullptr;
  w_zx* w = rt::openWindow<w_zx>();
  w->ddlb_1->setText("数据A");
  w->ddlb_1_selectionchanged(1);
  w->cbx_1->click();
  addCondition(w, 1, "A", ">=", "1");
  addCondition(w, 2, "C", "<", "1");
  w->cb_23->click();
  w->tab_3->setCurrentIndex(1);
  return w;
});

}  // namespace
