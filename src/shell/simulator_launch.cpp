/*
 * Builds the command that starts the simulator on the output route and hands it to a Launcher.
 * MakeSimulatorCommand reads its folders, names and mode from global, so these must be set first;
 * the executable's name decides the kind, and the kind decides the switches. The command is built
 * in two forms side by side: args holds the bare arguments, commandLine a single text with quotes,
 * which is also what gets logged.
 */
#include "shell/simulator_launch.h"

#include <string>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/paths.h"
#include "writer/route_writer.h"

namespace korvex {

namespace {

// In lower case, because KindOfProgram lowers the name before comparing.
constexpr const char* kOpenBveName = "openbve.exe";
constexpr const char* kWindowsProgramExtension = ".exe";

// bveexe may name the executable in a folder below bvefolder: its own name decides.
ProgramKind KindOfProgram(const std::string& executable) {
  const std::string name = AsciiLower(NameOfPath(executable));
  const std::string extension(kWindowsProgramExtension);
  // The length is checked first: for "exe" the subtraction 3 - 4 would wrap around and compare
  // would throw.
  if (name.size() < extension.size() ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
    return ProgramKind::kNative;
  }
  return name == kOpenBveName ? ProgramKind::kDotNet : ProgramKind::kWindows;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The argument and its share of the command line.
void AddArgument(LaunchCommand& command, const std::string& argument, const std::string& shown) {
  command.args.push_back(argument);
  command.commandLine += " " + shown;
}

}  // namespace

LaunchCommand MakeSimulatorCommand() {
  LaunchCommand command;
  const std::string executable = JoinPath(global.bvefolder, global.bveexe);
  // The program itself must be the first argument: LaunchSimulator names args[0] in its error
  // message.
  command.args.push_back(executable);
  command.kind = KindOfProgram(executable);
  if (command.kind == ProgramKind::kDotNet) {
    const std::string train = JoinPath(global.trainfolder, global.trainname);
    command.commandLine = Quoted(executable);
    AddArgument(command, "/route=" + global.tempcsv, "/route=" + Quoted(global.tempcsv));
    AddArgument(command, "/train=" + train, "/train=" + Quoted(train));
    // Returning here means that developer mode adds nothing for this kind.
    return command;
  }
  command.commandLine = executable;
  AddArgument(command, global.tempcsv, Quoted(global.tempcsv));
  if (global.devmode != 0) {
    // The developer identifier that every output route carries.
    const std::string developer = std::string("/d=") + kRouteDeveloperId;
    AddArgument(command, developer, developer);
  }
  return command;
}

bool LaunchSimulator(Launcher* launcher) {
  const LaunchCommand command = MakeSimulatorCommand();
  // Logged before the attempt, so that a failed start leaves its command line behind too.
  log(command.commandLine);
  std::string reason;
  if (launcher->Launch(command, &reason)) return true;
  ErrorMessage("Could not start the simulator:", command.args[0] + "\n" + reason);
  return false;
}

}  // namespace korvex
