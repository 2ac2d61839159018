// korvex-cli over bad routes: every run ends, with its message on standard error and its exit
// status, and no file but Korvex's own outputs is changed, lost or left behind. The route's text
// is the bad input: missing, empty or binary, too long, or its includes, conditions, repeats and
// macros never end.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/bad_input_support.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::BadInputCase;
using testing::BinaryBytes;
using testing::CheckBadInput;
using testing::Error;
using testing::kOutput;
using testing::kPreprocessingFailed;
using testing::TempWorkFolder;
using testing::Write;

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
      // A zero byte ends the route text, and the author is told where; 0xFF ("\377") is an
      // ordinary character.
      {"bytes 0x00 and 0xFF",
       [](const TempWorkFolder& f) {
         std::string text =
             "With Track\r\n0,\r\n100, .Sta A\377B;10.0000;10.0100;0;0;0;0;;30;100;,\r\n"
             "200, .Limit 40,\r\n";
         text += '\0';
         Write(f, "route/bytes.csv", text + "\r\n300, .Limit 80,\r\n");
       },
       {"route/bytes.csv"},
       3,
       Error("The text ends at a zero byte at position 82 (line 5); the 19 bytes after it are "
             "left out:",
             "route/bytes.csv"),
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
      // A statement the command table does not know is carried whole up to the longest field
      // of the intermediate form; a longer one is cut to it, and the author is told where.
      {"unknown statement of 40,000 characters",
       [](const TempWorkFolder& f) {
         Write(f, "route/carry.csv",
               "With Track\r\n0, .Limit 10,\r\n.Foo " + std::string(40000, 'z') +
                   ",\r\n100, .Limit 40,\r\n");
       },
       {"route/carry.csv"},
       3,
       Error("Statement too long, cut to 32767 characters in the output route:",
             "line 3: .Foo " + std::string(35, 'z') + "..."),
       outputs,
       {},
       {"0,.limit 10,.Foo " + std::string(32762, 'z') + ",\r\n100,.limit 40,"}},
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
       Error("#include command, still inserting after 32 passes: the file includes itself, or "
             "files include each other.",
             "route/b.csv") +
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
       Error("#repeat command, too many repetitions: a repeat section has not reached its "
             "#breakrepeat<> within the bound.",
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
       3,
       Error("#include command, still inserting after 32 passes: included files and macros "
             "insert one another more than 32 deep.",
             "#macro<m>") +
           kPreprocessingFailed,
       outputs,
       {},
       {"100,.limit 50,"}},
  };
}

TEST(BadInput, EveryRunEndsWithItsMessageAndTouchesNothingElse) {
  for (const BadInputCase& c : Cases()) CheckBadInput(c);
}

}  // namespace
}  // namespace korvex
