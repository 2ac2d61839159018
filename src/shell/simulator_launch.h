#pragma once

#include "platform/launcher.h"

namespace korvex {

// The command "Start BVE" starts the simulator named by bvefolder and bveexe of global with. An
// executable whose name ends in ".exe" (in any letter case) is a Windows program, except
// "OpenBve.exe", a .NET program that takes its own switches: "/route=" the output route and
// "/train=" the selected train's folder, its command line "<executable in quotes> /route="<route>"
// /train="<train>"". Any other simulator gets the output route, its command line
// "<executable> "<route>"", and " /d=" with the developer identifier in developer mode.
LaunchCommand MakeSimulatorCommand();

// Starts the simulator on the output route; its command line goes to the log first. False, after
// telling the user why (the system's reason, or the interpreter that is missing), when it could
// not be started.
bool LaunchSimulator(Launcher* launcher);

}  // namespace korvex
