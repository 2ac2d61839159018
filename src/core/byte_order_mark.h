#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvex {

// The bytes a text editor puts at the start of a file saved as UTF-8. They mark the file's
// encoding and are no text of it: the simulator reads a route that begins with them as UTF-8.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The length of the byte order mark text begins with, 0 when it has none.
inline size_t ByteOrderMarkLength(std::string_view text) {
  return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

// The byte order mark the file at path (resolved without regard to letter case) begins with;
// empty when it has none or cannot be read.
std::string_view FileByteOrderMark(const std::string& path);

}  // namespace korvex
