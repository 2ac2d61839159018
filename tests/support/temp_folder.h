#pragma once

#include <string>

namespace korvex::testing {

// A fresh temporary folder that becomes the working folder for the life of the object; the
// previous working folder is restored and the folder removed afterwards.
class TempWorkFolder {
 public:
  TempWorkFolder();
  ~TempWorkFolder();
  TempWorkFolder(const TempWorkFolder&) = delete;
  TempWorkFolder& operator=(const TempWorkFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file (folders created) relative to the temporary folder; returns its full path.
  std::string Write(const std::string& relative, const std::string& content) const;
  // The content of a file relative to the temporary folder; empty when it cannot be read.
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
  std::string previous_;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The root of the folder the tests run in: "/", or a drive root such as "c:\" on Windows.
std::string RootFolder();

// The repository's top folder (for fixtures under tests/), from KORVEX_SOURCE_DIR.
std::string SourceDir();

}  // namespace korvex::testing
