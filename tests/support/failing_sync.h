#pragma once
// A disk that takes the bytes but cannot write them back, put behind the
// program's one file writer: the sync of every finished file fails with
// EIO, as Linux reports a lost write-back.
#include <sys/stat.h>

#include <cerrno>

#include "runtime/textfile.h"

namespace testenv {

class FailingSync {
 public:
  FailingSync() {
    previous_ = rt::setFileSyncer([this](int fd) {
      struct stat st {};
      sizes_.push_back(::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1);
      errno = EIO;
      return false;
    });
  }
  ~FailingSync() { rt::setFileSyncer(std::move(previous_)); }
  FailingSync(const FailingSync&) = delete;
  FailingSync& operator=(const FailingSync&) = delete;

  // The size of each file when it was synced: all its bytes were written
  // by then.
  const QList<qint64>& sizes() const { return sizes_; }

 private:
  rt::FileSyncer previous_;
  QList<qint64> sizes_;
};

}  // namespace testenv
