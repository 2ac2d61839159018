#pragma once

#include <string>
#include <vector>

namespace korvex {

// Starts programs for the processing run.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts args[0] with the rest as its arguments, detached, and returns at once. False when the
  // program could not be started.
  virtual bool Launch(const std::vector<std::string>& args) = 0;
};

// The real launcher: starts the program directly with the argument list as given (never through
// a shell), detached from Korvex, its standard streams on the null device, no open files
// inherited.
class DetachedLauncher : public Launcher {
 public:
  bool Launch(const std::vector<std::string>& args) override;
};

// Records every launch instead of starting anything, for tests; succeeds unless told not to.
class RecordingLauncher : public Launcher {
 public:
  bool Launch(const std::vector<std::string>& args) override {
    launches.push_back(args);
    return succeed;
  }
  std::vector<std::vector<std::string>> launches;
  bool succeed = true;
};

}  // namespace korvex
