#pragma once
// The chat's own rules, apart from the window that shows them.
#include <QString>

#include <optional>

#include "runtime/grid_object.h"

namespace chat {

// 对【addressee】说: |-->text, both parts trimmed.
QString line(const QString& addressee, const QString& input);

// The addressee named in a chat line: the text between the first "【" and
// the first "】", trimmed.
QString addresseeOf(const QString& chatLine);

// The sequence number of a new line: one more than the whole part of the
// newest loaded line's number, as the server writes it (blanks around, a
// sign, leading zeros, a point with decimals after it and an exponent
// allowed: "5.00" and "5.50" give 6, "9007199254740993.00" gives
// 9007199254740994), so that the new line sorts after it. 1 when nothing is
// loaded or its number is not a number. None when that whole part has no
// successor a 64-bit number holds: the largest one or one beyond the range.
// No line may then be sent.
std::optional<qint64> nextSequence(const QString& lastLsData);

// Statements on the chat database.
QString loadSql(int n);
extern const char* const kSystemMessageSql;
extern const char* const kInsertSql;

// Grid objects of the chat list and the member list.
const rt::GridObject& dw_tab_lt();
const rt::GridObject& dw_tab_name();

}  // namespace chat
