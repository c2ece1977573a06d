/*
 * Holds an flock through an open descriptor: fd_ is -1 until acquire() succeeds, and release() or
 * the destructor resets it. The lock file itself stays on disk.
 */
#include "runtime/single_instance.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rt {

QString SingleInstance::lockPath(const QString& name) {
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::tempPath();
  return dir + "/" + name + ".lock";
}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::acquire(const QString& name) {
  if (fd_ >= 0) return true;
  QByteArray path = QFile::encodeName(lockPath(name));
  // Close-on-exec keeps a started program from inheriting the descriptor, and with it the lock.
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    // An unusable runtime folder is no sign of another copy: use the temp
    // folder instead.
    path = QFile::encodeName(QDir::tempPath() + "/" + name + ".lock");
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (fd < 0) return false;
  // Non-blocking, so a second copy gets false at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void SingleInstance::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace rt
