#pragma once

#include <functional>
#include <string>

namespace korvex {

// A list row's text as a desktop shows it in its row: the whole text when fits says it fits;
// otherwise as many of its first and last characters as fit around the ellipsis, the first part
// one character longer when the kept characters are odd in number, so that both the start of a
// long name and its end (a route's extension) stay readable. fits is asked about each text as it
// would be drawn, and a longer text must not fit where a shorter one does not; when not even the
// ellipsis fits, the ellipsis is shown. Text is std::string or std::wstring: its characters are
// what is cut.
template <typename Text>
Text ElideMiddle(const Text& text, const Text& ellipsis,
                 const std::function<bool(const Text&)>& fits);

}  // namespace korvex
