#include "core/buffered_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/files.h"

namespace korvex {

namespace {

constexpr int kSpareBytes = 4;  // zero bytes kept after the usable room, so data() is a text
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
// A growing buffer stops growing where its size would no longer be an int.
constexpr int kMaxRoom = std::numeric_limits<int>::max() - kSpareBytes;

}  // namespace

BufferedFile::BufferedFile(int size, Growth growth) : growing(growth == Growth::kGrowing) {
  size = std::max(size, 0);
  try {
    buffer.assign(static_cast<size_t>(size) + kSpareBytes, '\0');
    capacity = size + kSpareBytes;
    isworking = true;
  } catch (const std::bad_alloc&) {
    isworking = false;
  }
}

BufferedFile::BufferedFile(const std::string& name, bool crtospace)
    : readmode(true), filename(name) {
  std::string content;
  if (!ReadWholeFile(name, content)) return;
  *this = FromText(content);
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
  position = std::exchange(other.position, 0);
  std::copy(std::begin(other.lasttwo), std::end(other.lasttwo), std::begin(lasttwo));
  filename = std::move(other.filename);
  // The spare bytes fit in the string's own room, so this cannot fail.
  other.buffer.assign(kSpareBytes, '\0');
  return *this;
}

BufferedFile BufferedFile::FromText(const std::string& text) {
  BufferedFile file(0);
  try {
    file.buffer.assign(text.size() + kSpareBytes, '\0');
  } catch (const std::bad_alloc&) {
    file.isworking = false;
    file.readmode = true;
    return file;
  }
  // The content ends at the first zero byte; the room stays the size of the whole text.
  size_t end = std::min(text.find('\0'), text.size());
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), file.buffer.begin());
  file.capacity = static_cast<int>(text.size()) + kSpareBytes;
  file.length = static_cast<int>(end);
  file.readmode = true;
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
  int c = getchar();
  if (c == kEndOfText || c == 0) return false;
  setpos(-1, 1);
  dst.clear();
  for (int copied = 0; copied < max - 2; ++copied) {
    c = getchar();
    if (c == kEndOfText || c == 0) break;
    if (!keepends && (c == kCarriageReturn || c == kLineFeed)) break;
    dst += static_cast<char>(c);
    if (c == kLineFeed) break;
  }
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

void BufferedFile::removeline() {
  if (position < 0 || position >= length) return;
  // The character at the position always goes; the line's text up to its line feed (or a zero)
  // goes with it, and the rest of the content is moved up once.
  int end = position + 1;
  while (end < length && buffer[static_cast<size_t>(end)] != kLineFeed &&
         buffer[static_cast<size_t>(end)] != '\0') {
    ++end;
  }
  removechars(end - position);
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

void BufferedFile::putchar(char c) {
  if (readmode || position < 0) return;
  if (position >= usable()) {
    if (!growing) return;
    try {
      int room = std::max(usable(), 1);
      while (room <= position) {
        if (room > kMaxRoom / 2) return;
        room *= 2;
      }
      buffer.resize(static_cast<size_t>(room) + kSpareBytes, '\0');
      capacity = room + kSpareBytes;
    } catch (const std::bad_alloc&) {
      return;
    }
  }
  // Once a CR LF is written, blank lines and line-leading tabs are dropped.
  if ((c == '\t' || c == kLineFeed || c == kCarriageReturn) && lasttwo[0] == kCarriageReturn &&
      lasttwo[1] == kLineFeed) {
    return;
  }
  buffer[static_cast<size_t>(position++)] = c;
  length = std::max(length, position);
  lasttwo[0] = lasttwo[1];
  lasttwo[1] = c;
}

void BufferedFile::putstring(const std::string& s) {
  for (char c : s) putchar(c);
}

void BufferedFile::putstring(const char* s) {
  if (!s) return;
  while (*s) putchar(*s++);
}

bool BufferedFile::flush(const std::string& name) const {
  if (readmode) return false;
  return WriteWholeFile(name, text());
}

}  // namespace korvex
