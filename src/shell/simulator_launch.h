#pragma once

#include <string>
#include <vector>

#include "platform/launcher.h"

namespace korvex {

// How "Start BVE" starts the simulator named by bvefolder and bveexe of global.
struct SimulatorCommand {
  std::vector<std::string> args;  // the simulator, then its arguments
  ProgramKind kind = ProgramKind::kNative;
  std::string commandLine;  // the same as one text, as the log records it
};

// The simulator's command. An executable whose name ends in ".exe" (in any letter case) is a
// Windows program, except "OpenBve.exe", a .NET program that takes its own switches: "/route="
// the output route and "/train=" the selected train's folder. Any other simulator gets the output
// route in quotes, and " /d=" with the developer identifier in developer mode.
SimulatorCommand MakeSimulatorCommand();

// Starts the simulator on the output route; its command line goes to the log first. False, after
// telling the user why (the system's reason, or the interpreter that is missing), when it could
// not be started.
bool LaunchSimulator(Launcher* launcher);

}  // namespace korvex
