#pragma once
// The group-three filter window: the front-three and back-three group plays,
// on the 165 unordered triples.
#include "filter/filter_window.h"

class w_zx_3fs : public filter::FilterWindow {
  Q_OBJECT
 public:
  explicit w_zx_3fs(QWidget* parent = nullptr);

  static const filter::FilterSpec& windowSpec();

  // The prize types 组三 / 组六 (never shown): ticking one loads its own
  // amount (jezx3 / jezx6) and resets the play boxes; leaving em_1 stores the
  // amount only under the ticked type's key (the opening key jezx belongs to
  // the group-two window too and is left alone).
  rt::CheckBox* cbx_3;
  rt::CheckBox* cbx_14;

  void cbx_3_clicked();
  void cbx_14_clicked();
  void em_1_losefocus() override;

 private:
  void prizeTypeClicked(rt::CheckBox* box, rt::CheckBox* other, const QString& key);
};
