#pragma once
// Settings files in the classic "[section] key=value" form.
//
// Values are kept verbatim (commas, blanks, backslashes, Chinese text), unlike
// QSettings, which would split "a,b" into a list and eat backslashes. Section
// and key names compare case-insensitively (ASCII). Files are written in UTF-8;
// a file that is not valid UTF-8 is read as GB18030, as older copies were
// saved in the Chinese ANSI code page. A file named without a folder lives in
// the current directory.
#include <QString>

namespace rt {

// The value of key in section, or def when the file, section or key is missing.
QString profileString(const QString& file, const QString& section, const QString& key,
                      const QString& def);

// The value read as a whole number (blanks around it allowed); def when the
// file, section or key is missing or the value does not start with a number.
int profileInt(const QString& file, const QString& section, const QString& key, int def);

// Writes key=value into section, creating the file and section when missing.
// Line breaks in value are removed (one value, one line). 1 ok, -1 error.
[[nodiscard]] int setProfileString(const QString& file, const QString& section, const QString& key,
                                   const QString& value);

}  // namespace rt
