// Routes in the encodings route authors save them in go through korvex-cli with the bytes of
// their station names unchanged, so that the simulator detects the same encoding in the output;
// a UTF-8 byte order mark stays first, and the route's first command is read after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;
using testing::RunCli;
using testing::TempWorkFolder;

const std::string kMark = "\xEF\xBB\xBF";

struct EncodingCase {
  const char* encoding;
  std::string name;  // a station name in that encoding
  bool marked;       // the file begins with a byte order mark
};

const EncodingCase kEncodingCases[] = {
    {"UTF-8",
     "S\xC3\xBC"
     "d \xE6\x9D\xB1\xE4\xBA\xAC",
     false},
    {"UTF-8 with a byte order mark",
     "S\xC3\xBC"
     "d \xE6\x9D\xB1\xE4\xBA\xAC",
     true},
    // Second bytes that are ASCII letters, "\" and "@".
    {"Shift-JIS", "\x83\x41\x83\x43\x83\x5C\x95\x5C\x83\x40\x89\x77", false},
    {"CP1250",
     "\xA3\xF3"
     "d\x9F \x8C"
     "r\xF3"
     "dmie\x9C\x63ie",
     false},
    {"CP1251", "\xCC\xEE\xF1\xEA\xE2\xE0-\xFF", false},
    {"CP1252", "Caf\xE9 \xDCnter", false},
};

// Processes route (written as name in the route folder) and returns the output route.
std::string Process(const TempWorkFolder& folder, const std::string& name,
                    const std::string& route) {
  folder.Write("routes/" + name, route);
  fs::create_directories(fs::path(folder.path()) / "out");
  CliResult r = RunCli({"--quiet", "--seed", "7", "--train", "Express", "--route-folder",
                        folder.path() + "/out", "routes/" + name});
  EXPECT_EQ(r.status, 0) << r.err;
  return folder.Read("out/kvxtemp.csv");
}

// command: the station command the output writes (".sta", or ".station" for an RW station).
void ExpectTheSameText(const std::string& output, const EncodingCase& c,
                       const std::string& command) {
  EXPECT_EQ(output.rfind(kMark, 0) == 0, c.marked);
  EXPECT_EQ(output.find(kMark, c.marked ? kMark.size() : 0), std::string::npos);
  EXPECT_NE(output.find("with track"), std::string::npos) << output;
  EXPECT_NE(output.find(command + " " + c.name + ";"), std::string::npos) << output;
  EXPECT_NE(output.find(command + " " + c.name + "2;"), std::string::npos) << output;
}

TEST(TextEncodings, ACsvRouteKeepsItsBytes) {
  for (const EncodingCase& c : kEncodingCases) {
    SCOPED_TRACE(c.encoding);
    TempWorkFolder folder;
    const std::string route = (c.marked ? kMark : "") + "With Track\r\n0, .Sta " + c.name +
                              ";10.00;10.01\r\n100, .Stop 0\r\n200, .Sta " + c.name +
                              "2;10.05;10.06\r\n300, .Stop 0\r\n";
    ExpectTheSameText(Process(folder, "line.csv", route), c, ".sta");
  }
}

TEST(TextEncodings, AnRwRouteKeepsItsBytes) {
  for (const EncodingCase& c : kEncodingCases) {
    SCOPED_TRACE(c.encoding);
    TempWorkFolder folder;
    const std::string route = (c.marked ? kMark : "") + "[Railway]\r\n0\r\nStation(" + c.name +
                              ", 10.00, 10.01, 1, ATS, )\r\n100\r\nStop(0)\r\n200\r\nStation(" +
                              c.name + "2, 10.05, 10.06, 1, ATS, )\r\n300\r\nStop(0)\r\n";
    ExpectTheSameText(Process(folder, "line.rw", route), c, ".station");
  }
}

// An included file's byte order mark marks that file's encoding: it is not copied into the
// middle of the route, where it would stand before the included file's first command.
TEST(TextEncodings, AnIncludedFilesMarkIsNotCopied) {
  TempWorkFolder folder;
  folder.Write("routes/stations.csv", kMark + "200, .Sta Zeta2;10.05;10.06\r\n300, .Stop 0\r\n");
  const std::string output = Process(
      folder, "line.csv",
      "With Track\r\n0, .Sta Zeta;10.00;10.01\r\n100, .Stop 0\r\n$Include(stations.csv)\r\n");
  EXPECT_EQ(output.find(kMark), std::string::npos);
  EXPECT_NE(output.find("200,.sta Zeta2;"), std::string::npos) << output;
}

}  // namespace
}  // namespace korvex
