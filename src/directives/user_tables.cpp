/*
 * Defines the four shared tables and empties them by assigning each one default-constructed
 * entries.
 */
#include "directives/user_tables.h"

namespace korvex {

UserTable<UserValue> uservalue;
UserTable<UserWord> userword;
UserTable<UserRndset> userrndset;
UserTable<UserMacro> usermacro;

void ResetUserVariables() {
  uservalue = {};
  userword = {};
  userrndset = {};
  usermacro = {};
}

}  // namespace korvex
