/*
 * Writes a command from its text pattern: plain text is copied, and each '+' takes the next
 * parameter off the stack, except that the last takes all that remain, joined by semicolons.
 */
#include "writer/template_expansion.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/text.h"
#include "route/command_ids.h"
#include "route/command_table.h"

namespace korvex {

int WriteCommand(BufferedFile* out, int id, Stack* params) {
  if (id == ids::kMetaRecord) {
    out->putstring("\r\n");
    return 0;
  }
  if (id < 0 || id >= kCommandCount) return 0;
  const char* pattern = cleancom[id];
  if (id <= ids::kLastOwnLine) out->putstring("\r\n");
  // Counted beforehand so that the loop knows the last '+'. With two of them and the parameters 3,
  // A and B, the first writes 3 and the last A;B.
  int placeholders = 0;
  for (const char* c = pattern; *c != '\0'; ++c) {
    if (*c == '+') ++placeholders;
  }
  std::string text;
  for (const char* c = pattern; *c != '\0'; ++c) {
    // The text up to the next placeholder goes out in one piece.
    const size_t run = std::strcspn(c, "+");
    if (run > 0) {
      out->putstring(std::string_view(c, run));
      c += run;
      // Without this the loop's own step would move past the terminator.
      if (*c == '\0') break;
    }
    if (--placeholders > 0) {
      if (params->IsEmpty()) continue;
      params->PopString(text, true, kMaxParameterPiece);
      out->putstring(text);
      continue;
    }
    // The last placeholder takes every parameter left.
    for (bool first = true; !params->IsEmpty(); first = false) {
      if (!first) out->putchar(';');
      params->PopString(text, true, kMaxParameterPiece);
      out->putstring(text);
    }
  }
  return static_cast<int>(std::strlen(pattern));
}

}  // namespace korvex
