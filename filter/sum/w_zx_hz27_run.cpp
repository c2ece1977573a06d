// The sum window's working end: the filter run over its sums, the sums back
// to number items, their hand-off to the direct windows, and the rules the
// runs and verifications read from the chosen sum type.
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/handover.h"
#include "filter/number_pool.h"
#include "filter/sum/sum_expand.h"
#include "filter/sum/sum_rules.h"
#include "filter/sum/w_zx_hz27.h"
#include "runtime/dialogs.h"

namespace {
const QString kNoSums = QStringLiteral("当前并没有任何和值可以导入。");
}  // namespace

const filter::PlayRules* w_zx_hz27::runRules() const {
  return &filter::sum::sumRules(int(sumType()));
}

// The core's run with the survivors followed by blanks.
void w_zx_hz27::cb_25_clicked() { cb_23_clicked(); }

void w_zx_hz27::cb_26_clicked() {
  if (dw_10->rowCount() == 0) {
    rt::messageBox(filter::kHint, kNoSums);
    return;
  }
  const QStringList items =
      filter::sum::expandSums(dw_10->grid().column("ls_issue"), ddlb_7->text());
  mle_1->setText(filter::resultText(items, filter::ResultLayout::Lines));
}

void w_zx_hz27::cb_10_clicked() {
  if (dw_10->rowCount() == 0) {
    rt::messageBox(filter::kHint, kNoSums);
    return;
  }
  const QStringList items =
      filter::sum::expandSums(dw_10->grid().column("ls_issue"), ddlb_7->text());
  const std::optional<filter::sum::HandOffTarget> to = filter::sum::handOffTarget(ddlb_7->text());
  if (!to) return;
  // The receiver opens and takes the items as its whole list even when no
  // sum of the list lies in the play's range: the user asked for it.
  if (to->threeNumbers)
    filter::handOver<w_zx_3>(items, to->position, {}, false, true);
  else
    filter::handOver<w_zx>(items, to->position, {}, false, true);
}
