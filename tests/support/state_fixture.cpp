/*
 * Puts the shared state into a known start once work and ui exist, and unhooks ui before it is
 * destroyed.
 */
#include "support/state_fixture.h"

#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/file_faults.h"
#include "platform/random.h"

namespace korvex::testing {

FreshState::FreshState() {
  ResetGlobals();
  sigsys = {};
  ResetUserVariables();
  SeedRandom(kTestSeed);
  SetUserInterface(&ui);
}

FreshState::~FreshState() {
  SetUserInterface(nullptr);
  SetFileFaultForTesting(nullptr);
}

}  // namespace korvex::testing
