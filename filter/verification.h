#pragma once
// Condition verification against past draws (hit or miss per draw, with the
// gap since the last hit) and its statistics and money figures. Shared by
// the filter windows through PlayRules.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

#include "filter/conditions.h"
#include "runtime/grid.h"

namespace filter {

// One row of the verification grid (dw_yz111).
struct VerifyRow {
  QString issue;                    // ls_issue
  std::array<rt::Cell, 5> results;  // ls_a1..ls_a5: "0" held, "1" not; none past the list
  rt::Cell verdict;                 // ls_a6: "中" or "错"
  rt::Cell gap;                     // ls_b3
  friend bool operator==(const VerifyRow&, const VerifyRow&) = default;
};

// What a hit row shows in the gap column: "1" over the loaded history,
// "0" over the newest draws.
enum class HitGap { One, Zero };

// Verifies draws[first-1 ..] (first is 1-based) against the conditions:
// every condition is tested on the key rules.keyOfDraw gives for its own
// position; the first five decide and are written. Rows before `first`
// carry their issue only. Every draw gives one row, in draw order.
QList<VerifyRow> verifyDraws(const QList<Draw>& draws, int first,
                             const QList<Condition>& conditions, const PlayRules& rules,
                             HitGap hitGap);

// The outcome of a verification button: either a notice (title "提示！";
// then nothing changes and the statistics do not run) or the rows to write.
struct Verification {
  QString notice;
  QList<VerifyRow> rows;
};
// Over every draw of the history grid (the button beside "当前所选数据模式验证:").
Verification verifyHistory(const QList<Draw>& history, const QList<Condition>& conditions,
                           const PlayRules& rules);
// Over the newest N + 1 draws, N the trimmed period choice read as a number.
Verification verifyNewest(const QList<Draw>& draws, const QString& periodChoice,
                          const QList<Condition>& conditions, const PlayRules& rules);

// Replaces the rows of the verification grid (dw_yz111 columns) by `rows`
// (pass them with std::move: they are moved into the grid).
void writeVerification(rt::Grid& dw_11, QList<VerifyRow> rows);

// ---------------------------------------------------------------- statistics

struct StatRow {
  QString label;   // ls_issue
  rt::Cell value;  // ls_a1
  friend bool operator==(const StatRow&, const StatRow&) = default;
};

// Money totals: periods x bets x 2 and hits x prize per hit of 64-bit inputs
// fit 128 bits with room to spare, so no total wraps.
using Money = __int128;
// The whole number as decimal digits (with a leading '-' when negative).
QString moneyText(Money v);

struct Statistics {
  qint32 periods = 0;  // rows with a verdict
  qint32 hits = 0;
  qint32 misses = 0;
  Money stake = 0;                // periods x bets x 2 元
  Money prize = 0;                // hits x prize per hit
  Money profit = 0;               // prize - stake
  qint32 longestGap = 0;          // the longest run of misses ended by a hit
  std::map<qint32, qint32> runs;  // run length -> how many such runs a hit ended
  bool money = false;             // the bet count was above 0
  // Without a prize amount (a window with no prize key) the prize and
  // profit rows stand without value rather than claim "0 元" and a loss.
  bool prizeKnown = true;
  QList<StatRow> rows() const;  // the statistics grid's rows, in order
};

// Sums the verdict column (ls_a6) of the verification rows; an empty or
// missing verdict counts nowhere. `bets` is gg_xz.ll_dw10.
Statistics verificationStatistics(const QStringList& verdicts, qint64 bets, qint64 prizePerHit);

// The prize per hit typed in em_1: a whole number of 元; a fraction is cut
// off; empty, not a number or beyond 64 bits gives 0.
qint64 prizePerHit(const QString& text);

// The heading line above the statistics ("前二统计   注数45  数据A").
QString statisticsHeading(bool front, bool back, qint64 bets, const QString& dataMode,
                          const QString& frontLabel, const QString& backLabel);

// Replaces the rows of the statistics grid (dw_yz222 columns).
void writeStatistics(rt::Grid& dw_15, const QList<StatRow>& rows);

// ---------------------------------------------------------------- export

// The verification workbook's save dialog: one title, and per play box the
// name proposed after "[<issue>期], " (the empty name when neither is ticked).
struct VerificationDialogTexts {
  QString title{};
  QString frontName{}, backName{};
  QString name{};  // proposed when no box is ticked (a window without play boxes)
};
SaveDialog verificationExportDialog(const VerificationDialogTexts& texts, bool front, bool back,
                                    const QString& issue);
inline const QString kWorkbookExt = QStringLiteral("xlsx");
inline const QString kWorkbookFilter = QStringLiteral("Text Files(*.xlsx),*.xlsx");

// Saves the verification rows as a workbook of text cells, no header row.
bool exportVerification(const rt::Grid& dw_11, const QString& path);

}  // namespace filter
