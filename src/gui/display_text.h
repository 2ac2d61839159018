#pragma once

#include <QString>
#include <string>

namespace korvex {

// Texts from routes, trains and signal systems are single bytes of unknown code page: shown as
// UTF-8 when they are valid UTF-8, else as Windows-1252. CR LF and lone CR become line breaks.
QString DisplayText(const std::string& bytes);

// A text the user typed, as the bytes Korvex works with (file names on this system are UTF-8).
std::string TypedText(const QString& text);

}  // namespace korvex
