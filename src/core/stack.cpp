/*
 * Keeps typed values in one vector that can grow and shrink at both ends, and converts a value to
 * the type asked for when it is read. Entries live from index head to the end of the vector, and
 * the places before head are spare room at the front. The inverted flag decides which physical end
 * counts as the top, so inverting moves no entries. The reading methods find their entry through
 * Top, Bottom or Element, convert it through StackEntry, and the popping ones then remove it if
 * asked. Add and Remove work on physical ends, with the inversion already worked out by their
 * callers.
 */
#include "core/stack.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "core/text.h"

namespace korvex {

namespace {

// The least room a stack makes for entries, and at its front end.
constexpr size_t kLeastRoom = 8;
// Also the number of vacated front places that Remove tolerates before it considers moving the
// entries up.
constexpr size_t kLeastFrontRoom = 8;

}  // namespace

const std::string* StackEntry::StringRef() const {
  return std::get_if<std::string>(&value);
}

// -1 tells an entry of another type from an empty text, which gives 0.
int StackEntry::StringLen() const {
  const std::string* text = StringRef();
  return text ? static_cast<int>(text->size()) : -1;
}

// dst is overwritten in every case, and cleared for a pointer or an empty marker. The limit
// applies to texts and chars; a formatted number is given whole even when it is longer than max.
void StackEntry::GetString(std::string& dst, int max) const {
  switch (type()) {
    case kText: {
      const std::string& text = std::get<std::string>(value);
      dst = max < 0 ? text : text.substr(0, static_cast<size_t>(max));
      break;
    }
    case kFloat:
      dst = FormatFloat(static_cast<double>(std::get<float>(value)));
      break;
    case kInt:
      dst = FormatInt(std::get<int>(value));
      break;
    case kChar:
      dst = max == 0 ? std::string() : std::string(1, std::get<char>(value));
      break;
    case kPointer:
    case kEmpty:
      dst.clear();
      break;
  }
}

// Moves the text out only when it fits the limit whole; a text that must be cut, or a value of
// another type, goes through GetString and leaves the entry as it was.
void StackEntry::TakeString(std::string& dst, int max) {
  std::string* text = std::get_if<std::string>(&value);
  if (text && (max < 0 || text->size() <= static_cast<size_t>(max))) {
    dst = std::move(*text);
    // A moved-from string has an unspecified value, so it is cleared to leave the entry a valid,
    // empty text.
    text->clear();
    return;
  }
  GetString(dst, max);
}

char StackEntry::GetChar() const {
  switch (type()) {
    case kText: {
      const std::string& text = std::get<std::string>(value);
      return text.empty() ? '\0' : text.front();
    }
    case kFloat:
      // Converts to int first, then keeps the low byte: -2.75 gives -2 and so 0xFE, while 1e20 is
      // held at INT_MAX and gives 0xFF.
      return static_cast<char>(
          static_cast<unsigned char>(SaturatingInt(std::get<float>(value)) & 0xFF));
    case kInt:
      return static_cast<char>(static_cast<unsigned char>(std::get<int>(value) & 0xFF));
    case kChar:
      return std::get<char>(value);
    case kPointer:
    case kEmpty:
      break;
  }
  return '\0';
}

int StackEntry::GetInt() const {
  switch (type()) {
    case kText:
      return TextToInt(std::get<std::string>(value));
    case kFloat:
      return SaturatingInt(std::get<float>(value));
    case kInt:
      return std::get<int>(value);
    case kChar:
      // Whether plain char is signed depends on the platform; going through signed char makes
      // '\xE9' give -23 everywhere.
      return static_cast<signed char>(std::get<char>(value));
    case kPointer:
    case kEmpty:
      break;
  }
  return 0;
}

float StackEntry::GetFloat() const {
  switch (type()) {
    case kText:
      return TextToFloat(std::get<std::string>(value));
    case kFloat:
      return std::get<float>(value);
    case kInt:
      return static_cast<float>(std::get<int>(value));
    case kChar:
      return static_cast<float>(static_cast<signed char>(std::get<char>(value)));
    case kPointer:
    case kEmpty:
      break;
  }
  return 0.0f;
}

void* StackEntry::GetPointer() const {
  void* const* pointer = std::get_if<void*>(&value);
  return pointer ? *pointer : nullptr;
}

// Variants compare the held type before the value, so int 1 and float 1.0 differ, while two empty
// markers are equal.
bool StackEntry::Equals(const StackEntry* other) const {
  return other != nullptr && value == other->value;
}

// Not inverted, the top is the front end at head; inverted, it is the last entry of the vector.
// Bottom is the mirror image.
const StackEntry* Stack::Top() const {
  if (IsEmpty()) return nullptr;
  return inverted ? &entries.back() : &entries[head];
}

const StackEntry* Stack::Bottom() const {
  if (IsEmpty()) return nullptr;
  return inverted ? &entries[head] : &entries.back();
}

// With remove set the entry's text may be moved out, so the caller must remove the entry straight
// afterwards.
void Stack::PopStringOf(StackEntry* entry, std::string& dst, bool remove, int max) {
  if (!entry) {
    dst.clear();
  } else if (remove) {
    entry->TakeString(dst, max);
  } else {
    entry->GetString(dst, max);
  }
}

void Stack::PopString(std::string& dst, bool remove, int max) {
  PopStringOf(Top(), dst, remove, max);
  RemoveTop(remove);
}

char Stack::PopChar(char def, bool remove) {
  const StackEntry* top = Top();
  if (!top) return def;
  // The value is taken before the removal, which can destroy or shift the entry that top points
  // to. The other typed pops keep the same order.
  char result = top->GetChar();
  RemoveTop(remove);
  return result;
}

int Stack::PopInt(int def, bool remove) {
  const StackEntry* top = Top();
  if (!top) return def;
  int result = top->GetInt();
  RemoveTop(remove);
  return result;
}

float Stack::PopFloat(float def, bool remove) {
  const StackEntry* top = Top();
  if (!top) return def;
  float result = top->GetFloat();
  RemoveTop(remove);
  return result;
}

// def is given for an empty stack only; an entry that is not a pointer gives null.
void* Stack::PopPtr(void* def, bool remove) {
  const StackEntry* top = Top();
  if (!top) return def;
  void* result = top->GetPointer();
  RemoveTop(remove);
  return result;
}

// False means either an empty stack or an empty marker on top; the marker is still removed when
// remove is set.
bool Stack::Pop(bool remove) {
  const StackEntry* top = Top();
  bool result = top && !top->GetEmpty();
  RemoveTop(remove);
  return result;
}

void Stack::PopStringE(std::string& dst, bool remove, int max) {
  PopStringOf(Bottom(), dst, remove, max);
  RemoveBottom(remove);
}

char Stack::PopCharE(char def, bool remove) {
  const StackEntry* bottom = Bottom();
  if (!bottom) return def;
  char result = bottom->GetChar();
  RemoveBottom(remove);
  return result;
}

int Stack::PopIntE(int def, bool remove) {
  const StackEntry* bottom = Bottom();
  if (!bottom) return def;
  int result = bottom->GetInt();
  RemoveBottom(remove);
  return result;
}

float Stack::PopFloatE(float def, bool remove) {
  const StackEntry* bottom = Bottom();
  if (!bottom) return def;
  float result = bottom->GetFloat();
  RemoveBottom(remove);
  return result;
}

void* Stack::PopPtrE(void* def, bool remove) {
  const StackEntry* bottom = Bottom();
  if (!bottom) return def;
  void* result = bottom->GetPointer();
  RemoveBottom(remove);
  return result;
}

bool Stack::PopE(bool remove) {
  const StackEntry* bottom = Bottom();
  bool result = bottom && !bottom->GetEmpty();
  RemoveBottom(remove);
  return result;
}

// The pointer leads into the stack's own storage, so it must not be used after entries are added
// or removed.
const std::string* Stack::GetStringReference() const {
  const StackEntry* top = Top();
  return top ? top->StringRef() : nullptr;
}

const std::string* Stack::GetStringReferenceE() const {
  const StackEntry* bottom = Bottom();
  return bottom ? bottom->StringRef() : nullptr;
}

const StackEntry* Stack::Element(int i) const {
  if (i < 0) i = 0;
  if (i >= Size()) return nullptr;
  size_t index = static_cast<size_t>(i);
  // With head 8 and 11 places in the vector there are 3 entries: i = 0 is index 8, or index 10
  // when inverted.
  return inverted ? &entries[entries.size() - 1 - index] : &entries[head + index];
}

int Stack::Peek(int i, int def) const {
  const StackEntry* entry = Element(i);
  return entry ? entry->GetInt() : def;
}

float Stack::Peek(int i, float def) const {
  const StackEntry* entry = Element(i);
  return entry ? entry->GetFloat() : def;
}

bool Stack::Peek(int i) const {
  const StackEntry* entry = Element(i);
  return entry && !entry->GetEmpty();
}

bool Stack::EqualElements(int i, const Stack* other) const {
  // A negative index is refused here, since Element would turn it into the top. With both sizes
  // checked, neither Element call can give null.
  if (!other || i < 0 || i >= Size() || i >= other->Size()) return false;
  return Element(i)->Equals(other->Element(i));
}

// atfront names the physical front of the vector, not the top: Push passes !inverted and PushE
// passes inverted. False means that memory ran out.
bool Stack::Add(StackEntry&& e, bool atfront) {
  try {
    // On an empty stack both ends are the same place: the entry goes where there is room.
    if (!atfront || IsEmpty()) {
      // A new stack makes room for a few entries at once rather than growing one by one.
      if (entries.capacity() == 0) entries.reserve(kLeastRoom);
      entries.push_back(std::move(e));
      return true;
    }
    if (head == 0) {
      // Room at the front for as many entries again as there are (and a few).
      const size_t room = std::max(entries.size(), kLeastFrontRoom);
      std::vector<StackEntry> moved;
      // The whole allocation happens here, before any entry is moved, so a failure leaves the
      // stack as it was. Three entries get 8 free places in front, twenty get 20.
      moved.reserve(room + entries.size());
      moved.resize(room);
      for (StackEntry& entry : entries) moved.push_back(std::move(entry));
      entries = std::move(moved);
      head = room;
    }
    entries[--head] = std::move(e);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool Stack::Remove(bool atfront) {
  if (IsEmpty()) return false;
  if (atfront) {
    // The entry stays in its place, out of the stack, until the places are reused or cleared.
    ++head;
    // Once the places left at the front outnumber the entries, the entries move up, so that a
    // stack used as a queue keeps to the size of its contents.
    if (head > kLeastFrontRoom && head > entries.size() - head) {
      // With 5 entries left this happens once head reaches 9; with 100 left, once it reaches 101.
      // Waiting until the free places outnumber the entries keeps the average cost of a removal
      // small.
      entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
      head = 0;
    }
  } else {
    entries.pop_back();
  }
  // Destroys the entries still lying before head and brings head back to 0, so an emptied stack
  // starts over with the capacity it has.
  if (IsEmpty()) MakeEmpty();
  return true;
}

}  // namespace korvex
