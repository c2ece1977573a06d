#pragma once
#include <QString>

// Paths of the hermetic environment that the test main sets up.
namespace testenv {
QString root();                          // private temporary root of this test binary
QString workDir();                       // the current directory the tests start in
QString fixture(const QString& name);    // a file below tests/fixtures
}  // namespace testenv
