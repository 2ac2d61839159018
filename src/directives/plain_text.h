#pragma once

#include <string_view>

namespace korvex {

class BufferedFile;
class PassProgress;

// Copies the text of in from its position up to the first of the stop characters (or the
// progress bar's next step) to out at once, as reading and writing it a character at a time
// would; a null out passes over it. False when there is no such text at the position.
bool CopyPlainText(BufferedFile* in, BufferedFile* out, PassProgress& bar, std::string_view stops);

}  // namespace korvex
