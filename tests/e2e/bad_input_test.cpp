// korvex-cli over bad input: every run ends, with its message on standard error and its exit
// status, and no file but Korvex's own outputs is changed, lost or left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::BoundedRunCli;
using testing::CliResult;
using testing::ReadFile;
using testing::TempWorkFolder;

// Far more processor time than any of these runs needs, also under the sanitizers.
constexpr unsigned kCpuSecondsPerRun = 120;

// Every entry below the folder: a file's content, a link's target, or "folder".
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const std::string& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).generic_string();
    if (entry.is_symlink()) {
      snapshot[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      snapshot[name] = "folder";
    } else {
      snapshot[name] = "file " + ReadFile(entry.path().string());
    }
  }
  return snapshot;
}

// The log is written anew by every run.
constexpr const char* kLog = "log.txt";

struct BadInputCase {
  const char* name;
  std::function<void(const TempWorkFolder&)> setup;
  std::vector<std::string> args;  // after the common ones; the route comes last
  int status;
  std::string err = "";  // standard error exactly; "{dir}" stands for the working folder
  // Files the run writes or replaces (they must exist afterwards), relative to the folder.
  std::vector<std::string> produced = {};
  // Other entries the run changes: the content it leaves, or nullopt for removed.
  std::map<std::string, std::optional<std::string>> changed = {};
  // Texts the output route must hold, and texts it must not.
  std::vector<std::string> outputHas = {};
  std::vector<std::string> outputLacks = {};
};

constexpr const char* kOutput = "out/kvxtemp.csv";

// A path as korvex-cli writes it: "/" between folders is this system's separator.
std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

// detail is a path, written with "/".
std::string Error(const std::string& message, const std::string& detail) {
  return "Error: " + message + "\n\n" + Native(detail) + "\n";
}

const std::string kPreprocessingFailed =
    "Error: An error occured during the preprocessing of the route. The route may not be "
    "playable.\n";

void Write(const TempWorkFolder& folder, const std::string& name, const std::string& content) {
  folder.Write(name, content);
}

// A short route that reads cleanly, for the cases where the route is not the bad input.
const std::string kGoodRoute = "With Track\r\n0,\r\n50, .Signal 3;A;-3;1,\r\n100, .Limit 40,\r\n";

// Bytes 1 to 255 in the order of a fixed linear congruential sequence: a binary file without
// the zero byte, which would end the text at once.
std::string BinaryBytes(size_t count) {
  std::string bytes;
  unsigned state = 12345;
  for (size_t i = 0; i < count; ++i) {
    state = state * 214013u + 2531011u;
    bytes += static_cast<char>(1 + ((state >> 16) & 0x7FFF) % 255);
  }
  return bytes;
}

// A working folder with a configuration that names the simulator folder bve/ (its signal bitmap
// and a stand-in simulator that does nothing) and the signal system "Test Lights" in Lights/.
// engaged: the bitmaps stand exchanged, as a run with the system leaves them.
void InstallSignalSystem(const TempWorkFolder& folder, bool engaged) {
  Write(folder, "kvx10_2.cfg",
        "bve\r\nout\r\ntrain\r\nsim.sh\r\n0 0 0 0 0 0\r\n650 653 700 20 710\r\n0 0 59400 0\r\n"
        "BVE Default");
  testing::InstallStandInSimulator(folder, "bve/sim.sh");
  // "\247" is the byte 0xA7 that marks a placeholder (signal, number, separator, label, comma).
  Write(folder, "Lights/sigsys.txt",
        "Test Lights\r\nA system for the test.\r\n#end#\r\n"
        "#signaldef#\247s\247a\247p\247n\247e#end#\r\n#relaydef#\247r\247x\247e#end#\r\n"
        "#speeds#.signal(0) 0,#end#\r\n");
  Write(folder, "bve/signal3.bmp", engaged ? "system bitmap" : "simulator bitmap");
  Write(folder, "Lights/signal3.bmp", engaged ? "simulator bitmap" : "system bitmap");
  if (engaged) Write(folder, "sigswap.kvx", "Lights");
}

// A folder named "tempswap.bmp" in the working folder: no bitmap can be moved to that name, so
// every exchange fails at its first step.
void BlockExchanges(const TempWorkFolder& folder) {
  fs::create_directories(fs::path(folder.path()) / "tempswap.bmp");
}

std::vector<BadInputCase> Cases() {
  const std::vector<std::string> outputs = {"kvx.tmp", kOutput};
  return {
      {"missing route",
       nullptr,
       {"route/missing.csv"},
       1,
       Error("Could not read the route:", "route/missing.csv")},
      {"folder in place of the route",
       [](const TempWorkFolder& f) {
         fs::create_directories(fs::path(f.path()) / "route/dir.csv");
       },
       {"route/dir.csv"},
       1,
       Error("Could not read the route:", "route/dir.csv")},
      {"empty route",
       [](const TempWorkFolder& f) { Write(f, "route/empty.csv", ""); },
       {"route/empty.csv"},
       0,
       "",
       outputs,
       {},
       {"route.developerid 58302697"}},
      {"binary route",
       [](const TempWorkFolder& f) { Write(f, "route/binary.csv", BinaryBytes(4096)); },
       {"route/binary.csv"},
       0,
       "",
       outputs,
       {},
       {"route.developerid 58302697"}},
      // A zero byte ends the route text; 0xFF ("\377") is an ordinary character.
      {"bytes 0x00 and 0xFF",
       [](const TempWorkFolder& f) {
         std::string text =
             "With Track\r\n0,\r\n100, .Sta A\377B;10.0000;10.0100;0;0;0;0;;30;100;,\r\n"
             "200, .Limit 40,\r\n";
         text += '\0';
         Write(f, "route/bytes.csv", text + "\r\n300, .Limit 80,\r\n");
       },
       {"route/bytes.csv"},
       0,
       "",
       outputs,
       {},
       {".sta A\377B;10.0000;10.0100;", "200,.limit 40,"},
       {".limit 80"}},
      {"line of 100,000 characters",
       [](const TempWorkFolder& f) {
         std::string line = "0,";
         while (line.size() + 19 <= 100000) line += " .FreeObj 0;0;-5;0,";
         line.append(100000 - line.size(), ' ');
         Write(f, "route/long.csv", "With Track\r\n" + line + "\r\n100, .Limit 40,\r\n");
       },
       {"route/long.csv"},
       0,
       "",
       outputs,
       {},
       {".freeobj 0;0;-5;0,\r\n100,.limit 40,"}},
      // Route parameters are cut to 510 characters.
      {"parameter of 40,000 characters",
       [](const TempWorkFolder& f) {
         Write(f, "route/param.csv",
               "With Track\r\n0, .Sta " + std::string(40000, 'y') +
                   ";10.0000;10.0100;0;0;0;0;;30;100;,\r\n100, .Limit 40,\r\n");
       },
       {"route/param.csv"},
       0,
       "",
       outputs,
       {},
       {"0,.sta " + std::string(510, 'y') + ",\r\n100,.limit 40,"},
       {std::string(511, 'y')}},
      {"include of a missing file",
       [](const TempWorkFolder& f) {
         Write(f, "route/inc.csv",
               "With Track\r\n0,\r\n#include<nothere.csv>\r\n100, .Limit 40,\r\n");
       },
       {"route/inc.csv"},
       3,
       Error("#include command, file not found.", "route/nothere.csv") + kPreprocessingFailed,
       outputs},
      {"include cycle",
       [](const TempWorkFolder& f) {
         Write(f, "route/a.csv", "With Track\r\n0, .Limit 10,\r\n#include<b.csv>\r\n");
         Write(f, "route/b.csv", "100, .Limit 20,\r\n#include<a.csv>\r\n");
       },
       {"route/a.csv"},
       3,
       Error("#include command, still inserting after 32 passes: a file may include itself, or "
             "files include each other.",
             "route/a.csv") +
           kPreprocessingFailed,
       outputs,
       {},
       {"0,.limit 10,\r\n100,.limit 20,"}},
      // The simulator's own $Include and $If: the fault is named with its file and line, and
      // the rest of the route is still written.
      {"$Include of a missing file",
       [](const TempWorkFolder& f) {
         Write(f, "route/sim.csv",
               "With Track\r\n0, .Limit 10,\r\n$Include(nothere.csv)\r\n100, .Limit 40,\r\n");
       },
       {"route/sim.csv"},
       3,
       Error("$Include command, file not found.",
             "route/nothere.csv, named in line 3 of route/sim.csv") +
           kPreprocessingFailed,
       outputs,
       {},
       {"0,.limit 10,\r\n100,.limit 40,"}},
      {"$Include cycle",
       [](const TempWorkFolder& f) {
         Write(f, "route/c1.csv", "With Track\r\n0, .Limit 10,\r\n$Include(c2.csv)\r\n");
         Write(f, "route/c2.csv", "100, .Limit 20,\r\n$Include(c1.csv)\r\n200, .Limit 30,\r\n");
       },
       {"route/c1.csv"},
       3,
       Error("$Include command, the file includes itself, or files include each other.",
             "route/c1.csv, named in line 2 of route/c2.csv") +
           kPreprocessingFailed,
       outputs,
       {},
       {"0,.limit 10,\r\n100,.limit 20,\r\n200,.limit 30,"}},
      {"$If without $EndIf",
       [](const TempWorkFolder& f) {
         Write(f, "route/if.csv", "With Track\r\n0, .Limit 10,\r\n$If(1)\r\n100, .Limit 40,\r\n");
       },
       {"route/if.csv"},
       3,
       Error("$If command without an $EndIf.", "line 3 of route/if.csv") + kPreprocessingFailed,
       outputs,
       {},
       {"0,.limit 10,\r\n100,.limit 40,"}},
      {"repeat that never ends",
       [](const TempWorkFolder& f) {
         Write(f, "route/loop.kvf",
               "With Track\r\n#setvalue<p,0>\r\n#repeat<>\r\n#value<p>, .Limit 40,\r\n"
               "#setvalue<p,#add<#value<p>,25>>\r\n#endrepeat<>\r\n");
       },
       {"route/loop.kvf"},
       3,
       Error("#repeat command, too many repetitions: a repeat section never reaches its "
             "#breakrepeat<>.",
             "More than 100000 repetitions."),
       outputs,
       {},
       {"25,.limit 40,"}},
      {"64 nested #if",
       [](const TempWorkFolder& f) {
         std::string text = "With Track\r\n0,\r\n";
         auto nest = [&text](const char* condition, const char* body) {
           for (int i = 0; i < 64; ++i) text += std::string("#if<") + condition + ">";
           text += body;
           for (int i = 0; i < 64; ++i) text += "#endif<>";
           text += "\r\n";
         };
         nest("1", "100, .Limit 40,\r\n");
         nest("0", "200, .Limit 50,\r\n");
         Write(f, "route/nested.kvf", text + "300, .Limit 60,\r\n");
       },
       {"route/nested.kvf"},
       0,
       "",
       outputs,
       {},
       {"100,.limit 40,\r\n300,.limit 60,"},
       {".limit 50"}},
      // Each pass expands a macro once; only a pass that defined or inserted something is
      // followed by another.
      {"macro that expands itself",
       [](const TempWorkFolder& f) {
         Write(f, "route/macro.csv",
               "#definemacro<m>0, .Limit 40, #macro<m>#endmacro<>\r\nWith Track\r\n#macro<m>\r\n"
               "100, .Limit 50,\r\n");
       },
       {"route/macro.csv"},
       0,
       "",
       outputs,
       {},
       {"100,.limit 50,"}},
      {"route folder that cannot be written",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         Write(f, "notafolder", "a file, not a folder");
       },
       {"--route-folder", "notafolder", "route/ok.csv"},
       1,
       Error("Could not write the file:", "notafolder/kvxtemp.csv"),
       {"kvx.tmp"}},
      {"configuration file that cannot be saved",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         fs::create_directories(fs::path(f.path()) / "kvx10_2.cfg");
       },
       {"--save", "route/ok.csv"},
       3,
       Error("Could not write the file:", "{dir}/kvx10_2.cfg"),
       outputs},
      {"signal bitmaps that cannot be exchanged",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, false);
         BlockExchanges(f);
       },
       {"--start", "--signal-system", "Test Lights", "route/ok.csv"},
       3,
       Error("Could not exchange these signal bitmaps; they were left where they were:",
             "signal3.bmp"),
       outputs},
      // A failed run leaves no result of an earlier one behind.
      {"stale kvx.tmp and output route",
       [](const TempWorkFolder& f) {
         Write(f, "kvx.tmp", "&an intermediate file of an earlier run\r\n");
         Write(f, kOutput, "\r\nwith track\r\n0,\r\nroute.developerid 58302697");
       },
       {"route/missing.csv"},
       1,
       Error("Could not read the route:", "route/missing.csv"),
       {},
       {{"kvx.tmp", std::nullopt}, {kOutput, std::nullopt}}},
      {"stale sigswap.kvx",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, true);
       },
       {"route/ok.csv"},
       0,
       "",
       outputs,
       {{"sigswap.kvx", std::nullopt},
        {"bve/signal3.bmp", "file simulator bitmap"},
        {"Lights/signal3.bmp", "file system bitmap"}}},
      {"stale sigswap.kvx whose bitmaps cannot be put back",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, true);
         BlockExchanges(f);
       },
       {"route/ok.csv"},
       3,
       Error("Could not restore these default signal bitmaps; \"sigswap.kvx\" is kept so that the "
             "next start tries again:",
             "signal3.bmp"),
       outputs,
       {{"sigswap.kvx", "file Lights\nsignal3.bmp"}}},
      {"stale sigswap.kvx of a removed system",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         Write(f, "sigswap.kvx", "Gone");
       },
       {"route/ok.csv"},
       3,
       Error("Could not restore default signals.\r\nSwapped signal system seems to have been "
             "removed:",
             "Gone"),
       outputs},
  };
}

std::string WithFolder(std::string text, const std::string& folder) {
  for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
    text.replace(at, 5, folder);
    at += folder.size();
  }
  return text;
}

// Runs korvex-cli on the case's input in a fresh working folder and checks what it leaves.
void CheckBadInput(const BadInputCase& c) {
  SCOPED_TRACE(c.name);
  TempWorkFolder folder;
  fs::create_directories(fs::path(folder.path()) / "route");
  fs::create_directories(fs::path(folder.path()) / "out");
  if (c.setup) c.setup(folder);
  Snapshot before = Take(folder.path());

  std::vector<std::string> args = {"--quiet", "--seed", "1", "--train", "T"};
  if (std::find(c.args.begin(), c.args.end(), "--route-folder") == c.args.end()) {
    args.insert(args.end(), {"--route-folder", "out"});
  }
  args.insert(args.end(), c.args.begin(), c.args.end());
  CliResult r = BoundedRunCli(args, kCpuSecondsPerRun);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err, WithFolder(c.err, folder.path()));

  Snapshot after = Take(folder.path());
  for (const std::string& name : c.produced) {
    EXPECT_EQ(after.count(name), 1u) << name << " was not written";
    before.erase(name);
    after.erase(name);
  }
  for (const auto& [name, content] : c.changed) {
    if (content) {
      before[name] = *content;
    } else {
      before.erase(name);
    }
  }
  before.erase(kLog);
  after.erase(kLog);
  EXPECT_EQ(after, before) << "files other than the run's own outputs changed";

  std::string output = folder.Read(kOutput);
  for (const std::string& text : c.outputHas)
    EXPECT_NE(output.find(text), std::string::npos) << text;
  for (const std::string& text : c.outputLacks)
    EXPECT_EQ(output.find(text), std::string::npos) << text;
}

TEST(BadInput, EveryRunEndsWithItsMessageAndTouchesNothingElse) {
  for (const BadInputCase& c : Cases()) CheckBadInput(c);
}

TEST(BadInput, ALinkToNothingIsReportedAsUnreadable) {
  {
    TempWorkFolder probe;
    std::error_code error;
    fs::create_symlink("nowhere.csv", "probe.csv", error);
    if (error)
      GTEST_SKIP() << "no symbolic links on this system (Wine has none): " << error.message();
  }
  CheckBadInput({"unreadable route (a link to nothing)",
                 [](const TempWorkFolder& f) {
                   fs::create_symlink("nowhere.csv", fs::path(f.path()) / "route/gone.csv");
                 },
                 {"route/gone.csv"},
                 1,
                 Error("Could not read the route:", "route/gone.csv")});
}

TEST(BadInput, AFileWithoutReadPermissionIsReportedAsUnreadable) {
  TempWorkFolder folder;
  std::string route = folder.Write("route/locked.csv", kGoodRoute);
  fs::permissions(route, fs::perms::none);
  if (access(route.c_str(), R_OK) == 0) {
    GTEST_SKIP() << "the file stays readable for this user (root, or anyone on Windows)";
  }
  CliResult r =
      BoundedRunCli({"--quiet", "--train", "T", "--route-folder", ".", route}, kCpuSecondsPerRun);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, Error("Could not read the route:", route));
  fs::permissions(route, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder.Read("route/locked.csv"), kGoodRoute);
  EXPECT_FALSE(folder.Exists("kvxtemp.csv"));
}

}  // namespace
}  // namespace korvex
