#pragma once
// Reads back the first sheet of a workbook the program wrote, for tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <zlib.h>

namespace sheet {

// One member of a zip archive, found through the central directory.
inline std::optional<QByteArray> zipMember(const QByteArray& zip, const QByteArray& name) {
  auto u16 = [&](qsizetype p) { return quint16(uchar(zip[p]) | uchar(zip[p + 1]) << 8); };
  auto u32 = [&](qsizetype p) { return quint32(u16(p)) | quint32(u16(p + 2)) << 16; };
  const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (eocd < 0 || eocd + 22 > zip.size()) return std::nullopt;
  qsizetype p = u32(eocd + 16);
  for (int i = 0, n = u16(eocd + 10); i < n && p + 46 <= zip.size(); ++i) {
    const quint16 method = u16(p + 10);
    const quint32 csize = u32(p + 20), usize = u32(p + 24);
    const quint16 nlen = u16(p + 28), elen = u16(p + 30), clen = u16(p + 32);
    const quint32 local = u32(p + 42);
    if (zip.mid(p + 46, nlen) == name) {
      const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
      const QByteArray raw = zip.mid(data, csize);
      if (method == 0) return raw;
      QByteArray out(qsizetype(usize), '\0');
      z_stream zs{};
      inflateInit2(&zs, -MAX_WBITS);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
      zs.avail_in = uInt(raw.size());
      zs.next_out = reinterpret_cast<Bytef*>(out.data());
      zs.avail_out = uInt(out.size());
      const int rc = inflate(&zs, Z_FINISH);
      inflateEnd(&zs);
      if (rc != Z_STREAM_END) return std::nullopt;
      return out;
    }
    p += 46 + nlen + elen + clen;
  }
  return std::nullopt;
}

// The sheet's cells row by row as "column=text" (shared strings resolved);
// a cell not written gives no entry. Empty when any cell is not text.
inline QList<QStringList> sheetRows(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray zip = f.readAll();
  const auto sheet = zipMember(zip, "xl/worksheets/sheet1.xml");
  const auto shared = zipMember(zip, "xl/sharedStrings.xml");
  if (!sheet || !shared) return {};
  QStringList strings;
  const QString s = QString::fromUtf8(*shared);
  for (qsizetype p = s.indexOf("<t"); p >= 0; p = s.indexOf("<t", p + 1)) {
    if (s[p + 2] != u'>' && s[p + 2] != u' ') continue;
    const qsizetype b = s.indexOf(u'>', p) + 1, e = s.indexOf("</t>", b);
    strings << s.mid(b, e - b);
  }
  QList<QStringList> rows;
  const QString x = QString::fromUtf8(*sheet);
  for (qsizetype r = x.indexOf("<row "); r >= 0; r = x.indexOf("<row ", r + 1)) {
    const qsizetype end = x.indexOf("</row>", r);
    QStringList cells;
    for (qsizetype c = x.indexOf("<c ", r); c >= 0 && c < end; c = x.indexOf("<c ", c + 1)) {
      const qsizetype close = x.indexOf("</c>", c);
      if (!x.mid(c, close - c).contains("t=\"s\"")) return {};  // text cells only
      const qsizetype rb = x.indexOf("r=\"", c) + 3;
      const QString column = x.mid(rb, 1);  // the grid has eight columns: A..H
      const qsizetype vb = x.indexOf("<v>", c) + 3, ve = x.indexOf("</v>", vb);
      cells << column + u'=' + strings.value(x.mid(vb, ve - vb).toInt());
    }
    rows << cells;
  }
  return rows;
}

}  // namespace sheet
