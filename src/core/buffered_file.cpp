#include "core/buffered_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "core/diagnostics.h"
#include "platform/files.h"

namespace korvex {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
// Texts up to this long are written a character at a time, longer ones a run at a time.
constexpr size_t kShortText = 64;
// How far ahead of writing the zeros of the room are laid down: one page, so a small text
// touches little more memory than it writes.
constexpr int kZeroAhead = 4096;

// A file's text ends at its first zero byte; what follows is not read, which a route author must
// be told about. The position is the number of bytes before the zero byte.
void ReportZeroByte(const std::string& name, const std::string& content) {
  size_t zero = content.find('\0');
  if (zero == std::string::npos) return;
  size_t line =
      1 + static_cast<size_t>(std::count(content.begin(), content.begin() + zero, kLineFeed));
  // Joined by to_string: the Windows build checks printf formats against a C library without %zu.
  ErrorMessage("The text ends at a zero byte at position " + std::to_string(zero) + " (line " +
                   std::to_string(line) + "); the " + std::to_string(content.size() - zero - 1) +
                   " bytes after it are left out:",
               name);
}

// The end of the run of s that starts at at: just after the first line feed that completes a
// CR LF (lastchar the character written before at), or the end of s.
size_t RunEnd(std::string_view s, size_t at, char lastchar) {
  for (size_t end = at;; ++end) {
    end = s.find(kLineFeed, end);
    if (end == std::string_view::npos) return s.size();
    const char before = end > at ? s[end - 1] : lastchar;
    if (before == kCarriageReturn) return end + 1;
  }
}

}  // namespace

BufferedFile::BufferedFile(int size, Growth growth, LineBreaks breaks)
    : growing(growth == Growth::kGrowing), tidy(breaks == LineBreaks::kTidy) {
  size = std::max(size, 0);
  try {
    buffer.reserve(static_cast<size_t>(size) + kSpareBytes);
    capacity = size + kSpareBytes;
    isworking = true;
  } catch (const std::bad_alloc&) {
    isworking = false;
  }
}

BufferedFile::BufferedFile(const std::string& name, bool crtospace)
    : readmode(true), filename(name) {
  std::string content;
  if (!ReadWholeFile(name, content, kSpareBytes)) return;
  ReportZeroByte(name, content);
  *this = FromText(std::move(content));
  filename = name;
  if (crtospace) std::replace(buffer.begin(), buffer.begin() + length, kCarriageReturn, ' ');
}

BufferedFile::BufferedFile(BufferedFile&& other) noexcept {
  *this = std::move(other);
}

BufferedFile& BufferedFile::operator=(BufferedFile&& other) noexcept {
  if (this == &other) return *this;
  buffer = std::move(other.buffer);
  capacity = std::exchange(other.capacity, kSpareBytes);
  length = std::exchange(other.length, 0);
  readmode = other.readmode;
  isworking = std::exchange(other.isworking, false);
  growing = other.growing;
  tidy = other.tidy;
  position = std::exchange(other.position, 0);
  lastchar = other.lastchar;
  afterlineend = other.afterlineend;
  filename = std::move(other.filename);
  // The spare bytes fit in the string's own room, so this cannot fail.
  other.buffer.assign(kSpareBytes, '\0');
  return *this;
}

BufferedFile BufferedFile::FromText(std::string text) {
  BufferedFile file(0);
  file.readmode = true;
  // The text becomes the buffer itself. The content ends at the first zero byte; the room stays
  // the size of the whole text, zero beyond the content.
  const size_t size = text.size();
  const size_t end = std::min(text.find('\0'), size);
  try {
    text.resize(size + kSpareBytes, '\0');
  } catch (const std::bad_alloc&) {
    file.isworking = false;
    return file;
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), '\0');
  file.buffer = std::move(text);
  file.capacity = static_cast<int>(size) + kSpareBytes;
  file.length = static_cast<int>(end);
  file.isworking = true;
  return file;
}

void BufferedFile::setpos(int offset, int whence) {
  if (whence == 0) {
    position = offset;
  } else if (whence == 1) {
    position += offset;
  }
  position = std::clamp(position, -1, usable());
}

int BufferedFile::getchar() {
  if (!readmode) return kEndOfText;
  if (position < 0) {
    position = 0;
    return 0;
  }
  if (position >= length) return kEndOfText;
  return static_cast<signed char>(buffer[static_cast<size_t>(position++)]);
}

bool BufferedFile::getline(std::string& dst, int max, bool keepends) {
  if (!readmode) return false;
  // Nothing is read at the end; the NUL read at -1, or a zero at the position, is consumed.
  if (position >= length) return false;
  if (position < 0 || buffer[static_cast<size_t>(position)] == '\0') {
    ++position;
    return false;
  }
  // At most max - 2 characters are read; a zero, or a line end, stops the reading and is
  // consumed, and only a line feed kept with keepends is stored.
  const size_t room = static_cast<size_t>(std::min(std::max(max - 2, 0), length - position));
  const char* const start = buffer.data() + position;
  size_t stored = room;
  size_t consumed = room;
  if (keepends) {
    const char* feed = static_cast<const char*>(std::memchr(start, kLineFeed, room));
    if (feed) stored = consumed = static_cast<size_t>(feed - start) + 1;
    if (const char* zero = static_cast<const char*>(std::memchr(start, '\0', stored))) {
      stored = static_cast<size_t>(zero - start);
      consumed = stored + 1;
    }
  } else {
    for (size_t i = 0; i < room; ++i) {
      const char at = start[i];
      if (at == '\0' || at == kCarriageReturn || at == kLineFeed) {
        stored = i;
        consumed = i + 1;
        break;
      }
    }
  }
  dst.assign(start, stored);
  position += static_cast<int>(consumed);
  return true;
}

void BufferedFile::lineback() {
  if (!readmode) return;
  int c;
  do {
    setpos(-2, 1);
    c = getchar();
  } while (c != kLineFeed && c != 0);
}

void BufferedFile::blankline() {
  if (!readmode || position < 0) return;
  for (int at = position; at < length; ++at) {
    char& c = buffer[static_cast<size_t>(at)];
    if (c == kLineFeed || c == '\0') break;
    c = '\r';
  }
}

void BufferedFile::removechars(int count) {
  if (position < 0 || position >= length) return;
  count = std::min(count, length - position);
  if (count <= 0) return;
  char* at = buffer.data() + position;
  std::memmove(at, at + count, static_cast<size_t>(length - position - count));
  std::memset(buffer.data() + length - count, 0, static_cast<size_t>(count));
  length -= count;
}

bool BufferedFile::makeroom(int last) {
  if (last < usable()) return true;
  if (!growing) return false;
  try {
    int room = std::max(usable(), 1);
    while (room <= last) {
      if (room > kMaxRoom / 2) return false;
      room *= 2;
    }
    buffer.reserve(static_cast<size_t>(room) + kSpareBytes);
    capacity = room + kSpareBytes;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void BufferedFile::zeroahead(int end) {
  const int zeros = static_cast<int>(buffer.size());
  // The room is reserved, so this never moves the buffer.
  const int ahead = zeros > capacity - kZeroAhead ? capacity : zeros + kZeroAhead;
  buffer.resize(static_cast<size_t>(std::min(capacity, std::max(end, ahead))), '\0');
}

bool BufferedFile::putrun(const char* s, size_t count) {
  // Checked before count is taken as an int: a text past the maximum room never wraps around.
  if (count > static_cast<size_t>(kMaxRoom - position)) return false;
  const int size = static_cast<int>(count);
  if (!makeroom(position + size - 1)) return false;
  zeroupto(position + size + kSpareBytes);
  std::memcpy(buffer.data() + position, s, count);
  position += size;
  length = std::max(length, position);
  // A run ends at the first CR LF written, so only its last character can complete one.
  const char before = count > 1 ? s[count - 2] : lastchar;
  lastchar = s[count - 1];
  afterlineend = before == kCarriageReturn && lastchar == kLineFeed;
  return true;
}

void BufferedFile::putstring(std::string_view s) {
  if (readmode || position < 0) return;
  size_t written;
  if (!tidy) {
    // Nothing is dropped: the text goes in whole, or as far as the room goes.
    written = s.empty() || putrun(s.data(), s.size()) ? s.size() : 0;
  } else if (s.size() <= kShortText && static_cast<int>(s.size()) <= usable() - position) {
    putshort(s);
    return;
  } else {
    written = putruns(s);
  }
  // The room ran out: the rest goes character by character, which keeps what still fits.
  putchars(s.substr(written));
}

// Between line feeds no character completes a CR LF and only the first can be dropped, so the
// others go straight in. The state is kept in locals while the characters go in: the compiler
// cannot know that writing characters leaves the members alone.
void BufferedFile::putshort(std::string_view s) {
  zeroupto(position + static_cast<int>(s.size()) + kSpareBytes);
  char* const out = buffer.data();
  const char* const text = s.data();
  const size_t size = s.size();
  size_t to = static_cast<size_t>(position);
  char last = lastchar;
  bool afterend = afterlineend;
  size_t at = 0;
  while (at < size) {
    const char c = text[at];
    if (afterend && (c == '\t' || c == kLineFeed || c == kCarriageReturn)) {
      ++at;
    } else if (c == kLineFeed) {
      out[to++] = c;
      afterend = last == kCarriageReturn;
      last = c;
      ++at;
    } else {
      do {
        out[to++] = text[at++];
      } while (at < size && text[at] != kLineFeed);
      last = text[at - 1];
      afterend = false;
    }
  }
  position = static_cast<int>(to);
  lastchar = last;
  afterlineend = afterend;
  length = std::max(length, position);
}

size_t BufferedFile::putruns(std::string_view s) {
  size_t at = 0;
  while (at < s.size()) {
    if (afterlineend) {
      // Blank lines and line-leading tabs after a CR LF are dropped (the room for the first of
      // them is made all the same, as putchar makes it).
      const size_t kept = s.find_first_not_of("\t\n\r", at);
      if (kept != at && !makeroom(position)) return at;
      if (kept == std::string_view::npos) return s.size();
      at = kept;
    }
    const size_t end = RunEnd(s, at, lastchar);
    if (!putrun(s.data() + at, end - at)) return at;
    at = end;
  }
  return at;
}

void BufferedFile::putchars(std::string_view s) {
  for (char c : s) {
    if (!hasroom()) return;
    putchar(c);
  }
}

void BufferedFile::putstring(const char* s) {
  if (s) putstring(std::string_view(s));
}

bool BufferedFile::flush(const std::string& name) const {
  if (readmode) return false;
  return WriteWholeFile(name, view());
}

}  // namespace korvex
