#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "support/state_fixture.h"

namespace korvex {

// Fresh records in a temporary working folder (the passes write their trace to log.txt there).
class DirectiveTest : public testing::FreshStateTest {
 protected:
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
};

}  // namespace korvex
