/*
 * Runs korvex-cli on one bad input and compares the whole working folder before and after.
 * CheckBadInput takes a snapshot on each side of the run, takes the expected differences out of
 * them or writes them into the first, and then requires the two to be equal. An unexpected new,
 * lost or altered entry therefore fails the case without being named in it.
 */
#include "e2e/bad_input_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"
#include "support/cli_runner.h"

namespace korvex::testing {

namespace {

namespace fs = std::filesystem;

// The log is written anew by every run, and the lock file is made by the first.
constexpr const char* kLog = "log.txt";
constexpr const char* kLock = "kvx.lock";

std::string WithFolder(std::string text, const std::string& folder) {
  for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
    text.replace(at, 5, folder);
    // Steps past the inserted folder, so that a "{dir}" within its own name is not replaced again
    // without end.
    at += folder.size();
  }
  return text;
}

}  // namespace

const std::string kPreprocessingFailed =
    "Error: An error occured during the preprocessing of the route. The route may not be "
    "playable.\n";

Snapshot Take(const std::string& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).generic_string();
    // Asked first because the other tests follow links: a link to a folder would otherwise pass as
    // a folder.
    if (entry.is_symlink()) {
      snapshot[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      snapshot[name] = "folder";
    } else if (!entry.is_regular_file()) {
      snapshot[name] = "special file";  // read, a FIFO would block the test
    } else {
      snapshot[name] = "file " + ReadFile(entry.path().string());
    }
  }
  return snapshot;
}

std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

std::string Error(const std::string& message, const std::string& detail) {
  return "Error: " + message + "\n\n" + Native(detail) + "\n";
}

void Write(const TempWorkFolder& folder, const std::string& name, const std::string& content) {
  folder.Write(name, content);
}

std::string BinaryBytes(size_t count) {
  std::string bytes;
  unsigned state = 12345;
  for (size_t i = 0; i < count; ++i) {
    state = state * 214013u + 2531011u;
    // The remainder is 0 to 254, so adding 1 gives 1 to 255. The first state is 2644521496; its
    // upper bits give 7584, the remainder 189 and the byte 190.
    bytes += static_cast<char>(1 + ((state >> 16) & 0x7FFF) % 255);
  }
  return bytes;
}

void CheckBadInput(const BadInputCase& c) {
  SCOPED_TRACE(c.name);
  TempWorkFolder folder;
  fs::create_directories(fs::path(folder.path()) / "route");
  fs::create_directories(fs::path(folder.path()) / "out");
  if (c.setup) c.setup(folder);
  // Taken after setup, so that the case's own input files count as entries that must stay.
  Snapshot before = Take(folder.path());

  std::vector<std::string> args = {"--quiet", "--seed", "1", "--train", "T"};
  if (std::find(c.args.begin(), c.args.end(), "--route-folder") == c.args.end()) {
    args.insert(args.end(), {"--route-folder", "out"});
  }
  // The case's arguments go last, which keeps the route at the end of the command line.
  args.insert(args.end(), c.args.begin(), c.args.end());
  CliResult r = BoundedRunCli(args, kCpuSecondsPerRun);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err, WithFolder(c.err, folder.path()));

  Snapshot after = Take(folder.path());
  for (const std::string& name : c.produced) {
    EXPECT_EQ(after.count(name), 1u) << name << " was not written";
    // Removed on both sides: a produced file must exist, but its content is not compared.
    before.erase(name);
    after.erase(name);
  }
  for (const auto& [name, content] : c.changed) {
    if (content) {
      // Turns the first snapshot into the state expected after the run; a name erased here must be
      // absent from the second one too.
      before[name] = *content;
    } else {
      before.erase(name);
    }
  }
  for (const char* own : {kLog, kLock}) {
    before.erase(own);
    after.erase(own);
  }
  EXPECT_EQ(after, before) << "files other than the run's own outputs changed";

  std::string output = folder.Read(kOutput);
  for (const std::string& text : c.outputHas)
    EXPECT_NE(output.find(text), std::string::npos) << text;
  for (const std::string& text : c.outputLacks)
    EXPECT_EQ(output.find(text), std::string::npos) << text;
}

}  // namespace korvex::testing
