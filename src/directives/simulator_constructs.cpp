/*
 * Replaces "$" constructs while text is copied from one BufferedFile to another. Both AtDollar and
 * ExpandArgument end in Construct, which has matcher_ recognise what follows the "$" and take its
 * parameters, then writes the result to out. A definition writes nothing but fills one of lists_,
 * which later uses read back. Text must therefore go through the same object in route order, or a
 * use finds an older list or an empty one.
 */
#include "directives/simulator_constructs.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "core/text.h"
#include "platform/random.h"

namespace korvex {
namespace {

// A substitution list number, or -1 when it names none.
int ListNumber(Stack& fields) {
  int n = fields.PopInt(0, true);
  return n >= 0 && n < kSubstituteLists ? n : -1;
}

// The characters $chr(n) can stand for: a line feed, a carriage return, and 20 to 127.
bool IsCharacterCode(int code) {
  return code == '\n' || code == '\r' || (code >= 20 && code <= 127);
}

}  // namespace

void SimulatorConstructs::AtDollar(BufferedFile* in, BufferedFile* out) {
  Construct(in, out, false);
}

std::string SimulatorConstructs::ExpandArgument(std::string_view argument) {
  BufferedFile in = BufferedFile::FromText(std::string(argument));
  BufferedFile out(static_cast<int>(argument.size()) + 1, BufferedFile::Growth::kGrowing);
  // What a construct writes goes to out and is not read again, so a "$" it produces stays plain
  // text.
  for (int c = in.getchar(); c != kEndOfText; c = in.getchar()) {
    if (c == '$') {
      Construct(&in, &out, true);
    } else {
      out.putchar(static_cast<char>(c));
    }
  }
  return out.text();
}

void SimulatorConstructs::Construct(BufferedFile* in, BufferedFile* out, bool characters) {
  std::string params;
  Stack fields;
  // The ids are consecutive and $chr has the lowest, so the first id alone decides whether the
  // matcher looks for it.
  const int first = characters ? kCharacterConstructId : kRandomConstructId;
  switch (matcher_(in, false, params, first, kSubstituteUseId)) {
    case kCharacterConstructId: {
      const int code = TextToInt(Trimmed(params));
      // Any other code writes nothing, yet the construct is still passed over.
      if (IsCharacterCode(code)) out->putchar(static_cast<char>(code));
      in->setpos(1, 1);
      break;
    }
    case kRandomConstructId: {
      SiftParameters(params, &fields);
      int64_t a = fields.PopInt(0, true);
      int64_t b = fields.PopInt(0, true);
      // The bounds may come in either order. For 5 and 2, lo is 2 and hi is 5, so the remainder of
      // division by 4 is added to 2. The 64-bit type keeps hi - lo + 1 from overflowing when the
      // bounds are far apart.
      int64_t lo = std::min(a, b);
      int64_t hi = std::max(a, b);
      out->putstring(Format("%d", static_cast<int>(lo + Random() % (hi - lo + 1))));
      in->setpos(1, 1);
      break;
    }
    case kSubstituteDefinitionId: {
      SiftParameters(params, &fields);
      int n = ListNumber(fields);
      if (n < 0) break;
      std::vector<std::string>& list = lists_[static_cast<size_t>(n)];
      // A new definition replaces the old values. ListNumber has already taken the number off
      // fields, so what is left are the values.
      list.clear();
      while (!fields.IsEmpty()) {
        std::string text;
        fields.PopString(text, true, kMaxParameterPiece);
        list.push_back(std::move(text));
      }
      in->setpos(1, 1);
      break;
    }
    case kSubstituteUseId: {
      SiftParameters(params, &fields);
      int n = ListNumber(fields);
      if (n < 0) break;
      const std::vector<std::string>& list = lists_[static_cast<size_t>(n)];
      for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out->putchar(';');
        out->putstring(list[i]);
      }
      in->setpos(1, 1);
      break;
    }
    default:
      // The matcher has put the position back after the "$", so the caller goes on to copy the
      // following characters as ordinary text.
      out->putchar('$');
      break;
  }
}

}  // namespace korvex
