#pragma once
// The data side of the kill-number window: the statistics page address, the
// cut of its statistics table, the parse of that table into a position grid,
// the combination lists and the one reduction rule shared by all positions.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace rt {
class Grid;
}

namespace zjsh {

// ---- page address and cache ----------------------------------------------

// system.ini [web] kill: scheme and host of the kill-number site.
QString siteHost();
// The statistics page of game "1" or "2", 20/50/100 periods and position
// 1..5; an invalid URL when any of them is out of range.
QUrl pageUrl(const QString& host, const QString& game, int periods, int position);

// The statistics table of a page: from "<th>统计</th>" up to (without) the
// first ">目前连错次数</td>"; empty when either is missing or the end comes
// first.
QString cutPage(const QString& page);

// data/zxqh/zjsh.db below the current folder.
QString cacheFilePath();
// Writes the cut whole (UTF-8), creating the folder when missing.
bool writeCache(const QString& cut);

// ---- page parse --------------------------------------------------------------

// Character position (1-based) of a position's number in a draw-number line.
int drawNumberColumn(int position);

struct ParseResult {
  int rows = 0;                          // rows appended to the grid
  std::optional<QString> currentPeriod;  // from the last current-period line
  QString killText;                      // marked kill numbers after it
};

// Parses the cut statistics table, one cell per line, appending to grid (of
// object dw_zjsh; may be null) one row per period and one for the current
// period, for the draw position 1..5.
ParseResult parsePage(const QString& text, int position, rt::Grid* grid);

// ---- combination lists -------------------------------------------------------

QStringList orderedPairs();    // 110 items "01,02" .. "11,10"
QStringList orderedTriples();  // 990 items "01,02,03" .. "11,10,09"

// ---- reduction ---------------------------------------------------------------

enum class PlayType { None, Front2, Back2, Front3, Back3 };

// The two-character number of an item that stands for a draw position under
// a play type, or no number when the play type does not cover it. Positions 1
// and 2 always read the item's first and second number: their buttons are
// shown only for the front play types.
std::optional<QString> numberAt(const QString& item, int position, PlayType play);

// A character set between kill numbers, not part of them: blanks and commas.
bool isKillSeparator(QChar c);
// How many characters of a kill text belong to its numbers.
int killNumberChars(QStringView killText);

// How many of the ten two-character slots of the kill text equal number;
// blanks and commas between the numbers are not counted as characters.
int hitCount(const QString& number, const QString& killText);

// An empty tolerance allows no hit only; otherwise the decimal hit count must
// occur in the trimmed tolerance text.
bool toleranceAllows(const QString& tolerance, int hits);

struct Reduction {
  enum Outcome { Reduced, NoFullList, NoKillNumbers };
  Outcome outcome = Reduced;
  bool changed = false;  // the working list is replaced by working
  QStringList working;
};

// One press of a position's reduce button. A non-empty list text continues the
// chain on the working list; an empty one starts again from the full list.
Reduction reduce(bool listTextEmpty, const QStringList& full, const QStringList& working,
                 const QString& killText, const QString& tolerance,
                 const std::function<std::optional<QString>(const QString& item)>& numberOf);

// The items as the list text: each followed by CR LF.
QString listText(const QStringList& items);

}  // namespace zjsh
