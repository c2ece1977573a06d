#pragma once
// The group-two filter window: the front-two and back-two group plays, on
// the 55 unordered pairs.
#include "filter/filter_window.h"

class w_zx_2fs : public filter::FilterWindow {
  Q_OBJECT
 public:
  explicit w_zx_2fs(QWidget* parent = nullptr);

  static const filter::FilterSpec& windowSpec();

  // The visible run button "旗鱼并出号" (the core's cb_23 member).
  rt::CommandButton* cb_25;

  // The filter run, items followed by a blank (the core's cb_23 run).
  void cb_25_clicked();
};
