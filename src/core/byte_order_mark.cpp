/*
 * Looks for the UTF-8 mark in a file, asking for no more bytes than the mark has.
 */
#include "core/byte_order_mark.h"

#include "platform/files.h"

namespace korvex {

std::string_view FileByteOrderMark(const std::string& path) {
  std::string content;
  if (!ReadFileStart(ResolvePath(path), kUtf8ByteOrderMark.size(), content)) return {};
  // The view is cut from the constant, since content ends with this call.
  return kUtf8ByteOrderMark.substr(0, ByteOrderMarkLength(content));
}

}  // namespace korvex
