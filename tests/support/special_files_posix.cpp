/*
 * Makes the FIFO and the endless device as real entries in the test's folder.
 */
#include "support/special_files.h"

#include <sys/stat.h>

#include <filesystem>

namespace korvex::testing {

bool MakeFifo(const TempWorkFolder& folder, const std::string& relative) {
  return mkfifo((std::filesystem::path(folder.path()) / relative).c_str(), 0600) == 0;
}

const char* const kDeviceRoute = "route/zero.csv";

void PlaceDevice(const TempWorkFolder& folder) {
  std::filesystem::path link = std::filesystem::path(folder.path()) / kDeviceRoute;
  // create_symlink makes no folders itself, and it throws when the link already exists, so one
  // call per folder.
  std::filesystem::create_directories(link.parent_path());
  std::filesystem::create_symlink("/dev/zero", link);
}

}  // namespace korvex::testing
