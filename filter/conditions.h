#pragma once
// Filter conditions: the condition row of the condition list (grid object
// dw_sstj), the editor's rule for composing one, the condition file, and the
// test of one classified number item against one condition. The five filter
// windows share all of it; what differs per window is passed in PlayRules.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "resources/draw_table.h"
#include "runtime/grid.h"

namespace filter {

// A message box the caller shows: title and text.
struct Notice {
  QString title;
  QString text;
  friend bool operator==(const Notice&, const Notice&) = default;
};

inline const QString kHint = QStringLiteral("提示！");

// One row of the condition list, columns ls_issue and ls_a1..ls_a5. A cell
// that was never written holds no value; a test on it counts as not met.
struct Condition {
  rt::Cell pattern;     // ls_issue: ticked pattern groups, e.g. "13***"
  rt::Cell letters;     // ls_a1: "A**".."N**" or a letter group "ABC" ...
  rt::Cell comparison;  // ls_a2: ">", "<", ">=", "<=", "<>", "="
  rt::Cell digits;      // ls_a3: one digit, or the typed digits of "="
  rt::Cell position;    // ls_a4: the play position, e.g. "前二"
  rt::Cell extra;       // ls_a5: never written by the editor
  friend bool operator==(const Condition&, const Condition&) = default;
};

// The condition list's rows, in row order, and back (rows appended).
QList<Condition> conditionsFromGrid(const rt::Grid& dw_9);
void appendConditions(rt::Grid& dw_9, const QList<Condition>& rows);

// ---------------------------------------------------------------- editor

// What the condition editor's controls hold when "确认" is pressed.
struct EditorInput {
  bool front = false;            // cbx_1
  bool back = false;             // cbx_2
  std::array<bool, 5> groups{};  // cbx_9 .. cbx_13 (形态1 .. 形态5)
  QString letter;                // ddlb_2 text
  QString letterGroup;           // ddlb_5 text
  QString comparison;            // ddlb_3 text
  QString digit;                 // ddlb_4 text
  QString typedDigits;           // sle_1 text (read for "=")
  bool typedEquals = true;       // false: "=" takes `digit` too
  QString frontText, backText;   // the window's position texts
};

// Why the editor refuses a condition, in the order it checks.
enum class Refusal { None, NoPattern, NoLetter, NoComparison, NoDigit };
// The notice text (title "提示！") of a refusal; empty for None.
QString refusalNotice(Refusal r);

// Either the row to append or the refusal and its notice.
struct EditorOutcome {
  std::optional<Condition> row;
  Refusal refusal = Refusal::None;
  QString notice;
};
EditorOutcome composeCondition(const EditorInput& in);

// "1****", "24***", "12345": the digits of the ticked groups padded with "*".
QString patternField(const std::array<bool, 5>& groups);

// ---------------------------------------------------------------- files

// A condition file: one row per line, six tab-separated fields, CRLF after
// every line, no header; written as UTF-8.
QString conditionFileText(const QList<Condition>& rows);
// Appends the lines of a condition file (UTF-8, or GB18030 where not valid
// UTF-8) to a condition list, as the grid's text import reads them: empty
// lines skipped, missing fields without value, extra fields dropped, byte-
// order marks dropped wherever they stand. The grid import's result: rows
// added, -3 undecodable, -1 no row.
int importConditionFile(rt::Grid& list, const QByteArray& bytes);
// The conditions of a condition file read as importConditionFile reads it;
// empty when the file holds no row.
QList<Condition> parseConditionFile(const QByteArray& bytes);

// The notice after a text import into a list, from the import's result (rows
// added, or negative on failure).
Notice importNotice(int result);

// Title and proposed name of a save dialog.
struct SaveDialog {
  QString title;
  QString name;
};
// A save dialog that depends on the ticked play box: per box its title and
// the name proposed after "[<issue>期], ".
struct PlayDialogTexts {
  QString frontTitle, frontName;
  QString backTitle, backName;
};
// "[<issue>期], <name>", the issue as shown (untrimmed).
QString proposedName(const QString& issue, const QString& name);
// The condition export's dialog for the ticked box and the current issue;
// nullopt when neither is ticked (no dialog, no message). Back wins when both
// are ticked.
std::optional<SaveDialog> conditionExportDialog(const PlayDialogTexts& texts, bool front, bool back,
                                                const QString& issue);
// Dialog texts shared by the text imports and exports of the filter windows.
inline const QString kImportTitle = QStringLiteral("请选择导入的文件");
inline const QString kTextExt = QStringLiteral("TXT");
inline const QString kTextFilter = QStringLiteral("Text Files(*.txt),*.txt");

// The notice after an export whose file could not be written.
Notice exportFailedNotice();

// ---------------------------------------------------------------- test

// How "=" compares the count with the digits field: equal to any one of its
// characters, or to the field read as one whole number.
enum class EqualsRule { AnyDigit, WholeNumber };

// The 14-character string of a key in pattern group "A".."E".
using Classifier = std::function<QString(const QString& key, const char* group)>;

using Draw = draws::Draw;

// What differs between the filter windows in testing a condition.
struct PlayRules {
  Classifier classify;
  EqualsRule equals = EqualsRule::AnyDigit;
  // The window's own position texts. A condition under any other position
  // (only an imported file brings one) tests the item itself in a filter run
  // and the empty text in a verification, in every window. Empty: every
  // position is the window's own.
  QStringList positions;
  // The key classified for a number item (already trimmed) under a
  // condition's trimmed position.
  std::function<QString(const QString& item, const QString& position)> itemKey;
  // The key classified for a draw under a condition's trimmed position.
  std::function<QString(const Draw& draw, const QString& position)> drawKey;

  bool ownsPosition(const QString& position) const;
  // The keys a filter run and a verification classify, by the rule above.
  QString keyOfItem(const QString& item, const QString& position) const;
  QString keyOfDraw(const Draw& draw, const QString& position) const;
};

// A condition made ready for testing many keys: fields read once.
class PreparedCondition {
 public:
  PreparedCondition(const Condition& c, EqualsRule equals);

  const QString& position() const { return position_; }  // trimmed
  // The pattern groups named (0 = "A" .. 4 = "E"), in group order.
  const QList<int>& groups() const { return groups_; }
  // Sum over the flag strings (one per named group, in group order) of the
  // flags of the named categories.
  int count(const QList<QString>& flagStrings) const;
  // Classifies `key` in every named group and counts.
  int count(const QString& key, const Classifier& classify) const;
  bool holdsFor(int count) const;
  bool holds(const QString& key, const Classifier& classify) const {
    return holdsFor(count(key, classify));
  }

 private:
  enum class Op { Gt, Lt, Eq, Ne, Ge, Le, Never };
  QString position_;
  QList<int> groups_;
  quint16 letterMask_ = 0;  // bit k: category k (A = 0 .. N = 13)
  Op op_ = Op::Never;
  EqualsRule equals_;
  qint32 target_ = 0;
  quint16 digitMask_ = 0;  // "=" any digit: bit d for each digit value d
};

// One condition, one key: whether it holds.
bool conditionHolds(const Condition& c, const QString& key, const Classifier& classify,
                    EqualsRule equals);

// A text read as a signed 32-bit whole number, as the program converts
// texts: 0 when empty or not a number.
qint32 toInt32(const QString& text);

}  // namespace filter
