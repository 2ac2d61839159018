#pragma once

#include <gtest/gtest.h>

#include "platform/user_interface.h"
#include "support/temp_folder.h"

namespace korvex::testing {

// The seed the generator starts every test from.
inline constexpr unsigned kTestSeed = 20240601;

// The base of the tests that use the process-wide records: each test runs in a fresh temporary
// working folder (work) with the settings reset (ResetGlobals, which keeps tempcsv), no signal
// system, empty user tables, the generator seeded with kTestSeed and the recording user
// interface ui, which is unset again afterwards.
class FreshStateTest : public ::testing::Test {
 protected:
  FreshStateTest();
  ~FreshStateTest() override;

  TempWorkFolder work;
  RecordingUserInterface ui;
};

}  // namespace korvex::testing
