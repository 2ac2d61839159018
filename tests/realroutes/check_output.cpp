// Checks that an output route kept the commands of the intermediate file it was written from.
//
//   korvex_check_output [--any-order] [--may-drop ID,ID...] KVX_TMP OUTPUT_ROUTE
//
// Every command line of KVX_TMP other than a meta record or a section line must appear in
// OUTPUT_ROUTE, expanded by its output template (a carried statement as its text), in the order
// of the intermediate file. A track position is looked for as the text the route gives it, which
// the writer keeps; any other command within the stretch of output that its position owns,
// either exactly as its template expands it or, where the options or the rail exchange rewrite
// it, at least by its template's keyword (".rail ", ".station "). With --any-order the commands
// of one position may stand in any order (the rail exchange of alternative paths reorders them).
// Commands of the ids after --may-drop may be missing (the starting options in force drop them).
// Exit status: 0 when nothing was lost, 1 when commands were lost, 2 when an input could not be
// read or the arguments are wrong.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "platform/files.h"
#include "route/carried_command.h"
#include "writer/route_files.h"
#include "route/command_ids.h"
#include "route/command_table.h"
#include "route/intermediate.h"
#include "writer/look_ahead.h"
#include "writer/template_expansion.h"

namespace korvex {
namespace {

constexpr int kExpansionSize = 4096;
// Lost commands named one by one before the summary.
constexpr int kMaxReported = 20;

struct Expected {
  int line = 0;  // line number in the intermediate file
  int id = 0;
  std::string text;     // the command as its template expands it
  std::string keyword;  // the template's text before its first parameter
};

std::string Expand(int id, Stack& params) {
  BufferedFile out(kExpansionSize, BufferedFile::Growth::kGrowing);
  WriteCommand(&out, id, &params);
  std::string text(out.data(), static_cast<size_t>(out.size()));
  // Commands that start a line of their own carry the line break in front.
  size_t start = text.find_first_not_of("\r\n");
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string Keyword(int id) {
  std::string keyword = cleancom[id];
  keyword = keyword.substr(0, keyword.find('+'));
  size_t start = keyword.find_first_not_of("\r\n");
  return start == std::string::npos ? std::string() : keyword.substr(start);
}

// Stands for the way to the route's folder in front of a file of the route's own.
constexpr const char* kFileMark = "\x01";

bool ReadExpected(const std::string& path, std::vector<Expected>& expected) {
  BufferedFile in(path, false);
  if (!in.working()) return false;
  std::string line;
  int number = 0;
  int pos = 0;
  while (in.getline(line, kIntermediateLineSize, true)) {
    ++number;
    int id = ids::LineId(line);
    // Section headers and a single command's namespace prefix.
    bool section = id >= ids::kFirstSection && id <= ids::kLastPrefix;
    if (id == ids::kCarried) {
      // A file of the route's own is named from the output's folder: its command stays.
      const CarriedCommand carried = ReadCarried(line);
      const std::string marked = RebaseRouteFile(carried.ns, carried.text, kFileMark);
      const size_t mark = marked.find(kFileMark);
      expected.push_back({number, id, carried.text,
                          mark == std::string::npos ? "" : marked.substr(0, mark)});
      continue;
    }
    if (id < ids::kPosition || id >= kCommandCount || section) continue;
    Stack params;
    GetParameters(line, &params);
    Expected e;
    e.line = number;
    e.id = id;
    if (id == ids::kPosition) {
      // The writer keeps the route's text of a position; without one it repeats the last.
      if (params.IsEmpty()) params.Push(pos);
      pos = params.PopInt(pos, false);
      e.text = "\n" + Expand(id, params);
    } else {
      e.text = Expand(id, params);
      e.keyword = Keyword(id);
    }
    expected.push_back(e);
  }
  return true;
}

// The ids in a list such as "19,92".
std::set<int> ParseIds(const std::string& list) {
  std::set<int> result;
  std::stringstream s(list);
  std::string item;
  while (std::getline(s, item, ',')) {
    if (!item.empty()) result.insert(std::atoi(item.c_str()));
  }
  return result;
}

// Where e stands in stretch: exactly as expanded, else by its keyword alone; length is what
// matched.
size_t FindCommand(std::string_view stretch, const Expected& e, size_t& length) {
  size_t at = stretch.find(e.text);
  length = e.text.size();
  if (at == std::string_view::npos && !e.keyword.empty()) {
    at = stretch.find(e.keyword);
    length = e.keyword.size();
  }
  return at;
}

int Check(const std::vector<Expected>& expected, const std::string& output,
          const std::set<int>& mayDrop, bool anyOrder) {
  // Position lines are found after a line break; the first may open the file.
  const std::string text = "\n" + output;
  const std::string_view route(text);
  // The position that follows each command, where its stretch of output ends.
  std::vector<size_t> nextPosition(expected.size() + 1, expected.size());
  for (size_t i = expected.size(); i-- > 0;) {
    nextPosition[i] = expected[i].id == ids::kPosition ? i : nextPosition[i + 1];
  }
  auto positionAt = [&](size_t index, size_t from) {
    if (index >= expected.size()) return route.size();
    size_t at = route.find(expected[index].text, from);
    return at == std::string_view::npos ? route.size() : at;
  };
  size_t cursor = 0;
  size_t groupStart = 0;  // just after the last position found
  size_t limit = positionAt(nextPosition[0], 0);
  int exact = 0, rewritten = 0, dropped = 0, lost = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    const Expected& e = expected[i];
    bool found = false;
    if (e.id == ids::kPosition) {
      size_t at = route.find(e.text, cursor);
      if (at != std::string_view::npos) {
        found = true;
        ++exact;
        cursor = at + e.text.size();
      }
      groupStart = cursor;
      limit = positionAt(nextPosition[i + 1], cursor);
    } else {
      size_t from = cursor;
      size_t length = 0;
      size_t at = FindCommand(route.substr(from, limit - from), e, length);
      if (at == std::string_view::npos && anyOrder) {
        from = groupStart;
        at = FindCommand(route.substr(from, limit - from), e, length);
      }
      if (at != std::string_view::npos) {
        found = true;
        ++(length == e.text.size() ? exact : rewritten);
        if (from == cursor) cursor += at + length;
      }
    }
    if (found) continue;
    if (mayDrop.count(e.id)) {
      ++dropped;
      continue;
    }
    if (lost < kMaxReported) {
      std::fprintf(stderr, "line %d: command %d missing from the output route: %s\n", e.line, e.id,
                   e.text.c_str() + (e.id == ids::kPosition ? 1 : 0));
    }
    ++lost;
  }
  std::printf(
      "%zu commands: %d as written, %d rewritten by the writer, %d dropped by the options, "
      "%d lost\n",
      expected.size(), exact, rewritten, dropped, lost);
  return lost == 0 ? 0 : 1;
}

}  // namespace
}  // namespace korvex

int main(int argc, char** argv) {
  std::set<int> mayDrop;
  bool anyOrder = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--any-order") {
      anyOrder = true;
    } else if (arg == "--may-drop" && i + 1 < argc) {
      mayDrop = korvex::ParseIds(argv[++i]);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    std::fprintf(
        stderr,
        "usage: korvex_check_output [--any-order] [--may-drop ID,ID...] KVX_TMP OUTPUT_ROUTE\n");
    return 2;
  }
  std::vector<korvex::Expected> expected;
  if (!korvex::ReadExpected(files[0], expected)) {
    std::fprintf(stderr, "cannot read %s\n", files[0].c_str());
    return 2;
  }
  std::string output;
  if (!korvex::ReadWholeFile(files[1], output)) {
    std::fprintf(stderr, "cannot read %s\n", files[1].c_str());
    return 2;
  }
  return korvex::Check(expected, output, mayDrop, anyOrder);
}
