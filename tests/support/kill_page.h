#pragma once
#include <QByteArray>

namespace testenv {

// A kill-number statistics page of `periods` drawn periods, then the
// current period's row and the closing line, in the site's one-cell-per-line
// table; the same page for the same seed.
QByteArray killPage(int periods, unsigned seed = 7);

}  // namespace testenv
