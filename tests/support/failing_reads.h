#pragma once
// Reads that stop part-way, as on a failing disk, a pulled USB stick or a
// share that went away, put behind the program's one file reader.
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <memory>

#include "runtime/textfile.h"

namespace testenv {

// A file that delivers its first `failAfter` bytes, then fails every read
// (-1), or with `endEarly` seems to end there (0), while its size stays the
// file's own.
class FailDevice : public QIODevice {
 public:
  FailDevice(const QString& path, qint64 failAfter, bool endEarly = false)
      : file_(path), failAfter_(failAfter), endEarly_(endEarly) {}
  bool open(OpenMode mode) override {
    return file_.open(QIODevice::ReadOnly) && QIODevice::open(mode);
  }
  void close() override {
    file_.close();
    QIODevice::close();
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return file_.size(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 at = file_.pos();
    if (at >= failAfter_) return endEarly_ ? 0 : -1;
    return file_.read(data, qMin(maxSize, failAfter_ - at));
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QFile file_;
  qint64 failAfter_;
  bool endEarly_;
};

// While it lives, every read of the file `fileName` (by name, in any
// folder) stops after `failAfter` bytes; other files read as they are.
class FailingReads {
 public:
  FailingReads(const QString& fileName, qint64 failAfter, bool endEarly = false) {
    previous_ = rt::setFileOpener([=](const QString& path) -> std::unique_ptr<QIODevice> {
      if (QFileInfo(path).fileName() == fileName)
        return std::make_unique<FailDevice>(path, failAfter, endEarly);
      return std::make_unique<QFile>(path);
    });
  }
  ~FailingReads() { rt::setFileOpener(std::move(previous_)); }
  FailingReads(const FailingReads&) = delete;
  FailingReads& operator=(const FailingReads&) = delete;

 private:
  rt::FileOpener previous_;
};

}  // namespace testenv
