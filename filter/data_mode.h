#pragma once
// The data modes "数据A" to "数据H" of the filter windows: which draws a mode
// reads and which of them it keeps as the history.
#include <QString>
#include <QVariantList>

#include <optional>

namespace rt {
class Grid;
}

namespace filter {

struct DataMode {
  QChar letter;   // 'A'..'H'
  int tail = 0;   // characters of the current issue the draws share (0: none)
  int minimum = 0;  // more than this many draws must be found (0: any number)
  int keep = 0;     // newest draws kept (0: all)
  QString status;   // the arrangement's name in st_12
};

// The mode of the data-mode list's text (its last character), or none.
std::optional<DataMode> dataModeOf(const QString& listText);

// The statement of a mode and its bound values. Mode A reads the newest
// 15000 draws; the others the draws that share the current issue's tail,
// which travels as a parameter.
struct DrawQuery {
  QString sql;
  QVariantList args;
};
inline constexpr int kModeALimit = 15000;
DrawQuery modeQuery(const DataMode& mode, const QString& currentIssue);

// The last k characters of the trimmed issue, trimmed again.
QString issueTail(const QString& issue, int k);

// Rows first..last (1-based, inclusive) of m retrieved draws that a mode
// keeps; empty (first > last) when it keeps none. tooFew: the mode needs more
// draws than were found (the notice is due).
struct RowRange {
  int first = 1, last = 0;
  bool tooFew = false;
  int count() const { return last >= first ? last - first + 1 : 0; }
};
RowRange keptRows(const DataMode& mode, int m);

// Appends rows range of from (a draw grid) to to, columns by name.
void copyDraws(const rt::Grid& from, rt::Grid& to, RowRange range);

}  // namespace filter
