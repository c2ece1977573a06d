#include "runtime/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <memory>
#include <utility>

#include <unistd.h>

namespace rt {

namespace {
FileOpener& opener() {
  static FileOpener o;
  return o;
}
}  // namespace

FileOpener setFileOpener(FileOpener o) { return std::exchange(opener(), std::move(o)); }

namespace {
FileSyncer& syncer() {
  static FileSyncer s;
  return s;
}

// An interrupted sync is tried again, but a file system that keeps
// interrupting it (a network or user-space mount) would hold the window busy
// for as long as it does: after a few tries the write fails as on any other
// failed sync.
constexpr int kSyncTries = 16;

bool syncToDisk(int fd) {
  if (fd < 0) return false;
  for (int i = 0; i < kSyncTries; ++i) {
    if (syncer() ? syncer()(fd) : (::fsync(fd) == 0)) return true;
    if (errno != EINTR) return false;
  }
  return false;
}
}  // namespace

FileSyncer setFileSyncer(FileSyncer s) { return std::exchange(syncer(), std::move(s)); }

std::optional<QByteArray> readDevice(QIODevice& dev) {
  // QIODevice::readAll() ends quietly at the first failed read and hands back
  // what it had, without an error: a failing disk, a pulled stick or a lost
  // share would pass for a shorter file. Every read is checked here instead.
  const qint64 size = dev.isSequential() ? -1 : dev.size() - dev.pos();
  QByteArray bytes;
  if (size > 0) bytes.reserve(qsizetype(size));
  constexpr qint64 kChunk = 1 << 16;
  for (;;) {
    const qsizetype at = bytes.size();
    bytes.resize(at + kChunk);
    const qint64 n = dev.read(bytes.data() + at, kChunk);
    if (n < 0) return std::nullopt;
    bytes.resize(at + qsizetype(n));
    if (n == 0) break;
  }
  // The end came before the size the file had: the rest was not delivered.
  // (More than the size is a file that grew while it was read, to its end.)
  if (size > 0 && bytes.size() < size) return std::nullopt;
  return bytes;
}

std::optional<QByteArray> readFile(const QString& path) {
  std::unique_ptr<QIODevice> dev;
  if (opener())
    dev = opener()(path);
  else
    dev = std::make_unique<QFile>(path);
  // Unbuffered: each read is one read of the file, its failure not blurred
  // by a buffer that hands out what it holds first.
  if (!dev || !dev->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  return readDevice(*dev);
}

QString decodeText(const QByteArray& bytes) {
  static const QByteArray bom("\xEF\xBB\xBF");
  if (bytes.startsWith(bom)) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return QString(utf8.decode(QByteArrayView(bytes).sliced(bom.size())));
  }
  if (bytes.isEmpty()) return QLatin1String("");
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder gb("GB18030", QStringDecoder::Flag::Stateless);
  if (gb.isValid()) return gb.decode(bytes);
  return text;
}

QString decodeTextWithoutMarks(const QByteArray& bytes) {
  QString text = decodeText(bytes);
  text.remove(QChar(0xFEFF));
  return text;
}

bool canDecodeText(const QByteArray& bytes) {
  if (QStringDecoder("GB18030").isValid() || bytes.startsWith("\xEF\xBB\xBF")) return true;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)utf8.decode(bytes);
  return !utf8.hasError();
}

QStringList textLines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile f(QFileInfo(path).absoluteFilePath());
  // Writing in place would lose the old content on a failure.
  f.setDirectWriteFallback(false);
  // Unbuffered: a failed write shows at write(), not at some later flush that
  // commit() does not check.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) break;
    done += n;
  }
  // commit() syncs as well but ignores the result; Linux reports a write-back
  // it could not make only there, and a file replaced after one may hold
  // neither version after a crash. So the sync is made and checked first.
  if (done != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError ||
      !syncToDisk(f.handle())) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

QString pageCacheFolder() { return QDir::current().filePath(QStringLiteral("data/zxqh")); }

bool writePageCache(const QString& fileName, const QString& cut) {
  const QString folder = pageCacheFolder();
  if (!QDir().mkpath(folder)) return false;
  return writeFile(folder + QLatin1Char('/') + fileName, (cut + QStringLiteral("\r\n")).toUtf8());
}

}  // namespace rt
