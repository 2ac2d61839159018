#include "shell/elided_text.h"

namespace korvex {

namespace {

// The text with only kept of its characters, split around the ellipsis.
template <typename Text>
Text Shortened(const Text& text, const Text& ellipsis, size_t kept) {
  const size_t head = (kept + 1) / 2;
  const size_t tail = kept / 2;
  return text.substr(0, head) + ellipsis + text.substr(text.size() - tail);
}

}  // namespace

template <typename Text>
Text ElideMiddle(const Text& text, const Text& ellipsis,
                 const std::function<bool(const Text&)>& fits) {
  if (fits(text)) return text;
  // The most characters that fit with the ellipsis: a search between none and all but one, as
  // more characters never fit where fewer do not.
  size_t fitting = 0;
  size_t tooMany = text.size();
  while (tooMany - fitting > 1) {
    const size_t kept = fitting + (tooMany - fitting) / 2;
    if (fits(Shortened(text, ellipsis, kept))) {
      fitting = kept;
    } else {
      tooMany = kept;
    }
  }
  return Shortened(text, ellipsis, fitting);
}

template std::string ElideMiddle(const std::string&, const std::string&,
                                 const std::function<bool(const std::string&)>&);
template std::wstring ElideMiddle(const std::wstring&, const std::wstring&,
                                  const std::function<bool(const std::wstring&)>&);

}  // namespace korvex
