#pragma once
// Shared by the libFuzzer harnesses: the input as the program would read it.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/textfile.h"

namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input decoded as every file reader decodes it.
inline QString text(const uint8_t* data, size_t size) { return rt::decodeText(bytes(data, size)); }

// A broken property is a finding like a crash.
inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace fuzz
