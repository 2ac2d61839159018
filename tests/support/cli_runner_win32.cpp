#include "support/cli_runner.h"

#include "platform/windows_api.h"

#include "platform/wide_path_win32.h"
#include "support/temp_folder.h"

namespace korvex::testing {

namespace {

// One argument as the C runtime's command-line parser reads it back: quoted when it is empty or
// holds a blank or a quote; inside the quotes a quote is escaped, and so are the backslashes
// that come before a quote or the closing one.
std::string QuotedArgument(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

// A new file in the temporary folder that a child process can write its output to.
HANDLE InheritableOutput(std::wstring& name) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t file[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"kvx", 0, file) == 0)
    return INVALID_HANDLE_VALUE;
  name = file;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
}

std::string ReadAndRemove(const std::wstring& name) {
  std::string narrow;
  NarrowPath(name, narrow);
  std::string content = ReadFile(narrow);
  DeleteFileW(name.c_str());
  return content;
}

// Runs program in a job that ends it after cpuSeconds of processor time (0: no bound). Where
// the job's bound is not enforced (Wine), a wall-clock bound of ten times as long ends it.
CliResult Run(const std::string& program, const std::vector<std::string>& args,
              unsigned cpuSeconds) {
  std::string line = QuotedArgument(program);
  for (const std::string& arg : args) line += " " + QuotedArgument(arg);
  std::wstring wideLine = WidePath(line);
  std::wstring outName, errName;
  HANDLE out = InheritableOutput(outName);
  HANDLE err = InheritableOutput(errName);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                          OPEN_EXISTING, 0, nullptr);
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (cpuSeconds > 0) {
    limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_TIME;
    limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart = cpuSeconds * 10000000LL;
  }
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  CliResult result;
  if (CreateProcessW(nullptr, wideLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                     nullptr, &startup, &process)) {
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    DWORD wait = cpuSeconds > 0 ? cpuSeconds * 10000 : INFINITE;
    if (WaitForSingleObject(process.hProcess, wait) != WAIT_OBJECT_0) {
      TerminateProcess(process.hProcess, 0xC0000000u);
      WaitForSingleObject(process.hProcess, INFINITE);
    }
    DWORD code = 0;
    // A status from 0xC0000000 up is the system's report of a crash or of a forced end.
    if (GetExitCodeProcess(process.hProcess, &code) && code < 0xC0000000u)
      result.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(job);
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  result.out = ReadAndRemove(outName);
  result.err = ReadAndRemove(errName);
  return result;
}

}  // namespace

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  return Run(program, args, 0);
}

CliResult RunCli(const std::vector<std::string>& args) {
  return Run(CliPath(), args, 0);
}

CliResult BoundedRunCli(const std::vector<std::string>& args, unsigned cpuSeconds) {
  return Run(CliPath(), args, cpuSeconds);
}

}  // namespace korvex::testing
