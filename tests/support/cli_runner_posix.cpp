/*
 * Runs a program as a child process and collects its exit status and output. RunProgram sends both
 * streams to temporary files instead of pipes, so a child that writes a lot cannot block while
 * waitpid waits. BoundedRunCli lowers this process's own limit around RunCli.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "support/temp_folder.h"

extern char** environ;

namespace korvex::testing {

CliResult RunCli(const std::vector<std::string>& args) {
  return RunProgram(CliPath(), args);
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  char outName[] = "/tmp/korvex-cli-out-XXXXXX";
  char errName[] = "/tmp/korvex-cli-err-XXXXXX";
  int outFd = mkstemp(outName);
  int errFd = mkstemp(errName);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  std::string path = program;
  std::vector<char*> argv;
  argv.push_back(path.data());
  // argv points into these strings, so they must stay unchanged until the spawn.
  std::vector<std::string> copies(args);
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  CliResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal, or never spawned, leaves status at -1.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(outFd);
  close(errFd);
  result.out = ReadFile(outName);
  result.err = ReadFile(errName);
  unlink(outName);
  unlink(errName);
  return result;
}

CliResult BoundedRunCli(const std::vector<std::string>& args, unsigned cpuSeconds) {
  rlimit saved{};
  getrlimit(RLIMIT_CPU, &saved);
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  // The child inherits the limit and starts counting from zero.
  rlimit bound = saved;
  // The limit binds this process too, so its used time is added: 12 seconds used and cpuSeconds 5
  // give 17. The hard limit stays, which lets the soft one be raised again.
  bound.rlim_cur = std::min<rlim_t>(
      saved.rlim_cur,
      static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + cpuSeconds);
  setrlimit(RLIMIT_CPU, &bound);
  CliResult result = RunCli(args);
  setrlimit(RLIMIT_CPU, &saved);
  return result;
}

}  // namespace korvex::testing
