#include "support/state_fixture.h"

#include "core/settings.h"
#include "directives/user_tables.h"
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
}

}  // namespace korvex::testing
