/*
 * Fills a template character by character into a growing working buffer, then runs the directive
 * interpreter over the filled text and sends the result to the caller's buffer. The values are in
 * the text before the directives run, so a directive can test them.
 */
#include "signals/custom_signal.h"

#include "core/buffered_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "directives/interpreter.h"

namespace korvex {

namespace {

// What a placeholder code stands for; an unknown code stands for nothing.
std::string CodeText(char code, int a, const std::string* n, float x, float y, int t) {
  switch (code) {
    case 'a':
      return Format("%d", a);
    case 't':
      return Format("%d", t);
    case 'x':
      return Format("%f", static_cast<double>(x));
    case 'y':
      return Format("%f", static_cast<double>(y));
    case 'n':
      return n ? *n : std::string();
    case 's':
      return ".sig ";
    case 'r':
      return ".relay ";
    case 'p':
      return ";";
    case 'e':
      return ",";
    default:
      return std::string();
  }
}

}  // namespace

void InsertCustomSignal(BufferedFile* out, int a, const std::string* n, float x, float y, int t,
                        bool signal) {
  BufferedFile working(kCustomSignalBufferSize, BufferedFile::Growth::kGrowing);
  if (!working.working()) return;
  // Set by a mark and cleared by whatever character follows, so a doubled mark yields nothing and
  // a mark at the end is dropped.
  bool code = false;
  for (char c : signal ? sigsys.signaldef : sigsys.relaydef) {
    if (code) {
      working.putstring(CodeText(c, a, n, x, y, t));
      code = false;
    } else if (c == kPlaceholderMark) {
      code = true;
    } else {
      working.putchar(c);
    }
  }
  ProcessKVF_simple(&working, out, nullptr);
}

}  // namespace korvex
