#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/stack.h"
#include "platform/random.h"
#include "route/command_ids.h"
#include "support/intermediate_lines.h"
#include "support/state_fixture.h"
#include "writer/route_writer.h"

namespace korvex {

using testing::Intermediate;
using testing::kTestSeed;
using testing::Line;
using testing::MetaRecord;

// The route text of output lines: each line but the last ends with CR LF.
inline std::string Route(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// A parameter stack holding texts, the first on top, as GetParameters gives them.
inline Stack Parameters(const std::vector<std::string>& texts) {
  Stack params;
  for (const std::string& text : texts) params.PushE(text);
  return params;
}

// Every parameter left on a stack, top first, as texts.
inline std::vector<std::string> Texts(Stack& params) {
  std::vector<std::string> texts;
  std::string text;
  while (!params.IsEmpty()) {
    params.PopString(text, true, -1);
    texts.push_back(text);
  }
  return texts;
}

// The draw that follows n draws from the test seed (the generator is reseeded).
inline int DrawAfter(int n) {
  SeedRandom(kTestSeed);
  for (int i = 0; i < n; ++i) Random();
  return Random();
}

inline constexpr const char* kDeveloperLine = "route.developerid 58302697";

// Fresh records in a temporary working folder; the output route goes to "kvxtemp.csv" there.
class WriterTest : public testing::FreshStateTest {
 protected:
  WriterTest() {
    global.tempcsv = kOutputRouteName;
    global.trainname = "Train";
  }

  // Writes the lines as "kvx.tmp", converts them and returns the output route.
  std::string Convert(const std::vector<Line>& lines) {
    work.Write("kvx.tmp", Intermediate(lines));
    EXPECT_TRUE(Intermediate2Route(nullptr));
    return work.Read(kOutputRouteName);
  }
};

}  // namespace korvex
