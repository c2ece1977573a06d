#pragma once
// The direct-two filter window: the front-two and back-two direct plays.
#include "filter/filter_window.h"

class w_zx : public filter::FilterWindow {
  Q_OBJECT
 public:
  explicit w_zx(QWidget* parent = nullptr);

  static const filter::FilterSpec& windowSpec();
};
