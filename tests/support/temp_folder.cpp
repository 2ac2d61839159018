#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvex::testing {

namespace fs = std::filesystem;

TempWorkFolder::TempWorkFolder() {
  std::string pattern = (fs::temp_directory_path() / "korvex-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  path_ = made ? std::string(made) : std::string();
  previous_ = fs::current_path().string();
  fs::current_path(path_);
}

TempWorkFolder::~TempWorkFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  // Folders a test made read-only are opened up again so that they can be removed.
  for (auto it = fs::recursive_directory_iterator(path_, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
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

std::string SourceDir() {
  const char* dir = std::getenv("KORVEX_SOURCE_DIR");
  return dir ? dir : ".";
}

}  // namespace korvex::testing
