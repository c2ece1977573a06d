#include "runtime/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace rt {

std::optional<QByteArray> readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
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
  if (done != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError) {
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
