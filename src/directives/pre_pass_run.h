#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "directives/included_files.h"
#include "directives/simulator_constructs.h"

namespace korvex {

// What the passes of one pre-pass share, from its first pass to its last.
struct PrePassRun {
  // folder: the route's folder, which the files it includes are named relative to.
  PrePassRun(RouteCommandMatcher routeMatcher, std::string folder)
      : matcher(routeMatcher), included(std::move(folder)) {}

  RouteCommandMatcher matcher;
  std::string lastinsertion;  // the file or macro that asked for the latest further pass
  int pass = 0;
  // The pass each file was first inserted in, and a file inserted again in a later pass (a file
  // that includes itself, or files that include each other, are).
  std::map<std::string, int> insertedpass;
  std::string insertedagain;
  IncludedFiles included;
  int64_t includedText = 0;  // characters inserted by $Include
  bool faulty = false;       // a fault of the simulator's directives was reported
};

}  // namespace korvex
