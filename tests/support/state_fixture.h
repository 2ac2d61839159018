#pragma once

#include <gtest/gtest.h>

#include "platform/user_interface.h"
#include "support/temp_folder.h"

namespace korvex::testing {

// The seed the generator starts every test from.
inline constexpr unsigned kTestSeed = 20240601;

// The process-wide records as a test starts from them: a fresh temporary working folder (work)
// with the settings reset (ResetGlobals, which keeps tempcsv), no signal system, empty user
// tables, the generator seeded with kTestSeed and the recording user interface ui, which is unset
// again afterwards, as is a file fault hook the test set.
class FreshState {
 public:
  FreshState();
  ~FreshState();
  FreshState(const FreshState&) = delete;
  FreshState& operator=(const FreshState&) = delete;

  TempWorkFolder work;
  RecordingUserInterface ui;
};

// The base of the GoogleTest tests that use the process-wide records.
class FreshStateTest : public ::testing::Test, public FreshState {};

}  // namespace korvex::testing
