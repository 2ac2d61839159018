#include "platform/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/paths.h"

extern char** environ;

namespace korvex {

namespace {

// What runs a Windows or a .NET program here; null for a program of this system.
const char* InterpreterName(ProgramKind kind) {
  switch (kind) {
    case ProgramKind::kWindows:
      return "wine";
    case ProgramKind::kDotNet:
      return "mono";
    case ProgramKind::kNative:
      break;
  }
  return nullptr;
}

bool Fail(int code, std::string* err) {
  if (err != nullptr) *err = std::generic_category().message(code);
  return false;
}

// A regular file that this process may execute (or, for a program an interpreter runs, read).
// posix_spawn would report only some of these faults, and a program under an interpreter not at
// all, so the file is checked first and the system's reason kept.
bool CheckProgramFile(const std::string& path, int mode, std::string* err) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return Fail(errno, err);
  if (S_ISDIR(info.st_mode)) return Fail(EISDIR, err);
  if (!S_ISREG(info.st_mode)) return Fail(EACCES, err);
  if (access(path.c_str(), mode) != 0) return Fail(errno, err);
  return true;
}

// The first executable file called name in the folders of PATH (an empty entry is the current
// folder); empty when there is none.
std::string FindOnSearchPath(const std::string& name) {
  const char* variable = std::getenv("PATH");
  std::string_view folders = variable != nullptr ? variable : "";
  while (true) {
    const size_t end = folders.find(':');
    const std::string folder(folders.substr(0, end));
    const std::string candidate = JoinPath(folder.empty() ? "." : folder, name);
    if (CheckProgramFile(candidate, X_OK, nullptr)) return candidate;
    if (end == std::string_view::npos) return {};
    folders.remove_prefix(end + 1);
  }
}

// posix_spawn in a new session, standard streams on /dev/null, every other descriptor closed.
bool Spawn(std::vector<std::string> args, std::string* err) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  int code = posix_spawn_file_actions_init(&actions);
  if (code != 0) return Fail(code, err);
  code = posix_spawnattr_init(&attributes);
  if (code != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return Fail(code, err);
  }
  code = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (code == 0) {
    code = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (code == 0) {
    code = posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (code == 0) code = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  if (code == 0) code = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  if (code == 0) code = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return code == 0 || Fail(code, err);
}

}  // namespace

// The command line is only the log's here: the argument list is what starts.
bool DetachedLauncher::Launch(const LaunchCommand& command, std::string* err) {
  const std::vector<std::string>& args = command.args;
  if (args.empty()) return Fail(ENOENT, err);
  const char* interpreter = InterpreterName(command.kind);
  if (interpreter == nullptr) {
    return CheckProgramFile(args[0], X_OK, err) && Spawn(args, err);
  }
  // The interpreter's own argument list: the program it runs, then the program's arguments.
  if (!CheckProgramFile(args[0], R_OK, err)) return false;
  std::string found = FindOnSearchPath(interpreter);
  if (found.empty()) {
    if (err != nullptr) *err = std::string(interpreter) + " is not installed.";
    return false;
  }
  std::vector<std::string> interpreted{found};
  interpreted.insert(interpreted.end(), args.begin(), args.end());
  return Spawn(std::move(interpreted), err);
}

}  // namespace korvex
