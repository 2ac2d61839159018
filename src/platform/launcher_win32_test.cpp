#include <gtest/gtest.h>

#include "platform/windows_api.h"
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <string>
#include <system_error>

#include "platform/launcher.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

// The launcher keeps no handle to what it starts; a test that looks at what a program did waits
// for every child of the test to end.
void WaitForEveryChild() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID != GetCurrentProcessId()) continue;
    HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (child == nullptr) continue;
    WaitForSingleObject(child, INFINITE);
    CloseHandle(child);
  }
  CloseHandle(snapshot);
}

// Every kind starts directly, neither Wine nor Mono in between, and only the command line carries
// the arguments: this test program itself is started, told to write the list of its tests to a
// file that the command line alone names.
TEST(LauncherWin32Test, StartsEveryKindDirectlyWithItsCommandLine) {
  testing::TempWorkFolder folder;
  char self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);

  struct Case {
    ProgramKind kind;
    const char* list;
  };
  const Case cases[] = {{ProgramKind::kNative, "native.xml"},
                        {ProgramKind::kWindows, "windows.xml"},
                        {ProgramKind::kDotNet, "dotnet.xml"}};
  DetachedLauncher launcher;
  for (const Case& c : cases) {
    const std::string line = "\"" + std::string(self) +
                             "\" --gtest_list_tests --gtest_output=xml:" + folder.path() + "\\" +
                             c.list;
    std::string err;
    EXPECT_TRUE(launcher.Launch({{self}, c.kind, line}, &err)) << c.list << ": " << err;
  }
  WaitForEveryChild();
  for (const Case& c : cases) EXPECT_TRUE(folder.Exists(c.list)) << c.list;
}

TEST(LauncherWin32Test, RefusesWhatCannotRunWithTheSystemsReason) {
  testing::TempWorkFolder folder;
  std::string plain = folder.Write("plain.txt", "not a program\r\n");

  DetachedLauncher launcher;
  std::string err;
  const std::string missing = folder.path() + "\\missing.exe";
  EXPECT_FALSE(launcher.Launch({{missing}, ProgramKind::kWindows, missing}, &err));
  EXPECT_EQ(err, std::system_category().message(ERROR_FILE_NOT_FOUND));
  for (const std::string& program : {plain, folder.path()}) {
    err.clear();
    EXPECT_FALSE(launcher.Launch({{program}, ProgramKind::kWindows, program}, &err)) << program;
    EXPECT_FALSE(err.empty()) << program;
  }
  EXPECT_FALSE(launcher.Launch({}, nullptr));
}

}  // namespace
}  // namespace korvex
