/*
 * Turns filter conditions between three forms: rows of the condition grid, tab-separated text, and
 * a prepared form that can be tested against a draw's key. Editor input passes through
 * composeCondition, which yields either a complete condition or the first refusal with its notice.
 * Files are imported through a grid, so both sources end in conditionsFromGrid. For testing,
 * PreparedCondition parses the cells once, sums the classifier digits of the chosen categories
 * over the chosen groups, and compares that sum with the digits cell.
 */
#include "filter/conditions.h"

#include "filter/grid_objects.h"
#include "runtime/textfile.h"

namespace filter {

namespace {

const char* const kConditionColumns[6] = {"ls_issue", "ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"};
const char* const kGroupLetters[5] = {"A", "B", "C", "D", "E"};

// Entry f here belongs to column f of kConditionColumns, and the same order is the field order of
// an exported line, so the two arrays must change together.
rt::Cell Condition::*const kFields[6] = {&Condition::pattern,    &Condition::letters,
                                         &Condition::comparison, &Condition::digits,
                                         &Condition::position,   &Condition::extra};

}  // namespace

// Blanks around the number are ignored; empty, non-numeric or out-of-range text gives 0, so "<= x"
// is tested as "<= 0".
qint32 toInt32(const QString& text) {
  bool ok = false;
  const qint32 v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

QList<Condition> conditionsFromGrid(const rt::Grid& dw_9) {
  QList<Condition> out;
  out.reserve(dw_9.rowCount());
  int cols[6];
  // Columns are resolved once here, so the row loop does no lookup by name.
  for (int f = 0; f < 6; ++f) cols[f] = dw_9.columnIndex(kConditionColumns[f]);
  for (int r = 1; r <= dw_9.rowCount(); ++r) {
    Condition c;
    for (int f = 0; f < 6; ++f) c.*kFields[f] = dw_9.item(r, cols[f]);
    out.push_back(std::move(c));
  }
  return out;
}

void appendConditions(rt::Grid& dw_9, const QList<Condition>& rows) {
  rt::Grid::BulkUpdate bulk(dw_9);
  for (const Condition& c : rows) {
    const int r = dw_9.insertRow(0);
    // A cell without value is skipped rather than written as empty text.
    for (int f = 0; f < 6; ++f)
      if (c.*kFields[f]) dw_9.setItem(r, kConditionColumns[f], c.*kFields[f]);
  }
}

// ---------------------------------------------------------------- editor

QString patternField(const std::array<bool, 5>& groups) {
  // Groups A and C give "13", padded to "13***"; with no group the text stays empty, which
  // composeCondition takes as a missing pattern.
  QString s;
  for (int g = 0; g < 5; ++g)
    if (groups[g]) s += QChar(u'1' + g);
  if (s.isEmpty()) return s;
  return s.leftJustified(5, u'*');
}

QString refusalNotice(Refusal r) {
  switch (r) {
    case Refusal::None: return QString();
    case Refusal::NoPattern: return QStringLiteral("请先选择好形态后在进行此项操作！");
    case Refusal::NoLetter: return QStringLiteral("请您从A-N中选择一个看好的条件！");
    case Refusal::NoComparison: return QStringLiteral("请您选择><=的条件");
    case Refusal::NoDigit: return QStringLiteral("请您从［0-9］里选择您看好的数字！");
  }
  return QString();
}

namespace {
EditorOutcome refused(Refusal r) { return {std::nullopt, r, refusalNotice(r)}; }
}  // namespace

EditorOutcome composeCondition(const EditorInput& in) {
  // When both flags are set, the back text wins; with neither, the position is stored as empty
  // text.
  QString position;
  if (in.front) position = in.frontText;
  if (in.back) position = in.backText;

  const QString pattern = patternField(in.groups);
  if (pattern.isEmpty()) return refused(Refusal::NoPattern);

  if (in.letter.isEmpty() && in.letterGroup.isEmpty()) return refused(Refusal::NoLetter);
  QString letters;
  if (!in.letter.isEmpty()) letters = in.letter.trimmed();
  if (!in.letterGroup.isEmpty()) letters = in.letterGroup.trimmed();
  // A single letter "A" becomes "A**"; the stars select no category when the condition is
  // prepared.
  if (letters.size() < 3) letters += QStringLiteral("**");

  if (in.comparison.isEmpty()) return refused(Refusal::NoComparison);
  const QString comparison = in.comparison.trimmed();

  // For "=" the typed digits take the digit list's place.
  const QString digit = in.typedEquals && comparison == u"=" ? in.typedDigits.trimmed() : in.digit;
  if (digit.isEmpty()) return refused(Refusal::NoDigit);

  Condition c;
  c.pattern = pattern;
  c.letters = letters;
  c.comparison = comparison;
  c.digits = digit.trimmed();
  c.position = position;
  return {c, Refusal::None, QString()};
}

// ---------------------------------------------------------------- files

QString conditionFileText(const QList<Condition>& rows) {
  QString out;
  for (const Condition& c : rows) {
    for (int f = 0; f < 6; ++f) {
      if (f) out += u'\t';
      // A cell without value leaves its field empty but keeps its tab, so later fields stay in
      // their columns.
      if (c.*kFields[f]) out += *(c.*kFields[f]);
    }
    out += QLatin1String("\r\n");
  }
  return out;
}

int importConditionFile(rt::Grid& list, const QByteArray& bytes) {
  // Negative like any failed import, so importNotice reports an error instead of a row count.
  if (!rt::canDecodeText(bytes)) return -3;
  return list.importString(rt::decodeTextWithoutMarks(bytes), 1);
}

QList<Condition> parseConditionFile(const QByteArray& bytes) {
  rt::Grid g(dw_sstj().columns);
  // A failed import and one without rows both give an empty list; call importConditionFile where
  // the difference matters.
  if (importConditionFile(g, bytes) <= 0) return {};
  return conditionsFromGrid(g);
}

Notice importNotice(int result) {
  if (result < 0)
    return {QStringLiteral("错误！"),
            QStringLiteral("数据导入出错，请检查要导入的数据是否符合条件。")};
  return {kHint, QStringLiteral("您已成功导入了(%1) 条历史记录。").arg(result)};
}

QString proposedName(const QString& issue, const QString& name) {
  return u'[' + issue + QStringLiteral("期], ") + name;
}

std::optional<SaveDialog> conditionExportDialog(const PlayDialogTexts& t, bool front, bool back,
                                                const QString& issue) {
  std::optional<SaveDialog> d;
  if (front) d = SaveDialog{t.frontTitle, proposedName(issue, t.frontName)};
  if (back) d = SaveDialog{t.backTitle, proposedName(issue, t.backName)};
  return d;
}

Notice exportFailedNotice() {
  return {QStringLiteral("错误！"), QStringLiteral("导出文件失败，请检查文件能否写入。")};
}

// ---------------------------------------------------------------- test

bool PlayRules::ownsPosition(const QString& position) const {
  // An empty position list means the rules apply to every position.
  return positions.isEmpty() || positions.contains(position);
}

QString PlayRules::keyOfItem(const QString& item, const QString& position) const {
  // For a foreign position the item itself serves as key, whereas keyOfDraw gives a null text.
  return ownsPosition(position) ? itemKey(item, position) : item;
}

QString PlayRules::keyOfDraw(const Draw& draw, const QString& position) const {
  return ownsPosition(position) ? drawKey(draw, position) : QString();
}

PreparedCondition::PreparedCondition(const Condition& c, EqualsRule equals) : equals_(equals) {
  if (c.position) position_ = c.position->trimmed();
  // Only the presence of "1" to "5" counts, so "13***" selects groups 0 and 2, in ascending order.
  if (c.pattern)
    for (int g = 0; g < 5; ++g)
      if (c.pattern->contains(QChar(u'1' + g))) groups_.push_back(g);
  if (c.letters) {
    // Bit 0 stands for A and bit 13 for N, matching the character order of the flag strings; "A**"
    // gives mask 1.
    const QString l = c.letters->trimmed().left(3);
    for (QChar ch : l)
      if (ch >= u'A' && ch <= u'N') letterMask_ |= quint16(1u << (ch.unicode() - u'A'));
  }
  // A comparison or digits cell without value never holds.
  if (!c.comparison || !c.digits) return;
  const QString op = c.comparison->trimmed();
  if (op == u">")
    op_ = Op::Gt;
  else if (op == u"<")
    op_ = Op::Lt;
  else if (op == u"=")
    op_ = Op::Eq;
  else if (op == u"<>")
    op_ = Op::Ne;
  else if (op == u">=")
    op_ = Op::Ge;
  else if (op == u"<=")
    op_ = Op::Le;
  // Digits "15" give target 15 and also, below, a mask with bits 1 and 5; equals_ decides which of
  // them "=" uses.
  target_ = toInt32(*c.digits);
  // Each character on its own; one that is no digit reads as 0.
  for (QChar ch : *c.digits)
    digitMask_ |= quint16(1u << (ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0));
}

// Adds digit values, not just set flags: letters ABC over "2010..." give 2 + 0 + 1 = 3, and each
// further group's string adds to the same sum.
int PreparedCondition::count(const QList<QString>& flagStrings) const {
  int sum = 0;
  for (const QString& raw : flagStrings) {
    const QString f = raw.trimmed();
    const int n = std::min<int>(14, int(f.size()));
    for (int k = 0; k < n; ++k)
      if ((letterMask_ >> k) & 1u) {
        const QChar ch = f[k];
        if (ch >= u'0' && ch <= u'9') sum += ch.unicode() - u'0';
      }
  }
  return sum;
}

int PreparedCondition::count(const QString& key, const Classifier& classify) const {
  // Without a group or letter the classifier is not called, yet the resulting 0 can still satisfy
  // a comparison such as "<= 5".
  if (groups_.isEmpty() || letterMask_ == 0) return 0;
  QList<QString> flags;
  flags.reserve(groups_.size());
  for (int g : groups_) flags.push_back(classify(key, kGroupLetters[g]));
  return count(flags);
}

bool PreparedCondition::holdsFor(int v) const {
  switch (op_) {
    case Op::Gt: return v > target_;
    case Op::Lt: return v < target_;
    case Op::Eq:
      if (equals_ == EqualsRule::WholeNumber) return v == target_;
      // As a digit set, "15" holds for sums 1 and 5 but not 15; the range test also keeps the
      // shift within the mask.
      return v >= 0 && v <= 9 && ((digitMask_ >> v) & 1u);
    case Op::Ne: return v != target_;
    case Op::Ge: return v >= target_;
    case Op::Le: return v <= target_;
    case Op::Never: return false;
  }
  return false;
}

bool conditionHolds(const Condition& c, const QString& key, const Classifier& classify,
                    EqualsRule equals) {
  // Parses the condition anew on each call; a loop over many keys should keep one
  // PreparedCondition.
  return PreparedCondition(c, equals).holds(key, classify);
}

}  // namespace filter
