#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/random.h"
#include "platform/user_interface.h"
#include "support/temp_folder.h"

namespace korvex {

// Fresh settings, user tables and generator (seed 1), a recording user interface and a temporary
// working folder (the passes write their trace to log.txt there).
class DirectiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    ResetUserVariables();
    SeedRandom(1);
    SetUserInterface(&ui);
  }
  void TearDown() override { SetUserInterface(nullptr); }

  static std::unique_ptr<BufferedFile> Text(const std::string& text) {
    return std::make_unique<BufferedFile>(BufferedFile::FromText(text));
  }

  // The texts of the message boxes shown, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : ui.entries) {
      if (!entry.question) texts.push_back(entry.caption + ": " + entry.text);
    }
    return texts;
  }

  testing::TempWorkFolder folder;
  RecordingUserInterface ui;
};

}  // namespace korvex
