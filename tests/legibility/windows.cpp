/*
 * Builds the program's windows by class name. Each list entry pairs a name with a function that
 * creates the window, so making the list constructs no window; makeWindow walks the list and runs
 * only the entry whose name matches.
 */
#include "windows.h"

#include "app/w_main.h"
#include "app/w_tabxz.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/group_three/w_zx_3fs.h"
#include "filter/group_two/w_zx_2fs.h"
#include "filter/sum/w_zx_hz27.h"
#include "history/w_data.h"
#include "kill/w_zjsh.h"
#include "quick/w_qyhsfx.h"
#include "verify/w_hm_yz.h"
#include "verify/w_znch_2.h"

namespace legibility {

template <class W>
WindowMaker maker(const char* name) {
  // Each call creates another window with plain new; nothing here keeps or deletes it.
  return {QString::fromLatin1(name), [] { return static_cast<QWidget*>(new W); }};
}

QList<WindowMaker> allWindows() {
  return {
      maker<w_tabxz>("w_tabxz"),   maker<w_main>("w_main"),     maker<w_data>("w_data"),
      maker<w_zx>("w_zx"),         maker<w_zx_2fs>("w_zx_2fs"), maker<w_zx_3>("w_zx_3"),
      maker<w_zx_3fs>("w_zx_3fs"), maker<w_qyhsfx>("w_qyhsfx"), maker<w_hm_yz>("w_hm_yz"),
      maker<w_znch_2>("w_znch_2"), maker<w_zjsh>("w_zjsh"),     maker<w_zx_hz27>("w_zx_hz27"),
  };
}

QWidget* makeWindow(const QString& name) {
  for (const WindowMaker& m : allWindows())
    if (m.name == name) return m.make();
  return nullptr;
}

}  // namespace legibility
