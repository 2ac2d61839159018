/*
 * Finds, changes and applies the current folder through std::filesystem, with error codes in place
 * of exceptions.
 */
#include "platform/current_folder.h"

#include <filesystem>
#include <system_error>

namespace korvex {

std::string CurrentFolder() {
  std::error_code error;
  // On failure current_path returns an empty path, hence "".
  return std::filesystem::current_path(error).string();
}

bool EnterFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  return !error;
}

std::string FullPath(const std::string& name) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(name, error);
  return error ? name : full.string();
}

}  // namespace korvex
