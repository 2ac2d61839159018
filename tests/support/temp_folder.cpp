#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace korvex::testing {

namespace fs = std::filesystem;

// A folder of a new random name in the system's temporary folder; tests running at the same time
// never share one.
TempWorkFolder::TempWorkFolder() {
  std::random_device random;
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    fs::path candidate = base / ("korvex-test-" + std::to_string(random()));
    if (fs::create_directory(candidate, ec)) path_ = candidate.string();
  }
  previous_ = fs::current_path().string();
  fs::current_path(path_);
}

TempWorkFolder::~TempWorkFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  // Folders a test made read-only are opened up again so that they can be removed.
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

std::string TempWorkFolder::Write(const std::string& relative, const std::string& content) const {
  fs::path full = fs::path(path_) / relative;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out << content;
  return full.string();
}

std::string TempWorkFolder::Read(const std::string& relative) const {
  return ReadFile((fs::path(path_) / relative).string());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempWorkFolder::Exists(const std::string& relative) const {
  return fs::exists(fs::path(path_) / relative);
}

std::string RootFolder() {
  return fs::current_path().root_path().string();
}

std::string SourceDir() {
  const char* dir = std::getenv("KORVEX_SOURCE_DIR");
  return dir ? dir : ".";
}

}  // namespace korvex::testing
