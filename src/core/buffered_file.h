#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace korvex {

// The value getchar returns at the end of the content. No byte has it: 0xFF is an ordinary
// character (it is a letter in the Cyrillic code page).
inline constexpr int kEndOfText = -256;

// Capacity of the pipeline buffers. They grow past it instead of dropping characters.
inline constexpr int kPipelineBufferSize = 1048576;

// The capacity for a pipeline buffer that takes what a pass makes of a text of about expected
// characters: that and an eighth more, at least kPipelineBufferSize, so that the buffer seldom
// has to grow (it still grows as needed). Room that is never written costs no memory.
inline int PipelineBufferSizeFor(int expected) {
  const long long room = static_cast<long long>(expected) + expected / 8;
  return static_cast<int>(
      std::clamp<long long>(room, kPipelineBufferSize, std::numeric_limits<int>::max() / 2));
}

// A whole text in one block with one current position, in read or in write mode.
class BufferedFile {
 public:
  enum class Growth { kFixed, kGrowing };
  // kTidy: the blank lines and line-leading tabs written after a CR LF are dropped, as the route
  // writer's templates need; kAsWritten: every character is kept, for a pass that copies a text.
  enum class LineBreaks { kTidy, kAsWritten };

  // Write mode, room for size characters. A fixed buffer drops characters written past its size;
  // a growing one makes room for them.
  explicit BufferedFile(int size, Growth growth = Growth::kFixed,
                        LineBreaks breaks = LineBreaks::kTidy);
  // Read mode: the file name read whole. working() is false when it cannot be read. The content
  // ends at the first zero byte, and the user is told where, since what follows is lost.
  // crtospace turns every carriage return into a space.
  BufferedFile(const std::string& name, bool crtospace);
  // Read mode over a text held in memory (a pipeline stage's input in tests and the fuzzer).
  static BufferedFile FromText(std::string text);

  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;
  // A moved-from buffer is empty and not working.
  BufferedFile(BufferedFile&& other) noexcept;
  BufferedFile& operator=(BufferedFile&& other) noexcept;

  bool working() const { return isworking; }
  int size() const { return length; }
  int getpos() const { return position; }
  bool isreading() const { return readmode; }
  void setread(bool read) { readmode = read; }
  // whence 0: from the start; 1: from the current position; others: no move. Then clamped to
  // -1 .. usable size.
  void setpos(int offset, int whence);

  // The character at the position, sign-extended (bytes 0x80..0xFF are negative), and advances.
  // At -1 it returns 0 and moves to 0. kEndOfText at the end or in write mode.
  int getchar();
  // One line into dst, at most max - 2 characters. keepends false: CR or LF ends the line and is
  // consumed but not stored; true: everything is stored and a stored LF ends the line.
  bool getline(std::string& dst, int max, bool keepends);
  void lineback();
  // Empties the line at the position for every later reader, without moving anything after it:
  // its text up to its line feed (or a zero, or the end) becomes carriage returns, which begin no
  // line of the intermediate form, and the line feed stays. Used as lineback then blankline, it
  // empties the line just read.
  void blankline();
  // Removes count characters at the position, closing up the rest once.
  void removechars(int count);
  // Writes c at the position, unless the buffer is full (a growing one makes room first) or, in a
  // tidy buffer, c is a tab, line feed or carriage return that follows a written CR LF.
  void putchar(char c) {
    if (readmode || position < 0 || !hasroom()) return;
    if (tidy && afterlineend && (c == '\t' || c == '\n' || c == '\r')) return;
    zeroupto(position + 1 + kSpareBytes);
    buffer[static_cast<size_t>(position++)] = c;
    if (position > length) length = position;
    afterlineend = lastchar == '\r' && c == '\n';
    lastchar = c;
  }
  // Writes every character of s as putchar does, a run at a time.
  void putstring(std::string_view s);
  void putstring(const char* s);
  // Writes the content whole to name (write mode only). False when it could not be written.
  bool flush(const std::string& name) const;

  // The content as a text.
  std::string text() const { return std::string(view()); }
  std::string_view view() const { return {buffer.data(), static_cast<size_t>(length)}; }
  const char* data() const { return buffer.data(); }
  const std::string& name() const { return filename; }

 private:
  // Zero bytes kept after the usable room, so that data() is a text.
  static constexpr int kSpareBytes = 4;
  // A growing buffer stops growing where its size would no longer be an int.
  static constexpr int kMaxRoom = std::numeric_limits<int>::max() - kSpareBytes;

  int usable() const { return capacity - kSpareBytes; }
  // Whether the room reaches the index last, after a growing buffer has doubled as needed.
  bool makeroom(int last);
  // Whether there is room for a character at the position, after a growing buffer has grown.
  bool hasroom() { return position < usable() || makeroom(position); }
  // Writes count characters that contain no CR LF but maybe at their end; false, writing nothing,
  // when they do not fit in the room (past kMaxRoom they never do).
  bool putrun(const char* s, size_t count);
  // putstring's ways of writing s in a tidy buffer. putshort: a text of at most kShortText
  // characters that fits in the room. putruns: any text, a run up to each CR LF at a time;
  // returns how much of s it has written or dropped, all of it unless the room ran out.
  void putshort(std::string_view s);
  size_t putruns(std::string_view s);
  // Writes s by putchar's rules until a character finds no room (then none after it does).
  void putchars(std::string_view s);
  // Makes the zeros of the room reach the index end - 1 (and some way further, so that this
  // happens once in a while), within the room.
  void zeroupto(int end) {
    if (end > static_cast<int>(buffer.size())) zeroahead(end);
  }
  void zeroahead(int end);

  // The content and zeros after it, at least the 4 spare bytes; room for capacity bytes in all
  // is kept. The zeros are laid down as writing reaches them, so room that is never written is
  // never touched.
  std::string buffer = std::string(kSpareBytes, '\0');
  int capacity = kSpareBytes;
  int length = 0;
  bool readmode = false;
  bool isworking = false;
  bool growing = false;
  bool tidy = true;
  int position = 0;
  char lastchar = 0;          // the last character written
  bool afterlineend = false;  // the last two characters written are CR LF
  std::string filename;
};

}  // namespace korvex
