#include "directives/plain_text.h"

#include <algorithm>
#include <cstring>

#include "core/buffered_file.h"
#include "core/pass_progress.h"

namespace korvex {

namespace {

constexpr size_t kFirstWindow = 64;

// The length of text before its first character of stops, or its size when it has none. The
// stops are looked for in a window that doubles until one is found, so the work stays in
// proportion to the length found, however often the stops come and however many there are.
size_t PlainLength(std::string_view text, std::string_view stops) {
  for (size_t window = kFirstWindow;; window *= 2) {
    const size_t end = std::min(window, text.size());
    size_t length = end;
    for (char stop : stops) {
      const void* at = std::memchr(text.data(), stop, length);
      if (at != nullptr) length = static_cast<size_t>(static_cast<const char*>(at) - text.data());
    }
    if (length < end || end == text.size()) return length;
  }
}

}  // namespace

bool CopyPlainText(BufferedFile* in, BufferedFile* out, PassProgress& bar, std::string_view stops) {
  const int from = in->getpos();
  if (from < 0) return false;
  const int end = std::min(in->size(), bar.NextReport(from));
  if (end <= from) return false;
  const std::string_view rest(in->data() + from, static_cast<size_t>(end - from));
  const size_t length = PlainLength(rest, stops);
  if (length == 0) return false;
  if (out != nullptr) out->putstring(rest.substr(0, length));
  const int stop = from + static_cast<int>(length);
  in->setpos(stop, 0);
  bar.Update(stop);
  return true;
}

}  // namespace korvex
