/*
 * Takes wall and processor time, either of a function inside this process or of a child program,
 * and reduces repeated timings to a median. Both ways give a Took in milliseconds, and a Took left
 * at its default of -1 stands for a failed child, so callers test for a negative wall time.
 */
#include "bench/measuring.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace korvex::bench {

double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

Took Measure(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  // The steady clock cannot jump when the system time is set, so the wall difference is never
  // negative.
  const double startCpu = ProcessorMilliseconds();
  work();
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  return {wall.count(), ProcessorMilliseconds() - startCpu};
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  // Sorted values 1, 2, 3, 10 give middle = 2 and so (2 + 3) / 2 = 2.5; three values give the one
  // at index 1.
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Took RunProgram(const std::vector<std::string>& args, std::string* output) {
  int fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    // The parent's copy of the write end has to go before reading: while it is open, read would
    // never report the end of the output.
    close(fds[1]);
    if (spawned == 0) {
      char chunk[4096];
      ssize_t n;
      while ((n = read(fds[0], chunk, sizeof chunk)) > 0) output->append(chunk, n);
    }
    close(fds[0]);
  }
  // The output was drained before this wait, because a child that fills the pipe blocks until
  // someone reads and would never exit.
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, where getrusage would add up all children waited for
  // so far.
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1e3; };
  return {wall.count(), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

}  // namespace korvex::bench
