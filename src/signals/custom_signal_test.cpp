/*
 * Sets templates in sigsys, inserts one signal or relay into an empty buffer and compares the
 * whole resulting text. The cases go from plain placeholders over directives and route variables
 * to a text longer than the working buffer, and end with the demo system read from its own folder.
 */
#include "signals/custom_signal.h"

#include <filesystem>

#include "core/buffered_file.h"
#include "directives/interpreter.h"
#include "signals/signal_system.h"
#include "signals/signals_test_fixture.h"

namespace korvex {
namespace {

class CustomSignalTest : public SignalsTest {
 protected:
  // The text one insertion appends to an empty output.
  static std::string Insert(int a, const std::string* n, float x, float y, int t, bool signal) {
    BufferedFile out(64, BufferedFile::Growth::kGrowing);
    InsertCustomSignal(&out, a, n, x, y, t, signal);
    return out.text();
  }
  // Runs route text through the interpreter, as a directive route does before its signals.
  static void RunRouteDirectives(const std::string& text) {
    BufferedFile in = BufferedFile::FromText(text);
    // This output is dropped: only what the directives leave in the route's variables matters to
    // the test.
    BufferedFile out(64, BufferedFile::Growth::kGrowing);
    ProcessKVF_simple(&in, &out, nullptr);
  }
};

TEST_F(CustomSignalTest, FillsInThePlaceholdersAndRunsTheDirectives) {
  const std::string home = "home";
  struct Case {
    std::string model;
    int a;
    const std::string* n;
    bool signal;
    std::string text;
  } cases[] = {
      {"~s~a~p~n~p~x~p~y~p~t~e", 3, &home, true, ".sig 3;home;2.500000;-1.000000;1,"},
      {"", 3, &home, true, ""},
      {".freeobj 0;12,", 3, &home, true, ".freeobj 0;12,"},
      {"#if<#equal<~a,2>>~s~a~e#endif<>", 2, &home, true, ".sig 2,"},
      {"#if<#equal<~a,2>>~s~a~e#endif<>", 3, &home, true, ""},
      {"~~a", 3, &home, true, "a"},
      {"[~A~q~n]~", 3, nullptr, true, "[]"},  // unknown codes, no label and a last mark
      {"~r~a~p~n~t~p~x~e", 0, nullptr, false, ".relay 0;0;2.500000,"},
  };
  // An x of 2.5 comes out as 2.500000 because %f writes six decimals. In the relay case the null
  // label leaves nothing, so the second 0 is t.
  for (const Case& c : cases) {
    (c.signal ? sigsys.signaldef : sigsys.relaydef) = Marked(c.model);
    EXPECT_EQ(Insert(c.a, c.n, 2.5f, -1.0f, c.signal ? 1 : 0, c.signal), c.text) << c.model;
  }
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(CustomSignalTest, ATemplateMayCountTheSignalsWithTheRouteVariables) {
  // The variable starts at 0 and each insertion adds 1, so the second text says 2 only if the
  // variables outlive a single insertion.
  RunRouteDirectives("#setvalue<count,0>");
  sigsys.signaldef = Marked("#setvalue<count,#add<#value<count>,1>>~s#value<count>~e");
  EXPECT_EQ(Insert(3, nullptr, 0, -1, 1, true), ".sig 1,");
  EXPECT_EQ(Insert(3, nullptr, 0, -1, 1, true), ".sig 2,");
}

TEST_F(CustomSignalTest, AFilledInTemplateLongerThanTheWorkingBufferKeepsItsWholeText) {
  // The label has 4094 + 1000 = 5094 characters, so the buffer must grow, and the directive after
  // it shows that the text behind the label is still run.
  const std::string label(kCustomSignalBufferSize + 1000, 'n');
  sigsys.signaldef = Marked("~s~n~e#if<1>end#endif<>");
  EXPECT_EQ(Insert(3, &label, 0, -1, 1, true), ".sig " + label + ",end");
}

TEST_F(CustomSignalTest, TheDemoSystemWritesItsSignalsThroughItsTemplates) {
  std::filesystem::copy(
      std::filesystem::path(korvex::testing::SourceDir()) / "examples/demo/DemoLights",
      std::filesystem::path(work.path()) / "DemoLights");
  sigsys.name = "Demo Lights";
  sigsys.customsignals = true;
  ASSERT_TRUE(ReadSignalSystemDefinition());
  const std::string home = "home";
  EXPECT_EQ(Insert(2, &home, 0, -1, 1, true), ".sig 2;home;0.000000;-1.000000;1,");
  // An a of 4 comes out as 3 although the placeholder writes a unchanged, so the difference comes
  // from the demo's template.
  EXPECT_EQ(Insert(4, &home, 1.5f, 2, 0, true), ".sig 3;home;1.500000;2.000000;0,");
  EXPECT_EQ(Insert(0, nullptr, 3, -1, 0, false), ".relay 3.000000;-1.000000,");
  EXPECT_EQ(sigsys.speeds, ".signal(0) 0,.signal(1) 40,.signal(2) 70,.signal(3) 100,");
  EXPECT_TRUE(ui.entries.empty());
}

}  // namespace
}  // namespace korvex
