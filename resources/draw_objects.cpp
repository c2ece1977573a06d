#include "resources/draw_objects.h"

namespace draws {
namespace {

QList<rt::Column> drawColumns(bool listHeaders) {
  const auto col = [](const char* name, const char* header, int width) {
    rt::Column c{QString::fromUtf8(name), rt::ColType::Text, QString::fromUtf8(header), width};
    c.align = Qt::AlignCenter;
    c.maxLength = QByteArrayView(name) == "ls_issue" ? 14 : 2;
    return c;
  };
  // Narrow enough for the smallest window that shows the list.
  if (listHeaders)
    return {col("ls_issue", "期号", 420), col("ls_a1", "1", 105), col("ls_a2", "2", 105),
            col("ls_a3", "3", 105), col("ls_a4", "4", 105), col("ls_a5", "5", 105)};
  return {col("ls_issue", "Ls Issue", 420), col("ls_a1", "Ls A1", 105),
          col("ls_a2", "Ls A2", 105),       col("ls_a3", "Ls A3", 105),
          col("ls_a4", "Ls A4", 105),       col("ls_a5", "Ls A5", 105)};
}

const char* const kSelect =
    "SELECT ls_datasj.ls_issue, ls_datasj.ls_a1, ls_datasj.ls_a2, ls_datasj.ls_a3, "
    "ls_datasj.ls_a4, ls_datasj.ls_a5 FROM ls_datasj";

}  // namespace

const rt::GridObject& dw_datasj7() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_datasj7");
    o.columns = drawColumns(true);
    o.select = QString::fromLatin1(kSelect);
    o.updateTable = QStringLiteral("ls_datasj");
    o.keyColumns = {QStringLiteral("ls_issue")};
    // Every window reads the history oldest first, newest last.
    o.sort = QStringLiteral("ls_issue A");
    // 9 points of the sans font here are as wide as the list's 10-point face
    // was where the widths were measured.
    o.fontPointSize = 9;
    return o;
  }();
  return obj;
}

const rt::GridObject& dw_datasj() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_datasj");
    o.columns = drawColumns(false);
    o.select = QString::fromLatin1(kSelect);
    o.updateTable = QStringLiteral("ls_datasj");
    o.keyColumns = {QStringLiteral("ls_issue")};
    return o;
  }();
  return obj;
}

}  // namespace draws
