#pragma once

#include <string>
#include <vector>

namespace korvex {

// What a program is, which decides what runs it: this system's own programs start directly; a
// Windows program and a .NET program run through the interpreter this system has for them, where
// it needs one (on Linux Wine and Mono; on Windows both start directly).
enum class ProgramKind { kNative, kWindows, kDotNet };

// Starts programs for the processing run.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts args[0] with the rest as its arguments, through the interpreter its kind needs,
  // detached, and returns at once. False when the program could not be started; err (when not
  // null) then says why, in the system's words or naming the interpreter that is missing
  // ("wine is not installed.").
  virtual bool Launch(const std::vector<std::string>& args, ProgramKind kind, std::string* err) = 0;
};

// The real launcher: starts the program directly with the argument list as given (never through
// a shell), detached from Korvex, its standard streams on the null device, no open files
// inherited.
class DetachedLauncher : public Launcher {
 public:
  bool Launch(const std::vector<std::string>& args, ProgramKind kind, std::string* err) override;
};

// Records every launch instead of starting anything, for tests; succeeds unless told not to, and
// then gives reason as the system's.
class RecordingLauncher : public Launcher {
 public:
  bool Launch(const std::vector<std::string>& args, ProgramKind kind, std::string* err) override {
    launches.push_back(args);
    kinds.push_back(kind);
    if (!succeed && err != nullptr) *err = reason;
    return succeed;
  }
  std::vector<std::vector<std::string>> launches;
  std::vector<ProgramKind> kinds;  // beside launches
  bool succeed = true;
  std::string reason = "Permission denied";
};

}  // namespace korvex
