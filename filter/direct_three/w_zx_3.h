#pragma once
// The direct-three filter window: the front-three and back-three direct plays.
#include "filter/filter_window.h"

class w_zx_3 : public filter::FilterWindow {
  Q_OBJECT
 public:
  explicit w_zx_3(QWidget* parent = nullptr);

  static const filter::FilterSpec& windowSpec();

  // The filter pool's add button; here cb_27 filters and cb_28 does not exist.
  rt::CommandButton* cb_11;

  // An empty number list stops this run with its one notice (the hidden
  // line-layout run cb_9 goes on to the condition check, as in the core).
  void cb_23_clicked() override;

 private:
  bool baseSetMissing();
};
