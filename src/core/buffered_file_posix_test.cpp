#include "core/buffered_file.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <string_view>

namespace korvex {
namespace {

// A text longer than the maximum room, longer than an int can count (4 GiB and three bytes), goes
// into a buffer as writing it a character at a time does: as far as the room goes. Only its
// start is ever read; the system lends zero pages for the rest.
TEST(BufferedFileTest, ATextPastTheMaximumRoomTakesWhatFits) {
  const size_t size = (size_t{1} << 32) + 3;
  void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) GTEST_SKIP() << "no address space for the text";
  char* text = static_cast<char*>(mapped);
  std::memcpy(text, "abcdefghij", 10);
  BufferedFile file(8, BufferedFile::Growth::kFixed, BufferedFile::LineBreaks::kAsWritten);
  file.putstring(std::string_view(text, size));
  EXPECT_EQ(file.text(), "abcdefgh");
  EXPECT_EQ(file.getpos(), 8);
  munmap(mapped, size);
}

}  // namespace
}  // namespace korvex
