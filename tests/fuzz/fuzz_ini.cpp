// The settings file reader and writer: any file reads without harm, and a
// value written into it reads back verbatim.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz_common.h"
#include "runtime/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
  if (!rt::writeFile(path, fuzz::bytes(data, size))) return 0;
  for (const char* section : {"start", "yuche", "chat", ""})
    for (const char* key : {"first", "t1", "connect", "="})
      (void)rt::profileString(path, section, key, QStringLiteral("def"));
  (void)rt::profileInt(path, "yuche", "t1", 7);
  const QString value = QStringLiteral("a,b C:\\d 前二 ;#[x]=y");
  if (rt::setProfileString(path, QStringLiteral("fuzz"), QStringLiteral("k"), value) == 1)
    fuzz::require(rt::profileString(path, QStringLiteral("fuzz"), QStringLiteral("k"), {}) ==
                  value);
  return 0;
}
