#include "directives/pre_pass_directives.h"

#include <cstdint>
#include <utility>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/text.h"
#include "directives/directive_lexer.h"
#include "directives/expansion_limits.h"
#include "directives/keyword_table.h"
#include "directives/parameter_evaluator.h"
#include "directives/user_tables.h"

namespace korvex {

namespace {

std::string Parameter(BufferedFile* in) {
  std::string value;
  GetNextKvfParameter(in, value, kParameterLength);
  return value;
}

void SkipNotes(BufferedFile* in) {
  for (int c = in->getchar(); c != kEndOfText; c = in->getchar()) {
    if (c == '#' && GetNextKvfCommand(in, kKvfEndNotes, false) == kKvfEndNotes) return;
  }
}

// A macro body that uses a macro: what it inserts needs another pass to be expanded.
bool UsesMacro(const std::string& body) {
  return AsciiLower(body).find("#macro") != std::string::npos;
}

}  // namespace

void PrePassDirectives::At(int id, BufferedFile* in, BufferedFile* out) {
  switch (id) {
    case kKvfInclude:
      Include(in, out);
      break;
    case kKvfNotes:
      SkipNotes(in);
      break;
    case kKvfDefineMacro:
      DefineMacro(in);
      break;
    case kKvfMacro:
      InsertMacro(in, out);
      break;
    case kKvfNone:
      out->putchar('#');
      break;
    default:
      // Left for the interpreter, in the table's spelling.
      out->putchar('#');
      out->putstring(command[id]);
      break;
  }
}

void PrePassDirectives::Fail(const std::string& message, const std::string& detail) {
  ErrorMessage(message, detail);
  failed_ = true;
}

// Writes inserted text, unless it would grow the route past its limit.
void PrePassDirectives::Insert(BufferedFile* out, const std::string& text, const char* directive,
                               const std::string& detail) {
  const int limit = expansionLimits.expandedTextSize;
  if (static_cast<int64_t>(out->size()) + static_cast<int64_t>(text.size()) > limit) {
    Fail(Format("%s command, the route would grow beyond %d characters: files or macros may "
                "insert themselves.",
                directive, limit),
         detail);
    return;
  }
  out->putstring(text);
}

void PrePassDirectives::Include(BufferedFile* in, BufferedFile* out) {
  const IncludedFile& file = run_.included.Get(Parameter(in));
  again_ = true;
  run_.lastinsertion = file.path;
  if (!file.found) {
    Fail(NotInsertedMessage("#include", file), file.path);
    return;
  }
  const auto [first, added] = run_.insertedpass.try_emplace(file.path, run_.pass);
  if (!added && first->second != run_.pass && run_.insertedagain.empty()) {
    run_.insertedagain = file.path;
  }
  Insert(out, file.text, "#include", file.path);
}

void PrePassDirectives::DefineMacro(BufferedFile* in) {
  std::string name = Parameter(in);
  if (name.size() > kMaxUserNameLength) {
    Fail("#definemacro command, too long macro name.", name);
    return;
  }
  UserMacro* macro = DefineUserEntry(usermacro, name);
  if (!macro) {
    Fail("#definemacro command, no macro with specified name and all macros already used.", name);
    return;
  }
  std::string body;
  for (int c = in->getchar(); c != kEndOfText; c = in->getchar()) {
    if (body.size() == kMaxMacroBodyLength) break;  // the character read here is lost
    if (c == '#' && GetNextKvfCommand(in, kKvfEndMacro, false) == kKvfEndMacro) break;
    body.push_back(static_cast<char>(c));
  }
  macro->body = std::move(body);
  again_ = true;
  run_.lastinsertion = Format("#definemacro<%s>", name.c_str());
}

void PrePassDirectives::InsertMacro(BufferedFile* in, BufferedFile* out) {
  std::string name = Parameter(in);
  if (const UserMacro* macro = FindUserEntry(usermacro, name)) {
    Insert(out, macro->body, "#macro", name);
    if (UsesMacro(macro->body)) {
      // The macros it uses are expanded in the next pass, as a file's are.
      again_ = true;
      run_.lastinsertion = Format("#macro<%s>", name.c_str());
    }
  } else if (again_) {
    // A file or macro met earlier in this pass may define it: the next pass tries again.
    out->putstring(Format("#%s%s%c", command[kKvfMacro], name.c_str(), '>'));
  } else {
    Fail("#macro command, macro with such name doesn't exist.", name);
  }
}

}  // namespace korvex
