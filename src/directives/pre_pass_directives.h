#pragma once

#include <string>

#include "directives/pre_pass_run.h"

namespace korvex {

class BufferedFile;

// The directives of Korvex's own language that the pre-pass carries out, in one pass: #include
// inserts a file and #macro a macro's body (what they insert is expanded by the next pass),
// #definemacro records a macro, #notes removes the text up to its #endnotes. Every other
// directive is written in the keyword table's spelling, for the interpreter.
class PrePassDirectives {
 public:
  explicit PrePassDirectives(PrePassRun& run) : run_(run) {}

  // Carries out the directive id (a keyword table id, or kKvfNone for none) that in has just
  // been read past, after its "#": reads its parameters and body from in, writes to out.
  void At(int id, BufferedFile* in, BufferedFile* out);

  // Whether a file or macro was inserted or defined that the next pass must expand.
  bool again() const { return again_; }
  // Whether an error was reported that stops the pass; out then holds the text up to it.
  bool failed() const { return failed_; }

 private:
  void Fail(const std::string& message, const std::string& detail);
  void Insert(BufferedFile* out, const std::string& text, const char* directive,
              const std::string& detail);
  void Include(BufferedFile* in, BufferedFile* out);
  void DefineMacro(BufferedFile* in);
  void InsertMacro(BufferedFile* in, BufferedFile* out);

  PrePassRun& run_;
  bool again_ = false;
  bool failed_ = false;
};

}  // namespace korvex
