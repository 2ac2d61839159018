/*
 * Checks the typed values and the two-ended stack built from them, without files or other shared
 * state. The first cases convert, cut and compare single entries. The later ones push and pop at
 * both ends, with and without inversion, and check order, defaults and what stays behind after a
 * look without removal. Two long runs drive the vector through its front growth and its moving up
 * of entries, comparing the stack with a plain deque or a running count.
 */
#include "core/stack.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace korvex {
namespace {

// Each entry is read in all four ways. Out-of-range numbers stop at INT_MAX as an int but stay
// large as a float, and a char is the low byte of the int: 321 is 256 + 65, so it gives 'A'.
TEST(StackTest, ConversionTable) {
  int anchor = 0;
  struct Case {
    const char* name;
    StackEntry entry;
    std::string text;  // GetString(dst, 100)
    char c;
    int i;
    float f;
  } cases[] = {
      {"text", StackEntry("12.7"), "12.7", '1', 12, 12.7f},
      {"text blank sign", StackEntry("  -3x"), "  -3x", ' ', -3, -3.0f},
      {"text huge", StackEntry("99999999999"), "99999999999", '9', INT_MAX, 99999999999.0f},
      {"text none", StackEntry("abc"), "abc", 'a', 0, 0.0f},
      // A number is what its leading decimal digits say.
      {"text hexadecimal", StackEntry("0x1A"), "0x1A", '0', 0, 0.0f},
      {"text infinity", StackEntry("inf"), "inf", 'i', 0, 0.0f},
      {"empty text", StackEntry(""), "", '\0', 0, 0.0f},
      {"float", StackEntry(3.5f), "3.500000", '\3', 3, 3.5f},
      {"negative float", StackEntry(-2.75f), "-2.750000", static_cast<char>(-2), -2, -2.75f},
      {"float past int", StackEntry(1e20f), "100000002004087734272.000000", static_cast<char>(-1),
       INT_MAX, 1e20f},
      {"int", StackEntry(-2), "-2", static_cast<char>(-2), -2, -2.0f},
      {"int low bits", StackEntry(321), "321", 'A', 321, 321.0f},
      {"char", StackEntry('x'), "x", 'x', 120, 120.0f},
      {"high char", StackEntry('\xE9'), "\xE9", '\xE9', -23, -23.0f},
      {"pointer", StackEntry(static_cast<void*>(&anchor)), "", '\0', 0, 0.0f},
      {"empty", StackEntry(), "", '\0', 0, 0.0f},
  };
  for (const Case& c : cases) {
    // The old content shows that GetString replaces dst even when the entry has no text to give.
    std::string text = "stale";
    c.entry.GetString(text, 100);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(c.entry.GetChar(), c.c) << c.name;
    EXPECT_EQ(c.entry.GetInt(), c.i) << c.name;
    EXPECT_FLOAT_EQ(c.entry.GetFloat(), c.f) << c.name;
  }
}

TEST(StackTest, GetStringLimits) {
  std::string text;
  StackEntry("abcdef").GetString(text, 2);
  EXPECT_EQ(text, "ab");
  // A negative limit means no limit, whereas 0 below leaves nothing, even of a single char.
  StackEntry("abcdef").GetString(text, -1);
  EXPECT_EQ(text, "abcdef");
  StackEntry('q').GetString(text, 1);
  EXPECT_EQ(text, "q");
  StackEntry('q').GetString(text, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(StackEntry("abc").StringLen(), 3);
  EXPECT_EQ(StackEntry(3).StringLen(), -1);
  EXPECT_EQ(StackEntry(3).StringRef(), nullptr);
}

TEST(StackTest, EqualsComparesTypeAndValue) {
  int a = 0;
  // marker and otherMarker are default entries, which hold no value and still compare equal.
  StackEntry text("Abc"), same("Abc"), lower("abc"), one(1), oneFloat(1.0f), marker, otherMarker,
      pointer(static_cast<void*>(&a));
  StackEntry samePointer(static_cast<void*>(&a));
  EXPECT_TRUE(text.Equals(&same));
  EXPECT_FALSE(text.Equals(&lower));
  EXPECT_FALSE(one.Equals(&oneFloat));
  EXPECT_TRUE(marker.Equals(&otherMarker));
  EXPECT_TRUE(pointer.Equals(&samePointer));
  EXPECT_FALSE(one.Equals(nullptr));
}

// The same series is read in three ways: from the top it comes back reversed, from the bottom in
// order, and from the top after an inversion also in order.
TEST(StackTest, OrderOfBothEnds) {
  Stack stack;
  for (int i : {1, 2, 3}) stack.Push(i);
  Stack fromBottom;
  for (int i : {1, 2, 3}) fromBottom.Push(i);
  Stack inverted;
  for (int i : {1, 2, 3}) inverted.Push(i);
  inverted.Invert();
  std::vector<int> popped, poppedE, poppedInverted;
  while (!stack.IsEmpty()) popped.push_back(stack.PopInt(0, true));
  while (!fromBottom.IsEmpty()) poppedE.push_back(fromBottom.PopIntE(0, true));
  while (!inverted.IsEmpty()) poppedInverted.push_back(inverted.PopInt(0, true));
  EXPECT_EQ(popped, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(poppedE, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(poppedInverted, (std::vector<int>{1, 2, 3}));
}

// A long mixed series of additions and removals at both ends, with inversions, keeps the order
// a list of the same values keeps (the room at either end grows as needed).
TEST(StackTest, BothEndsKeepTheirOrderThroughGrowth) {
  Stack stack;
  std::deque<int> list;  // front: the top while not inverted
  bool inverted = false;
  // The fixed seed repeats the same series on every run, so a failure can be reproduced.
  std::mt19937 random(5);
  for (int step = 0; step < 20000; ++step) {
    // Six actions in ten add and at most two remove, so the contents grow over the run and the
    // room at both ends is outgrown many times. A removal drawn while the list is empty falls
    // through to the inversion below.
    const unsigned action = random() % 10;
    const int value = step;
    if (action < 3) {
      stack.Push(value);
      inverted ? list.push_back(value) : list.push_front(value);
    } else if (action < 6) {
      // Values added at the bottom go in as texts, so the integer pops and peeks also check the
      // conversion among mixed types.
      stack.PushE(std::to_string(value));
      inverted ? list.push_front(value) : list.push_back(value);
    } else if (action < 7 && !list.empty()) {
      ASSERT_EQ(stack.PopInt(-1, true), inverted ? list.back() : list.front());
      inverted ? list.pop_back() : list.pop_front();
    } else if (action < 8 && !list.empty()) {
      ASSERT_EQ(stack.PopIntE(-1, true), inverted ? list.front() : list.back());
      inverted ? list.pop_front() : list.pop_back();
    } else if (action < 9) {
      stack.Invert();
      inverted = !inverted;
    } else if (!list.empty()) {
      const int i = static_cast<int>(random() % list.size());
      // The deque is never turned round, so while inverted the place is counted from its back.
      ASSERT_EQ(stack.Peek(i, -1), inverted ? list[list.size() - 1 - i] : list[i]);
    }
    ASSERT_EQ(stack.Size(), static_cast<int>(list.size()));
  }
}

TEST(StackTest, AQueueThroughTheStackKeepsItsOrder) {
  Stack stack;
  int next = 0;
  for (int i = 0; i < 5; ++i) stack.PushE(next++);
  for (int expected = 0; expected < 100000; ++expected) {
    // Each round vacates a place at the front and fills one at the back. The ninth pop brings head
    // to 9 with 4 entries left, so the entries move up then, and again and again over the run.
    ASSERT_EQ(stack.PopInt(-1, true), expected);
    stack.PushE(next++);
  }
  EXPECT_EQ(stack.Size(), 5);
  // Five entries remain, so index 4 is the bottom one, which was pushed last.
  EXPECT_EQ(stack.Peek(4, -1), next - 1);
}

TEST(StackTest, PopLooksWithoutRemovingUnlessAsked) {
  Stack stack;
  stack.Push("12.7");
  // The entry stays the text "12.7" after being read as an int, so the float read next still finds
  // the fraction.
  EXPECT_EQ(stack.PopInt(0, false), 12);
  EXPECT_FLOAT_EQ(stack.PopFloat(0, true), 12.7f);
  EXPECT_TRUE(stack.IsEmpty());

  stack.Push("abc");
  std::string text;
  // The limit shortens the copy only; the entry left on the stack keeps its full text.
  stack.PopString(text, false, 2);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(stack.Size(), 1);
  ASSERT_NE(stack.GetStringReference(), nullptr);
  EXPECT_EQ(*stack.GetStringReference(), "abc");
  stack.Push(4);
  // The top is now an int, which has no text to refer to, while the text below it can still be
  // reached from the bottom.
  EXPECT_EQ(stack.GetStringReference(), nullptr);
  EXPECT_EQ(*stack.GetStringReferenceE(), "abc");
}

TEST(StackTest, EmptyStackGivesDefaults) {
  Stack stack;
  std::string text = "stale";
  // The string pops take no default: on an empty stack they clear the target. The typed pops give
  // back the default passed to them.
  stack.PopString(text, true, 100);
  EXPECT_EQ(text, "");
  stack.PopStringE(text, true, 100);
  EXPECT_EQ(text, "");
  EXPECT_EQ(stack.PopInt(7, true), 7);
  EXPECT_FLOAT_EQ(stack.PopFloatE(2.5f, true), 2.5f);
  EXPECT_EQ(stack.PopChar('d', true), 'd');
  EXPECT_EQ(stack.PopPtr(&text, true), &text);
  EXPECT_FALSE(stack.Pop(true));
  EXPECT_FALSE(stack.PopE(true));
  EXPECT_FALSE(stack.Remove(true));
  EXPECT_EQ(stack.Element(0), nullptr);
}

TEST(StackTest, EmptyMarkerPopsFalseAndIsRemoved) {
  Stack stack;
  stack.Push(5);
  stack.Push();
  // The marker gives false, as an empty stack would, yet it is taken off: the size drops from 2 to
  // 1.
  EXPECT_FALSE(stack.Pop(true));
  EXPECT_EQ(stack.Size(), 1);
  // The int 5 is a real value, so the result is true, and it stays because remove is false.
  EXPECT_TRUE(stack.Pop(false));
  EXPECT_EQ(stack.Size(), 1);
}

TEST(StackTest, ElementAndPeekFollowTheTop) {
  Stack stack;
  stack.Push(1);
  stack.Push(2);
  stack.PushE(0);  // bottom: 0 1 2 :top
  EXPECT_EQ(stack.Peek(0, -1), 2);
  // A negative place is taken as 0, the top, while a place past the bottom gives the default.
  EXPECT_EQ(stack.Peek(-5, -1), 2);
  EXPECT_EQ(stack.Peek(2, -1), 0);
  EXPECT_EQ(stack.Peek(3, -1), -1);
  EXPECT_FLOAT_EQ(stack.Peek(1, -1.0f), 1.0f);
  stack.Invert();
  EXPECT_EQ(stack.Element(0)->GetInt(), 0);
  // After the inversion the top is the end holding 0, so 9 lands beside it. Turned back, the order
  // from the top is 2 1 0 9, which puts 9 at place 3.
  stack.Push(9);
  EXPECT_EQ(stack.Peek(0, -1), 9);
  stack.Invert();
  EXPECT_EQ(stack.Peek(3, -1), 9);
  stack.Push();
  // The form without a default tells only whether a value is there: false for the marker just
  // pushed, and also for place 9, which does not exist.
  EXPECT_FALSE(stack.Peek(0));
  EXPECT_TRUE(stack.Peek(1));
  EXPECT_FALSE(stack.Peek(9));
  stack.MakeEmpty();
  EXPECT_TRUE(stack.IsEmpty());
}

TEST(StackTest, EqualElements) {
  Stack a, b;
  a.Push("x");
  a.Push(3);
  b.Push("x");
  b.Push(3.0f);
  // Place 0 is the top of each stack, where int 3 meets float 3.0 and the types differ. Place 1
  // holds the equal texts.
  EXPECT_FALSE(a.EqualElements(0, &b));
  EXPECT_TRUE(a.EqualElements(1, &b));
  EXPECT_FALSE(a.EqualElements(2, &b));
  // Unlike Peek, a negative place is not taken as the top here but gives false.
  EXPECT_FALSE(a.EqualElements(-1, &b));
  EXPECT_FALSE(a.EqualElements(1, nullptr));
}

}  // namespace
}  // namespace korvex
