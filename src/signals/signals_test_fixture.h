#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "signals/bitmap_swap.h"
#include "support/temp_folder.h"

namespace korvex {

// Template text with "~" written for each placeholder mark.
inline std::string Marked(std::string text) {
  for (char& c : text) {
    if (c == '~') c = '\xA7';
  }
  return text;
}

// A temporary working folder with the simulator folder "bve" inside it, fresh records and a
// recording user interface.
class SignalsTest : public ::testing::Test {
 protected:
  SignalsTest() {
    ResetGlobals();
    sigsys = {};
    ResetUserVariables();
    SetUserInterface(&ui);
    global.bvefolder = JoinPath(work.path(), "bve");
  }
  ~SignalsTest() override {
    SetSignalFileMover(nullptr);
    SetUserInterface(nullptr);
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : ui.entries) texts.push_back(entry.caption + ": " + entry.text);
    return texts;
  }

  korvex::testing::TempWorkFolder work;
  RecordingUserInterface ui;
};

}  // namespace korvex
