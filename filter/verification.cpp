/*
 * Tests draws against conditions and turns the outcome into grid rows, statistics and an export.
 * The verify functions check their input and either return a notice or let verifyDraws build the
 * rows. The verdict texts written there are what verificationStatistics later counts, so both must
 * use the same hit text. Results per key are remembered within one verifyDraws call, and nothing
 * is kept between calls.
 */
#include "filter/verification.h"

#include <QHash>

#include <vector>

#include "filter/flag_cache.h"
#include "filter/grid_objects.h"

namespace filter {

namespace {

const char* const kResultColumns[5] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};

}  // namespace

QList<VerifyRow> verifyDraws(const QList<Draw>& draws, int first,
                             const QList<Condition>& conditions, const PlayRules& rules,
                             HitGap hitGap) {
  // Conditions after the fifth have no column and no part in the hit.
  std::vector<PreparedCondition> prepared;
  for (qsizetype j = 0; j < conditions.size() && j < 5; ++j)
    prepared.emplace_back(conditions[j], rules.equals);

  // A condition's outcome depends on the draw only through the key of its
  // position: keys are numbered as they are met and each condition's
  // outcome is kept per key number (-1 not yet known).
  QStringList positions;
  // Maps each condition to its entry in positions, so conditions that share a position share one
  // key lookup per draw.
  std::vector<int> positionOf;
  for (const PreparedCondition& p : prepared) {
    qsizetype at = positions.indexOf(p.position());
    if (at < 0) {
      at = positions.size();
      positions.push_back(p.position());
    }
    positionOf.push_back(int(at));
  }
  QHash<QString, int> keyIds;
  QStringList keyTexts;
  std::vector<std::vector<qint8>> outcome(prepared.size());
  std::vector<int> ids(positions.size());
  FlagCache cache(rules.classify);

  static const QString kHeld = QStringLiteral("0"), kFailed = QStringLiteral("1");
  static const QString kHit = QStringLiteral("中"), kMiss = QStringLiteral("错");
  static const QString kHitOne = QStringLiteral("1"), kHitZero = QStringLiteral("0");

  QList<VerifyRow> rows;
  rows.reserve(draws.size());
  qint32 gap = 0;
  for (qsizetype i = 0; i < draws.size(); ++i) {
    VerifyRow row;
    row.issue = draws[i].issue;
    // first counts from 1 and i from 0: with first = 3, the draws at i = 0 and 1 keep only their
    // issue, and i = 2 is the first one tested.
    if (i + 1 >= first) {
      for (qsizetype k = 0; k < positions.size(); ++k) {
        const QString key = rules.keyOfDraw(draws[i], positions[k]);
        auto it = keyIds.constFind(key);
        if (it == keyIds.constEnd()) {
          it = keyIds.insert(key, int(keyTexts.size()));
          keyTexts.push_back(key);
        }
        ids[k] = *it;
      }
      bool hit = true;
      for (size_t j = 0; j < prepared.size(); ++j) {
        const int id = ids[positionOf[j]];
        std::vector<qint8>& known = outcome[j];
        // Key numbers are shared by all positions, so this condition may meet a number beyond its
        // own list. New slots start at -1, which means not yet tested.
        if (id >= int(known.size())) known.resize(id + 1, -1);
        if (known[id] < 0) {
          const PreparedCondition& p = prepared[j];
          // The flags are computed only for a key this condition has not met; later draws with the
          // same key reuse the stored 0 or 1.
          known[id] = p.holdsFor(p.count(cache.flags(keyTexts[id], p.groups()))) ? 1 : 0;
        }
        const bool held = known[id] == 1;
        row.results[j] = held ? kHeld : kFailed;
        // No early exit here: the remaining conditions still need their own result in the row.
        // With no conditions hit would stay true, which is why both callers turn an empty list
        // away first.
        hit = hit && held;
      }
      if (hit) {
        row.verdict = kHit;
        row.gap = hitGap == HitGap::One ? kHitOne : kHitZero;
        gap = 0;
      } else {
        row.verdict = kMiss;
        // The gap counts misses since the last hit, or since the first tested draw: miss, miss,
        // hit, miss shows 1, 2, the hit text, 1.
        row.gap = QString::number(++gap);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Verification verifyHistory(const QList<Draw>& history, const QList<Condition>& conditions,
                           const PlayRules& rules) {
  if (conditions.isEmpty()) return {QStringLiteral("您还没有设定任何旗鱼的条件！"), {}};
  return {QString(), verifyDraws(history, 1, conditions, rules, HitGap::One)};
}

Verification verifyNewest(const QList<Draw>& draws, const QString& periodChoice,
                          const QList<Condition>& conditions, const PlayRules& rules) {
  // A negative choice becomes 0, which verifies the newest draw alone.
  const qint32 n = std::max<qint32>(0, toInt32(periodChoice));
  const qsizetype r = draws.size();
  // One draw more than n is required, which also keeps the start passed below at 1 or higher.
  if (r <= n) return {QStringLiteral("数据库中并没有这么多期数据可供验证"), {}};
  if (conditions.isEmpty()) return {QStringLiteral("您还没有设定任何旗鱼的条件！"), {}};
  // With 100 draws and a choice of 30, first is 70, so draws 70 to 100 are tested, 31 in all. The
  // 69 before them still give rows with an issue only.
  return {QString(), verifyDraws(draws, int(r - n), conditions, rules, HitGap::Zero)};
}

void writeVerification(rt::Grid& dw_11, QList<VerifyRow> rows) {
  rt::Grid::BulkUpdate bulk(dw_11);
  dw_11.reset();
  int at[8];
  at[0] = dw_11.columnIndex("ls_issue");
  for (int k = 0; k < 5; ++k) at[k + 1] = dw_11.columnIndex(kResultColumns[k]);
  at[6] = dw_11.columnIndex("ls_a6");
  at[7] = dw_11.columnIndex("ls_b3");
  // Whole rows at once: the grid is only shown and saved, never updated to
  // a database, so the rows need no change tracking.
  for (VerifyRow& v : rows) {
    std::vector<rt::Cell> cells(size_t(dw_11.columnCount()));
    const auto put = [&](int k, rt::Cell&& c) {
      // Column numbers count from 1 and the vector from 0. A column number of 0 or less is
      // skipped, so its value is dropped instead of written outside the row.
      if (at[k] > 0) cells[size_t(at[k] - 1)] = std::move(c);
    };
    put(0, std::move(v.issue));
    for (int k = 0; k < 5; ++k) put(k + 1, std::move(v.results[k]));
    put(6, std::move(v.verdict));
    put(7, std::move(v.gap));
    dw_11.appendRetrievedRow(std::move(cells));
  }
}

// ---------------------------------------------------------------- statistics

QString moneyText(Money v) {
  const bool negative = v < 0;
  // Digits of the magnitude, taken from the negative side so that the
  // smallest value has one too.
  QString digits;
  // Works on a value that is zero or negative, because the smallest Money has no positive
  // counterpart. For 120 the remainders are 0, -2 and -1, negated and put in front one by one. The
  // loop runs once before its test, so 0 gives "0".
  Money n = negative ? v : -v;
  do {
    digits.prepend(QChar(u'0' + int(-(n % 10))));
    n /= 10;
  } while (n != 0);
  return negative ? QLatin1Char('-') + digits : digits;
}

Statistics verificationStatistics(const QStringList& verdicts, qint64 bets, qint64 prizePerHit) {
  Statistics s;
  qint32 open = 0;
  for (const QString& v : verdicts) {
    if (v.isEmpty()) continue;
    ++s.periods;
    if (v == u"中") {
      ++s.hits;
      // A run is recorded only when a hit closes it. Miss, miss, hit, hit, miss gives 5 periods,
      // one run of length 2 and a longest gap of 2; the last miss counts in misses but in no run.
      if (open > 0) {
        ++s.runs[open];
        s.longestGap = std::max(s.longestGap, open);
        open = 0;
      }
    } else {
      ++s.misses;
      ++open;
    }
  }
  s.money = bets > 0;
  // The cast comes first so that the whole product is formed in 128 bits.
  s.stake = Money(s.periods) * bets * 2;
  s.prize = Money(s.hits) * prizePerHit;
  s.profit = s.prize - s.stake;
  return s;
}

QList<StatRow> Statistics::rows() const {
  const QString qi = QStringLiteral(" 期"), yuan = QStringLiteral(" 元");
  QList<StatRow> out;
  out.push_back({QStringLiteral("总统计期数"), QString::number(periods) + qi});
  out.push_back({QStringLiteral("中出期数"), QString::number(hits) + qi});
  out.push_back({QStringLiteral("不中期数"), QString::number(misses) + qi});
  if (money) {
    out.push_back({QStringLiteral("总投入金额"), moneyText(stake) + yuan});
    if (prizeKnown) {
      out.push_back({QStringLiteral("中奖金额"), moneyText(prize) + yuan});
      out.push_back({QStringLiteral("赢余"), moneyText(profit) + yuan});
    } else {
      out.push_back({QStringLiteral("中奖金额"), std::nullopt});
      out.push_back({QStringLiteral("赢余"), std::nullopt});
    }
  }
  // A row without label or value separates the totals from the gap figures.
  out.push_back({QString(), std::nullopt});
  out.push_back({QStringLiteral("最大间隔"), QString::number(longestGap)});
  // The map is ordered by key, so the run lengths appear shortest first.
  for (const auto& [length, times] : runs)
    out.push_back({QStringLiteral("间隔 ") + QString::number(length),
                   QString::number(times) + QStringLiteral(" 次")});
  return out;
}

qint64 prizePerHit(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (ok) return v;
  const double d = t.toDouble(&ok);
  // Converting a double outside the 64-bit range is undefined, so the limits stay just inside it.
  // The negated form also turns NaN away, since every comparison with it is false. "12.5" passes
  // and is cut to 12.
  if (!ok || !(d > -9.2e18 && d < 9.2e18)) return 0;
  return qint64(d);
}

QString statisticsHeading(bool front, bool back, qint64 bets, const QString& dataMode,
                          const QString& frontLabel, const QString& backLabel) {
  QString h;
  if (front) h = frontLabel;
  // When both boxes are ticked the back label replaces the front one.
  if (back) h = backLabel;
  return h + QStringLiteral("   注数") + QString::number(bets) + QStringLiteral("  ") + dataMode;
}

void writeStatistics(rt::Grid& dw_15, const QList<StatRow>& rows) {
  rt::Grid::BulkUpdate bulk(dw_15);
  dw_15.reset();
  for (const StatRow& s : rows) {
    const int r = dw_15.insertRow(0);
    dw_15.setItem(r, "ls_issue", s.label);
    // A row without value leaves its cell unset, so it stays distinct from "0".
    if (s.value) dw_15.setItem(r, "ls_a1", s.value);
  }
}

// ---------------------------------------------------------------- export

SaveDialog verificationExportDialog(const VerificationDialogTexts& t, bool front, bool back,
                                    const QString& issue) {
  QString name;
  // Later assignments win: the back name over the front name, and either over the general one.
  if (!t.name.isEmpty()) name = proposedName(issue, t.name);
  if (front) name = proposedName(issue, t.frontName);
  if (back) name = proposedName(issue, t.backName);
  return {t.title, name};
}

bool exportVerification(const rt::Grid& dw_11, const QString& path) {
  return dw_11.saveAsXlsx(path, false) == 1;
}

}  // namespace filter
