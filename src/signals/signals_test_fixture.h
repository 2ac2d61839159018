#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/file_faults.h"
#include "platform/paths.h"
#include "signals/bitmap_swap.h"
#include "support/state_fixture.h"

namespace korvex {

// Template text with "~" written for each placeholder mark.
inline std::string Marked(std::string text) {
  for (char& c : text) {
    if (c == '~') c = '\xA7';
  }
  return text;
}

// Fresh records in a temporary working folder with the simulator folder "bve" inside it.
class SignalsTest : public testing::FreshStateTest {
 protected:
  SignalsTest() { global.bvefolder = JoinPath(work.path(), "bve"); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : ui.entries) texts.push_back(entry.caption + ": " + entry.text);
    return texts;
  }
};

}  // namespace korvex
