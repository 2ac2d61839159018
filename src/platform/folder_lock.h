#pragma once

#include <memory>
#include <string>

namespace korvex {

// An exclusive lock on a lock file, held while the object lives. The system releases it when the
// process ends in any way, a kill included, so a lock is never left behind by a dead process.
class FolderLock {
 public:
  enum class Attempt {
    kTaken,
    kHeldElsewhere,  // another process, or another FolderLock of this one, holds it
    kUnavailable,    // no lock file can be created or opened there (a folder that cannot be
                     // written), or the system cannot lock it
  };

  FolderLock();
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries once, without waiting, to take the lock of the file at path, creating it when missing.
  // A lock already held by this object is given up first.
  Attempt TryLock(const std::string& path);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace korvex
