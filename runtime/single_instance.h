#pragma once
#include <QString>

namespace rt {
// One running copy per user: an flock on "<name>.lock" in $XDG_RUNTIME_DIR
// (the temp folder when that is unset). The kernel drops the lock when its
// holder dies, so a crashed copy never blocks the next start.
class SingleInstance {
 public:
  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // true when this process now holds the lock (or held it already).
  bool acquire(const QString& name = QStringLiteral("marlinapp"));
  void release();
  bool held() const { return fd_ >= 0; }
  static QString lockPath(const QString& name);

 private:
  int fd_ = -1;
};
}  // namespace rt
