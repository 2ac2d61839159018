#pragma once

#include <string>
#include <vector>

namespace korvex {

// A program to start, in both of the forms systems start programs in: the argument list (args[0]
// the program, the rest its arguments) and the same as one command line, which Windows starts
// and the log records.
struct LaunchCommand {
  std::vector<std::string> args;
  std::string commandLine;
};

// Starts programs for the processing run.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts args[0], detached, and returns at once. False when the program could not be started.
  virtual bool Launch(const LaunchCommand& command) = 0;
};

// The real launcher, detached from Korvex, no open files or handles inherited. On Windows it
// starts args[0] with commandLine as it is, at normal priority and without a console; elsewhere
// it starts args[0] directly with the argument list (never through a shell), its standard
// streams on the null device.
class DetachedLauncher : public Launcher {
 public:
  bool Launch(const LaunchCommand& command) override;
};

// Records every launch instead of starting anything, for tests; succeeds unless told not to.
class RecordingLauncher : public Launcher {
 public:
  bool Launch(const LaunchCommand& command) override {
    launches.push_back(command);
    return succeed;
  }
  std::vector<LaunchCommand> launches;
  bool succeed = true;
};

}  // namespace korvex
