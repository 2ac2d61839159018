#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

// Reads the whole file into content. False when it is not a regular file or cannot be read; a
// FIFO, a device or a socket is refused without being waited on. content has room for spare more
// characters, so that they can be added without moving it.
bool ReadWholeFile(const std::string& path, std::string& content, size_t spare = 0);

// Reads the first count bytes of the file (all of it when it is shorter) into content. False when
// it is not a regular file or cannot be read.
bool ReadFileStart(const std::string& path, size_t count, std::string& content);

// Writes content whole or not at all: to a temporary name in the same folder, synced, renamed over
// path, and the rename made durable too (the folder synced where the system needs that), so that a
// kill or a power cut leaves the old content or the new.
// False (and path untouched) when that fails.
bool WriteWholeFile(const std::string& path, std::string_view content);

// Appends text to the file, creating it. False when it cannot be opened.
bool AppendToFile(const std::string& path, const std::string& text);

// The names in a folder, "." and ".." included, in the order the system gives them. Empty when
// the folder cannot be listed.
std::vector<std::string> ListFolder(const std::string& path);

bool IsFolder(const std::string& path);

// Creates the folder and every missing folder above it. True when path is a folder afterwards,
// also when it was one before; false when it could not be created (a file in the way, no right
// to write).
bool CreateFolders(const std::string& path);

// A regular file that can be opened for reading; a folder, a FIFO, a device or a socket never
// counts.
bool FileIsReadable(const std::string& path);

// Whether anything (a file, a folder, a link, even a broken one) has that exact name.
bool PathExists(const std::string& path);

// Renames a file; across two file systems it copies, syncs, renames in the target folder, makes
// that rename durable and only then deletes the source. False when the file could not be moved
// (the source is then untouched).
bool RenameFile(const std::string& from, const std::string& to);

// Deletes a file (never a folder). False when nothing was deleted.
bool RemoveFile(const std::string& path);

// The path as it exists on disk: when path does not exist exactly, each segment that does not
// exist is looked up in its folder without regard to ASCII letter case. A path that cannot be
// resolved is returned unchanged.
std::string ResolvePath(const std::string& path);

}  // namespace korvex
