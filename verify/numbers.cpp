/*
 * Holds the calculations behind number output and verification, working on texts and grids without
 * any window. Candidates are listed by play type and kept when their score is among the reference
 * scores. For checking, drawn numbers and items are brought to the same form and compared, and
 * each hit is marked under a letter A to J that repeats every ten items. The custom counts are
 * then read from those marks, so fillCheck must have filled the grid before fillCustom uses it.
 */
#include "verify/numbers.h"

#include <algorithm>

#include "classify/classify.h"

namespace verify {

namespace {

// Pads to two digits, 7 becoming 07; produce cuts items at fixed positions and depends on this
// width.
QString num(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const char* const kDirectTwo[] = {"前二", "后二"};
const char* const kDirectThree[] = {"前三", "后三"};
const char* const kGroupTwo[] = {"组选前二", "组选后二"};
const char* const kGroupThree[] = {"组选前三", "组选后三"};

template <size_t N>
bool oneOf(const QString& t, const char* const (&list)[N]) {
  for (const char* s : list)
    if (t == QString::fromUtf8(s)) return true;
  return false;
}

bool isGroup(const QString& t) { return oneOf(t, kGroupTwo) || oneOf(t, kGroupThree); }

// Positions (0-based) of the draw numbers a play type takes.
std::vector<int> positionsOf(const QString& t) {
  if (t == QStringLiteral("前二") || t == QStringLiteral("组选前二")) return {0, 1};
  if (t == QStringLiteral("后二") || t == QStringLiteral("组选后二")) return {3, 4};
  if (t == QStringLiteral("前三") || t == QStringLiteral("组选前三")) return {0, 1, 2};
  if (t == QStringLiteral("后三") || t == QStringLiteral("组选后三")) return {2, 3, 4};
  // An unknown play type takes no positions, and playTypeNumbers then returns an empty text.
  return {};
}

// Numbers sorted by value; "3" and "03" both count as 3.
QStringList ascending(QStringList parts) {
  for (QString& p : parts) p = p.trimmed();
  std::stable_sort(parts.begin(), parts.end(), [](const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const int x = a.toInt(&okA), y = b.toInt(&okB);
    if (okA && okB) return x < y;
    return a < b;
  });
  return parts;
}

const char* const kGroupColumns[4] = {"ls_b8", "ls_b9", "ls_c1", "ls_c2"};
const char* const kCustomColumns[5] = {"ls_b8", "ls_b9", "ls_c1", "ls_c2", "ls_c3"};

}  // namespace

// Indexed by letter, from 0 for A to 9 for J.
const char* const kHitColumns[10] = {"ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5",
                                     "ls_a6", "ls_a7", "ls_a8", "ls_a9", "ls_b1"};

QStringList listItems(const QString& t) {
  QStringList out;
  // Direct plays count every order, so the inner loops start at 1. Group plays start above the
  // previous number, listing each set once in ascending order: 55 pairs instead of 110, 165
  // triples instead of 990.
  const bool direct = oneOf(t, kDirectTwo) || oneOf(t, kDirectThree);
  const int size = playTypeSize(t);
  if (size == 2) {
    for (int a = 1; a <= 11; ++a)
      for (int b = direct ? 1 : a + 1; b <= 11; ++b)
        if (b != a) out << num(a) + ',' + num(b);
  } else if (size == 3) {
    for (int a = 1; a <= 11; ++a)
      for (int b = direct ? 1 : a + 1; b <= 11; ++b)
        for (int c = direct ? 1 : b + 1; c <= 11; ++c)
          if (a != b && b != c && a != c) out << num(a) + ',' + num(b) + ',' + num(c);
  }
  return out;
}

int playTypeSize(const QString& t) {
  if (oneOf(t, kDirectTwo) || oneOf(t, kGroupTwo)) return 2;
  if (oneOf(t, kDirectThree) || oneOf(t, kGroupThree)) return 3;
  return 0;
}

int categoryTotal(const QString& pairText, const QString& letters) {
  int total = 0;
  // At most five letters count, each adding the number of 1 flags that its classification returns
  // for the pair.
  for (int g = 0; g < 5 && g < letters.size(); ++g) {
    const QString flags = classify::gf_rq1(pairText, QString(letters[g])).trimmed();
    total += int(flags.count(QLatin1Char('1')));
  }
  return total;
}

Production produce(const QStringList& candidates, const QString& playType, const QString& letters,
                   const QStringList& references) {
  Production p;
  const int size = playTypeSize(playType);
  if (size == 0) return p;
  // Set even when nothing matches, so a caller can tell an empty result from an unknown play type.
  p.ran = true;
  // Only the newest 70 analysis rows take part.
  QList<std::int64_t> refs;
  // With 100 references the loop starts at index 30. Blank entries are skipped, so they cannot act
  // as a score.
  for (qsizetype i = std::max<qsizetype>(0, references.size() - 70); i < references.size(); ++i)
    if (!references[i].trimmed().isEmpty()) refs << wholeNumber(references[i]);
  const QString sep = size == 2 ? QStringLiteral("\r\n") : QStringLiteral("\r\n ");
  const bool group = playType.startsWith(QStringLiteral("组"));
  for (const QString& item : candidates) {
    // A three-number item is classified by its first and third number.
    const QString pair = size == 2 ? item : (item.mid(0, 2) + ',' + item.mid(6, 2)).trimmed();
    // 01,02,03 is classified as 01,03. A group play still scores all three numbers, while a direct
    // one scores the pair, so its middle number has no influence.
    const QString scored = (size == 2 || group) ? item : pair;
    const std::int64_t score = categoryTotal(pair, letters) + wholeNumber(scored);
    if (refs.contains(score)) {
      p.items << item;
      p.text += item + sep;
    }
  }
  return p;
}

QString groupDigits(const QString& letters) {
  QString out;
  for (int i = 0; i < 5 && i < letters.size(); ++i) {
    const QChar c = letters[i];
    // A to E become 1 to 5, so BD gives 24; other letters are dropped.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('E')) out += QChar('1' + (c.unicode() - 'A'));
  }
  return out;
}

// Positions start at 1: position 1 gives 0, 10 gives 9, and 11 gives 0 again.
int letterOf(int position) { return (position % 10 + 9) % 10; }

QString confirmNumbers(const QStringList& items, const QString& letters) {
  QString out;
  // Items are the outer loop, so their order is kept. A letter typed twice adds its items twice.
  for (int i = 1; i <= items.size(); ++i)
    for (QChar c : letters)
      if (c >= QLatin1Char('A') && c <= QLatin1Char('J') && c.unicode() - 'A' == letterOf(i))
        out += items[i - 1] + QLatin1Char(' ');
  return out;
}

QString playTypeNumbers(const QString& playType, const QStringList& numbers) {
  const std::vector<int> at = positionsOf(playType);
  if (at.empty()) return {};
  QStringList parts;
  for (int p : at) {
    const QString n = numbers.value(p).trimmed();
    // One missing number empties the whole result, so a partial draw is never compared.
    if (n.isEmpty()) return {};
    parts << n;
  }
  return (isGroup(playType) ? ascending(parts) : parts).join(QLatin1Char(','));
}

QString comparedItem(const QString& playType, const QString& item) {
  const QString t = item.trimmed();
  // Group items ignore order: 07,03 becomes 03,07, the form playTypeNumbers gives a group draw.
  // Direct items keep their order.
  if (!isGroup(playType)) return t;
  return ascending(t.split(QLatin1Char(','))).join(QLatin1Char(','));
}

void fillCheck(rt::Grid& out, const QList<draws::Draw>& draws, const QStringList& items,
               const QString& playType) {
  rt::Grid::BulkUpdate bulk(out);
  out.reset();
  QStringList compared;
  for (const QString& it : items) compared << comparedItem(playType, it);
  for (const draws::Draw& d : draws) {
    const int row = out.insertRow(0);
    out.setItem(row, "ls_issue", d.issue);
    const QString c6 = playTypeNumbers(playType, d.numbers);
    // The row remains with its issue only, so the grid still has one row per draw.
    if (c6.isEmpty()) continue;
    out.setItem(row, "ls_c6", c6);
    std::array<int, 4> groups{};
    int total = 0;
    for (int j = 1; j <= compared.size(); ++j) {
      if (!compared[j - 1].contains(c6)) continue;
      const int letter = letterOf(j);
      out.setItem(row, kHitColumns[letter], QStringLiteral("1"));
      ++groups[size_t(std::min(letter / 3, 3))];
      ++total;
    }
    for (int g = 0; g < 4; ++g)
      if (groups[size_t(g)] > 0) out.setItem(row, kGroupColumns[g], QStringLiteral("1"));
    if (total > 0) out.setItem(row, "ls_c4", QStringLiteral("中"));
  }
}

int conditionCount(const rt::Grid& check, int row, const QString& condition) {
  int n = 0;
  // Repeated letters count again, so AAB gives 2 when only A is marked; characters outside A to J
  // add nothing.
  for (QChar c : condition)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('J') &&
        check.text(row, kHitColumns[c.unicode() - 'A']).trimmed() == QStringLiteral("1"))
      ++n;
  return n;
}

void fillCustom(rt::Grid& out, const rt::Grid& check, const std::array<QString, 5>& conditions) {
  rt::Grid::BulkUpdate bulk(out);
  out.reset();
  for (int r = 1; r <= check.rowCount(); ++r) {
    const int row = out.insertRow(0);
    out.setItem(row, "ls_issue", check.item(r, "ls_issue"));
    // Only the ten hit columns are copied. The group marks are left out because the custom page
    // uses those columns for its counts.
    for (const char* c : kHitColumns) out.setItem(row, c, check.item(r, c));
    out.setItem(row, "ls_c6", check.item(r, "ls_c6"));
    for (int k = 0; k < 5; ++k)
      out.setItem(row, kCustomColumns[k],
                  QString::number(conditionCount(check, r, conditions[size_t(k)])));
  }
}

std::optional<QString> samePeriodPattern(const QString& shownIssue) {
  // Five characters cover day and number: 20140506023 gives %06023, which fits that period in any
  // month or year.
  const QString tail = shownIssue.trimmed().right(5).trimmed();
  for (QChar c : tail)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return QStringLiteral("%") + tail;
}

}  // namespace verify
