#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/settings.h"
#include "core/stack.h"
#include "directives/user_tables.h"
#include "platform/random.h"
#include "platform/user_interface.h"
#include "route/intermediate.h"
#include "support/temp_folder.h"
#include "writer/route_writer.h"

namespace korvex {

// One line of an intermediate file: its command id and its parameter text (cut into fields at
// ";" as the route reader does; null for a line without fields).
struct IntermediateLine {
  int id;
  const char* text;
};

// The intermediate form of lines.
inline std::string Intermediate(const std::vector<IntermediateLine>& lines) {
  BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  for (const IntermediateLine& line : lines) {
    std::string text = line.text ? line.text : "";
    WriteCommand(&out, line.id, line.text ? &text : nullptr);
  }
  return out.text();
}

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

inline constexpr unsigned kTestSeed = 20240601;
// The draw that follows n draws from the test seed (the generator is reseeded).
inline int DrawAfter(int n) {
  SeedRandom(kTestSeed);
  for (int i = 0; i < n; ++i) Random();
  return Random();
}

inline constexpr const char* kDeveloperLine = "route.developerid 58302697";

// A temporary working folder, fresh records, a fixed seed and a recording user interface; the
// output route goes to "kvxtemp.csv" in the working folder.
class WriterTest : public ::testing::Test {
 protected:
  WriterTest() {
    ResetGlobals();
    sigsys = {};
    ResetUserVariables();
    SetUserInterface(&ui);
    global.tempcsv = kOutputRouteName;
    global.trainname = "Train";
    SeedRandom(kTestSeed);
  }
  ~WriterTest() override { SetUserInterface(nullptr); }

  // Writes the lines as "kvx.tmp", converts them and returns the output route.
  std::string Convert(const std::vector<IntermediateLine>& lines) {
    work.Write("kvx.tmp", Intermediate(lines));
    EXPECT_TRUE(Intermediate2Route(nullptr));
    return work.Read(kOutputRouteName);
  }

  korvex::testing::TempWorkFolder work;
  RecordingUserInterface ui;
};

}  // namespace korvex
