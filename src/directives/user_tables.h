#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace korvex {

// The named values, words, random sets and macros of the directive language. Each table has a
// fixed number of entries; an entry is free while its name is empty.
inline constexpr size_t kUserTableSize = 64;
// Longest name a definition accepts; a longer one is refused with a message.
inline constexpr size_t kMaxUserNameLength = 30;
// Room of a word: at most 31 characters are kept.
inline constexpr int kUserWordLength = 32;
inline constexpr size_t kMaxRndsetItems = 32;
inline constexpr size_t kMaxRndsetItemLength = 15;
inline constexpr size_t kMaxMacroBodyLength = 8190;

struct UserValue {
  std::string name;
  float value = 0;
};

struct UserWord {
  std::string name;
  std::string word;
};

struct UserRndset {
  std::string name;
  std::array<std::string, kMaxRndsetItems> items;
  int count = 0;  // items in use; a redefinition leaves the old ones beyond it unused
};

struct UserMacro {
  std::string name;
  std::string body;
};

template <class Entry>
using UserTable = std::array<Entry, kUserTableSize>;

extern UserTable<UserValue> uservalue;
extern UserTable<UserWord> userword;
extern UserTable<UserRndset> userrndset;
extern UserTable<UserMacro> usermacro;

// Clears every entry of the four tables.
void ResetUserVariables();

// The first entry with exactly this name (case and spaces count), or null. An empty name finds
// the first free entry.
template <class Entry>
Entry* FindUserEntry(UserTable<Entry>& table, const std::string& name) {
  for (Entry& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The entry a definition of name fills: the one with that name, else the first free one, which
// then takes the name. Null when the name is new and every entry is in use.
template <class Entry>
Entry* DefineUserEntry(UserTable<Entry>& table, const std::string& name) {
  if (Entry* entry = FindUserEntry(table, name)) return entry;
  Entry* entry = FindUserEntry(table, std::string());
  if (entry) entry->name = name;
  return entry;
}

}  // namespace korvex
