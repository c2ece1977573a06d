/*
 * Each scope pushes one override cursor and pops it, so scopes can nest.
 */
#include "runtime/busy.h"

#include <QApplication>
#include <QCursor>

namespace rt {
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }
}  // namespace rt
