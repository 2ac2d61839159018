#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace korvex {

class BufferedFile;

// The byte a text-source reader writes over every character it takes.
inline constexpr char kConsumedMark = '\x01';

// A directive text read in place: every character a reader takes is overwritten with the consumed
// mark, so that several readers can work one after the other on the same text and can tell what
// is used up. The text keeps its length; it is at its end when a reader reaches its size.
struct KvfText {
  explicit KvfText(std::string text) : bytes(std::move(text)) {}
  // Moves unread past the consumed marks it stands on and returns it.
  size_t SkipConsumed();

  std::string bytes;
  size_t unread = 0;  // every byte before it is a consumed mark
};

// The id of the keyword at the file's position (the caller has read the "#"), or kKvfNone.
// which 0..42 searches that entry alone, any other value all of them. After a success the
// position is just past the keyword; after a failure it is back where it was unless consume is
// true, in which case the characters examined stay read.
int GetNextKvfCommand(BufferedFile* file, int which, bool consume);
// The id of the keyword that begins the unconsumed text, after any "#" there, or kKvfNone. Every
// character examined is consumed; without a match that is the whole rest of the text.
int GetNextKvfCommand(KvfText& text);

// Reads the next parameter (at most len - 1 characters of raw text) and evaluates it into out.
// Returns the character that ended it: ",", ">", "}", a line feed or NUL, kEndOfText at the end of
// the file, or, when the raw text reached its limit, the character found there (which is lost).
int GetNextKvfParameter(BufferedFile* file, std::string& out, int len);
// The same on a text source; returns the result of evaluating it (0, or 1 after a look-up error).
int GetNextKvfParameter(KvfText& text, std::string& out, int len);

// The raw, unevaluated rest of a parameter list up to its closing bracket (which is read but not
// kept), at most len - 1 characters; it runs across line ends.
void GetAllKvfParameters(BufferedFile* file, std::string& dst, int len);

}  // namespace korvex
