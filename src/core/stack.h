#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvex {

// One typed value that converts itself on demand.
class StackEntry {
 public:
  enum Type { kText = 0, kFloat = 1, kInt = 2, kChar = 3, kPointer = 4, kEmpty = 5 };

  StackEntry() = default;
  explicit StackEntry(const std::string& text) : value(text) {}
  explicit StackEntry(std::string&& text) : value(std::move(text)) {}
  explicit StackEntry(std::string_view text) : value(std::in_place_type<std::string>, text) {}
  explicit StackEntry(const char* text) : value(std::string(text ? text : "")) {}
  explicit StackEntry(char c) : value(c) {}
  explicit StackEntry(float f) : value(f) {}
  explicit StackEntry(int i) : value(i) {}
  explicit StackEntry(void* p) : value(p) {}

  Type type() const { return static_cast<Type>(value.index()); }
  // The text of a text entry, else null.
  const std::string* StringRef() const;
  int StringLen() const;
  // max < 0: the whole text; otherwise at most max characters.
  void GetString(std::string& dst, int max) const;
  // GetString for an entry that is removed next: a text is moved out rather than copied.
  void TakeString(std::string& dst, int max);
  char GetChar() const;
  int GetInt() const;
  float GetFloat() const;
  void* GetPointer() const;
  bool GetEmpty() const { return type() == kEmpty; }
  bool Equals(const StackEntry* other) const;

 private:
  std::variant<std::string, float, int, char, void*, std::monostate> value{std::monostate{}};
};

// A two-ended stack of typed values. Push and Pop work at the top, the E variants at the bottom,
// and Invert swaps the ends, so pushing a series and inverting makes Pop return it in order.
class Stack {
 public:
  bool Push(const std::string& s) { return Add(StackEntry(s), !inverted); }
  bool Push(std::string&& s) { return Add(StackEntry(std::move(s)), !inverted); }
  bool Push(const char* s) { return Add(StackEntry(s), !inverted); }
  bool Push(char c) { return Add(StackEntry(c), !inverted); }
  bool Push(int i) { return Add(StackEntry(i), !inverted); }
  bool Push(float f) { return Add(StackEntry(f), !inverted); }
  bool Push(void* p) { return Add(StackEntry(p), !inverted); }
  bool Push() { return Add(StackEntry(), !inverted); }
  bool PushE(const std::string& s) { return Add(StackEntry(s), inverted); }
  bool PushE(std::string_view s) { return Add(StackEntry(s), inverted); }
  bool PushE(const char* s) { return Add(StackEntry(s), inverted); }
  bool PushE(char c) { return Add(StackEntry(c), inverted); }
  bool PushE(int i) { return Add(StackEntry(i), inverted); }
  bool PushE(float f) { return Add(StackEntry(f), inverted); }
  bool PushE(void* p) { return Add(StackEntry(p), inverted); }
  bool PushE() { return Add(StackEntry(), inverted); }

  void PopString(std::string& dst, bool remove, int max);
  char PopChar(char def, bool remove);
  int PopInt(int def, bool remove);
  float PopFloat(float def, bool remove);
  void* PopPtr(void* def, bool remove);
  bool Pop(bool remove);
  void PopStringE(std::string& dst, bool remove, int max);
  char PopCharE(char def, bool remove);
  int PopIntE(int def, bool remove);
  float PopFloatE(float def, bool remove);
  void* PopPtrE(void* def, bool remove);
  bool PopE(bool remove);

  // The text of the top (bottom) entry when it is a text, else null.
  const std::string* GetStringReference() const;
  const std::string* GetStringReferenceE() const;

  int Size() const { return static_cast<int>(entries.size() - head); }
  bool IsEmpty() const { return entries.size() == head; }
  void Invert() { inverted = !inverted; }
  void MakeEmpty() {
    entries.clear();
    head = 0;
  }

  // The entry i places from the top (a negative i gives the top); null when there is none.
  const StackEntry* Element(int i) const;
  int Peek(int i, int def) const;
  float Peek(int i, float def) const;
  bool Peek(int i) const;
  bool EqualElements(int i, const Stack* other) const;

  bool Add(StackEntry&& e, bool atfront);
  bool Remove(bool atfront);

 private:
  const StackEntry* Top() const;
  const StackEntry* Bottom() const;
  StackEntry* Top() { return const_cast<StackEntry*>(std::as_const(*this).Top()); }
  StackEntry* Bottom() { return const_cast<StackEntry*>(std::as_const(*this).Bottom()); }
  // What PopString and PopStringE give of entry.
  static void PopStringOf(StackEntry* entry, std::string& dst, bool remove, int max);
  bool RemoveTop(bool remove) { return remove && Remove(!inverted); }
  bool RemoveBottom(bool remove) { return remove && Remove(inverted); }

  // The entries from index head on, entries[head] at the stack's front end. The places before
  // head are room for entries added at the front.
  std::vector<StackEntry> entries;
  size_t head = 0;
  bool inverted = false;
};

}  // namespace korvex
