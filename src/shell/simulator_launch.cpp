#include "shell/simulator_launch.h"

#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/paths.h"
#include "writer/route_writer.h"

namespace korvex {

namespace {

constexpr const char* kOpenBveName = "openbve.exe";
constexpr const char* kWindowsProgramExtension = ".exe";

// The executable's own name, in lower case: bveexe may name it in a folder below bvefolder.
std::string ProgramName(const std::string& executable) {
  const size_t separator = executable.find_last_of(kPathSeparator);
  return AsciiLower(separator == std::string::npos ? executable : executable.substr(separator + 1));
}

ProgramKind KindOfProgram(const std::string& name) {
  const std::string extension(kWindowsProgramExtension);
  if (name.size() < extension.size() ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
    return ProgramKind::kNative;
  }
  return name == kOpenBveName ? ProgramKind::kDotNet : ProgramKind::kWindows;
}

// The argument and its share of the command line.
void AddArgument(SimulatorCommand& command, const std::string& argument, const std::string& shown) {
  command.args.push_back(argument);
  command.commandLine += " " + shown;
}

}  // namespace

SimulatorCommand MakeSimulatorCommand() {
  SimulatorCommand command;
  const std::string executable = JoinPath(global.bvefolder, global.bveexe);
  command.args.push_back(executable);
  command.commandLine = executable;
  command.kind = KindOfProgram(ProgramName(executable));
  if (command.kind == ProgramKind::kDotNet) {
    const std::string train = JoinPath(global.trainfolder, global.trainname);
    AddArgument(command, "/route=" + global.tempcsv, "/route=\"" + global.tempcsv + "\"");
    AddArgument(command, "/train=" + train, "/train=\"" + train + "\"");
    return command;
  }
  AddArgument(command, global.tempcsv, "\"" + global.tempcsv + "\"");
  if (global.devmode != 0) {
    // The developer identifier that every output route carries.
    const std::string developer = std::string("/d=") + kRouteDeveloperId;
    AddArgument(command, developer, developer);
  }
  return command;
}

bool LaunchSimulator(Launcher* launcher) {
  const SimulatorCommand command = MakeSimulatorCommand();
  log(command.commandLine);
  std::string reason;
  if (launcher->Launch(command.args, command.kind, &reason)) return true;
  ErrorMessage("Could not start the simulator:", command.args[0] + "\n" + reason);
  return false;
}

}  // namespace korvex
