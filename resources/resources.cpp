/*
 * Paints the program's pictures at run time from a table of colours and words, and supplies the
 * database schema from an embedded resource. A picture name is looked up in kLooks, which gives
 * gradient, ink, words and natural size; unknown names fall back to a plain band. The application
 * icon is made by the same painting code. The schema text is read whole and then cut into single
 * statements.
 */
#include "resources/resources.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

// Q_INIT_RESOURCE must be used outside any namespace, which is why this wrapper stands at global
// scope.
static void initQrc() { Q_INIT_RESOURCE(resources); }

namespace resources {
namespace {

// The file name is only a lookup key; no image file is opened. The text is UTF-8, and an empty one
// paints the band alone.
struct Look {
  const char* file;
  QColor top, bottom, ink;
  const char* text;
  int w, h;  // natural size in pixels
};

// Menu icons are 45 × 45; logos and strips carry the product's words.
const Look kLooks[] = {
    {"jx11x5.jpg", QColor(200, 30, 40), QColor(120, 10, 20), Qt::white, "江西11选5", 160, 76},
    {"sd11x5.jpg", QColor(20, 90, 190), QColor(10, 40, 110), Qt::white, "十一运夺金", 160, 76},
    {"001.bmp", QColor(230, 80, 60), QColor(180, 40, 30), Qt::white, "直2", 45, 45},
    {"002.bmp", QColor(240, 150, 40), QColor(190, 100, 20), Qt::white, "组2", 45, 45},
    {"003.bmp", QColor(60, 160, 80), QColor(30, 110, 50), Qt::white, "直3", 45, 45},
    {"004.bmp", QColor(40, 150, 170), QColor(20, 100, 120), Qt::white, "组3", 45, 45},
    {"005.bmp", QColor(70, 100, 200), QColor(40, 60, 150), Qt::white, "追守", 45, 45},
    {"006.bmp", QColor(140, 80, 190), QColor(90, 40, 140), Qt::white, "和值", 45, 45},
    {"007.bmp", QColor(100, 100, 100), QColor(50, 50, 50), Qt::white, "杀号", 45, 45},
    {"11100.bmp", QColor(250, 200, 60), QColor(220, 150, 20), QColor(60, 40, 0), "库", 32, 32},
    {"111.ico", QColor(20, 90, 190), QColor(10, 40, 110), Qt::white, "鱼", 32, 32},
    {"LOGO.bmp", QColor(20, 90, 190), QColor(10, 40, 110), Qt::white, "旗鱼11选5", 200, 150},
    {"sscgg.gif", QColor(255, 240, 200), QColor(250, 210, 150), QColor(150, 60, 0),
     "11选5 走势分析", 468, 60},
    {"jjlq2.bmp", QColor(255, 255, 255), QColor(235, 240, 250), QColor(20, 60, 140),
     "理性投注  量力而行", 326, 58},
    {"index_4_002.gif", QColor(235, 240, 250), QColor(210, 220, 240), Qt::black, "", 8, 22},
};

// Drops any folder part, with either kind of slash, and ignores case, so "pic\logo.BMP" finds
// LOGO.bmp. The pointer refers to the static table and stays valid; it is null for an unknown
// name.
const Look* lookFor(const QString& name) {
  const QString base = name.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
  for (const Look& l : kLooks)
    if (base.compare(QLatin1String(l.file), Qt::CaseInsensitive) == 0) return &l;
  return nullptr;
}

}  // namespace

QSize naturalSize(const QString& name) {
  if (const Look* l = lookFor(name)) return {l->w, l->h};
  return {32, 32};
}

QPixmap picture(const QString& name, QSize size) {
  // A default QSize or one with a side of zero or less is replaced, as a painter cannot work on an
  // empty pixmap.
  if (!size.isValid() || size.isEmpty()) size = naturalSize(name);
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const Look* l = lookFor(name);
  // Decorative strips and unknown pictures get a soft band; they carry no words.
  const QColor top = l ? l->top : QColor(235, 240, 250);
  const QColor bottom = l ? l->bottom : QColor(210, 220, 240);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  // The half-pixel inset keeps the antialiased edge inside the pixmap.
  const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  QPainterPath path;
  const qreal radius = std::min(size.width(), size.height()) / 6.0;
  path.addRoundedRect(r, radius, radius);
  p.fillPath(path, g);
  if (l && *l->text) {
    QFont f;
    f.setBold(true);
    const QString text = QString::fromUtf8(l->text);
    // Text starts at 40% of the height: 76 pixels give 30. The size never goes below 6, even if
    // the words are then wider than the picture.
    int px = size.height() * 4 / 10;
    f.setPixelSize(std::max(6, px));
    // Shrink until the words fit the width.
    while (px > 6 && QFontMetrics(f).horizontalAdvance(text) > size.width() * 9 / 10) {
      --px;
      f.setPixelSize(px);
    }
    p.setFont(f);
    p.setPen(l->ink);
    p.drawText(r, Qt::AlignCenter, text);
  }
  return pm;
}

QIcon appIcon() {
  QIcon icon;
  // Each size is painted separately, so the sign is fitted to it instead of being scaled.
  for (int s : {16, 32, 48, 64}) icon.addPixmap(picture(QStringLiteral("111.ico"), QSize(s, s)));
  return icon;
}

QString schemaSql() {
  initQrc();
  QFile f(QStringLiteral(":/marlin/schema.sql"));
  // A failed open gives an empty text, from which schemaStatements makes an empty list.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Whole comment lines go first, so a semicolon in them cannot split a statement. The split is
// purely textual: the schema must keep semicolons out of string literals, trigger bodies and
// comments that follow code on a line.
QStringList schemaStatements() {
  QStringList lines;
  for (const QString& l : schemaSql().split('\n'))
    if (!l.trimmed().startsWith(QLatin1String("--"))) lines << l;
  QStringList out;
  for (const QString& stmt : lines.join('\n').split(';'))
    if (!stmt.trimmed().isEmpty()) out << stmt.trimmed();
  return out;
}

}  // namespace resources
