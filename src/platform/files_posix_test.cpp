/*
 * Checks the file functions against permission bits, special files, a second file system and names
 * spelled in another letter case. Creating a TempWorkFolder comes first in these tests, because
 * relative names such as "route.csv" resolve inside it. A test that needs a condition the system
 * cannot give, such as not being root, skips itself.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

TEST(FilesTest, WriteWholeFileFailsInAFolderThatCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  TempWorkFolder folder;
  folder.Write("locked/out.csv", "kept");
  // Takes away the right to create names in the folder but leaves the mode of out.csv alone, so it
  // is the folder that makes the write fail.
  chmod("locked", 0555);
  EXPECT_FALSE(WriteWholeFile("locked/out.csv", "new"));
  EXPECT_EQ(folder.Read("locked/out.csv"), "kept");
}

// None of these would ever give a whole text: a FIFO without a writer blocks the open, a device
// such as /dev/zero never ends, a socket cannot be opened at all.
TEST(FilesTest, OnlyRegularFilesAreRead) {
  TempWorkFolder folder;
  ASSERT_EQ(mkfifo("route.csv", 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero.csv"), 0);
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket.csv");
  // Binding creates socket.csv; without it the checks below would pass merely because the name is
  // missing.
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const char* name : {"route.csv", "zero.csv", "socket.csv"}) {
    std::string content;
    EXPECT_FALSE(ReadWholeFile(name, content)) << name;
    EXPECT_FALSE(FileIsReadable(name)) << name;
  }
  close(sock);
}

TEST(FilesTest, RenameFileMovesAcrossFileSystems) {
  TempWorkFolder folder;
  const std::string other = "/dev/shm";
  struct stat here {
  }, there{};
  // Different st_dev values mean two file systems, between which a plain rename cannot move a
  // file.
  if (stat(folder.path().c_str(), &here) != 0 || stat(other.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev || access(other.c_str(), W_OK) != 0) {
    GTEST_SKIP() << "no second file system to move to";
  }
  std::string source = folder.Write("signal.bmp", "bitmap bytes");
  // Differs from the 0644 a new file gets under the common umask 022, so a move that lost the mode
  // would show.
  chmod(source.c_str(), 0640);
  std::string target = other + "/korvex-rename-test-" + std::to_string(getpid()) + ".bmp";
  ASSERT_TRUE(RenameFile(source, target));
  EXPECT_FALSE(folder.Exists("signal.bmp"));
  std::string content;
  EXPECT_TRUE(ReadWholeFile(target, content));
  EXPECT_EQ(content, "bitmap bytes");
  struct stat moved {};
  ASSERT_EQ(stat(target.c_str(), &moved), 0);
  EXPECT_EQ(moved.st_mode & 0777, 0640u);
  unlink(target.c_str());
}

TEST(FilesTest, ResolvePathIgnoresLetterCaseSegmentBySegment) {
  TempWorkFolder folder;
  folder.Write("Railway/Object/Rail1.B3D", "x");
  folder.Write("Railway/Object/other.b3d", "y");
  // Resolving is all or nothing: in the last case Railway exists, but missing does not, so even
  // the first segment keeps its given spelling. A trailing slash stays, and a double one becomes
  // single.
  struct Case {
    std::string path;
    std::string resolved;
  } cases[] = {
      {"Railway/Object/Rail1.B3D", "Railway/Object/Rail1.B3D"},
      {"railway/OBJECT/rail1.b3d", "Railway/Object/Rail1.B3D"},
      {"RAILWAY/object/", "Railway/Object/"},
      {folder.path() + "/railway//object/OTHER.B3D", folder.path() + "/Railway/Object/other.b3d"},
      {"railway/missing/rail1.b3d", "railway/missing/rail1.b3d"},  // unresolvable: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.path), c.resolved) << c.path;
}

}  // namespace
}  // namespace korvex
