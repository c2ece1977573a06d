#pragma once
// Line ends of the texts that leave the program. A plain-text edit keeps its
// lines with bare line feeds whatever was set into it; the clipboard and the
// text files carry carriage return and line feed.
#include <QString>

namespace rt {

// The text with every line break (CR LF, a bare LF or a bare CR) written as
// CR LF; nothing else changes.
QString withCrLf(const QString& text);

}  // namespace rt
