/*
 * Reads and rewrites single fields of a command's parameter stack. The readers ask IsOmitted
 * first, which also keeps them from using the null that Element gives for a missing field. The
 * number overloads of SetField format their value and pass it on, so a replaced field is stored as
 * text.
 */
#include "writer/command_fields.h"

#include <vector>

#include "core/text.h"

namespace korvex {

bool IsOmitted(const Stack& params, int i) {
  const StackEntry* field = params.Element(i);
  if (field == nullptr || field->GetEmpty()) return true;
  const std::string* text = field->StringRef();
  return text != nullptr && Trimmed(*text).empty();
}

int FieldInt(const Stack& params, int i, int held) {
  return IsOmitted(params, i) ? held : params.Element(i)->GetInt();
}

float FieldFloat(const Stack& params, int i, float held) {
  return IsOmitted(params, i) ? held : params.Element(i)->GetFloat();
}

bool FieldSide(const Stack& params, int i, int& side) {
  if (IsOmitted(params, i)) return false;
  std::string text;
  params.Element(i)->GetString(text, -1);
  // The whole word is compared, not its numeric value, so "01" and "1.0" name no side and leave
  // side untouched.
  const std::string word = AsciiLower(std::string(Trimmed(text)));
  if (word == "l" || word == "left" || word == "-1") {
    side = -1;
  } else if (word == "b" || word == "both" || word == "0") {
    side = 0;
  } else if (word == "r" || word == "right" || word == "1" || word == "+1") {
    side = 1;
  } else {
    return false;
  }
  return true;
}

void SetField(Stack& params, int i, const std::string& text) {
  std::vector<std::string> before;
  std::string field;
  // Field i is reached by taking off those above it: for a, b, c and i = 1, a is saved, b dropped,
  // the new text pushed and a put back.
  for (int k = 0; k < i; ++k) {
    params.PopString(field, true, -1);  // an empty text where the command ends
    before.push_back(field);
  }
  params.Pop(true);
  params.Push(text);
  for (auto it = before.rbegin(); it != before.rend(); ++it) params.Push(*it);
}

void SetField(Stack& params, int i, int value) {
  SetField(params, i, FormatInt(value));
}

void SetField(Stack& params, int i, float value) {
  SetField(params, i, FormatFloat(value));
}

}  // namespace korvex
