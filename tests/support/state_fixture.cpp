#include "support/state_fixture.h"

#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/random.h"

namespace korvex::testing {

FreshStateTest::FreshStateTest() {
  ResetGlobals();
  sigsys = {};
  ResetUserVariables();
  SeedRandom(kTestSeed);
  SetUserInterface(&ui);
}

FreshStateTest::~FreshStateTest() {
  SetUserInterface(nullptr);
}

}  // namespace korvex::testing
