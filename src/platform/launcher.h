#pragma once

#include <string>
#include <vector>

namespace korvex {

// What a program is, which decides what runs it: this system's own programs start directly; a
// Windows program and a .NET program run through the interpreter this system has for them, where
// it needs one (on Linux Wine and Mono; on Windows both start directly).
enum class ProgramKind { kNative, kWindows, kDotNet };

// A program to start, in both of the forms systems start programs in: the argument list (args[0]
// the program, the rest its arguments) and the same as one command line, which Windows starts
// and the log records. Both are complete as given: the launcher adds no switch of its own.
struct LaunchCommand {
  std::vector<std::string> args;
  ProgramKind kind = ProgramKind::kNative;
  std::string commandLine;
};

// Starts programs for the processing run.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the command's program, through the interpreter its kind needs here, detached, and
  // returns at once. False when the program could not be started; err (when not null) then says
  // why, in the system's words or naming the interpreter that is missing ("wine is not
  // installed.").
  virtual bool Launch(const LaunchCommand& command, std::string* err) = 0;
};

// The real launcher, detached from Korvex, no open files or handles inherited. On Windows it
// starts args[0] with commandLine as it is, whatever the kind, at normal priority and without a
// console; elsewhere it starts args[0] (behind wine or mono for a Windows or .NET program,
// looked up on PATH) directly with the argument list, never through a shell, its standard
// streams on the null device.
class DetachedLauncher : public Launcher {
 public:
  bool Launch(const LaunchCommand& command, std::string* err) override;
};

// Records every launch instead of starting anything, for tests; succeeds unless told not to, and
// then gives reason as the system's.
class RecordingLauncher : public Launcher {
 public:
  bool Launch(const LaunchCommand& command, std::string* err) override {
    launches.push_back(command);
    if (!succeed && err != nullptr) *err = reason;
    return succeed;
  }
  std::vector<LaunchCommand> launches;
  bool succeed = true;
  std::string reason = "Permission denied";
};

}  // namespace korvex
