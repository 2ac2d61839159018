/*
 * Tests the silent, recording and terminal interfaces. The first two are reached through Ui and
 * its shared pointer, so their tests set that pointer before the first call. The terminal class is
 * called directly, with its standard error captured and compared as text.
 */
#include "platform/user_interface.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(UserInterfaceTest, WithoutFrontEndQuestionsAreAnsweredNo) {
  SetUserInterface(nullptr);
  Ui().ShowMessage("Caption", "text", MessageIcon::kInformation);
  EXPECT_FALSE(Ui().AskYesNo("Question", "Go on?"));
}

TEST(UserInterfaceTest, RecorderKeepsEntriesAndAnswersFromItsQueue) {
  RecordingUserInterface recorder;
  recorder.answers = {true, false};
  SetUserInterface(&recorder);
  Ui().ShowMessage("Error", "Bad", MessageIcon::kError);
  EXPECT_TRUE(Ui().AskYesNo("Q", "first"));
  EXPECT_FALSE(Ui().AskYesNo("Q", "second"));
  EXPECT_FALSE(Ui().AskYesNo("Q", "queue empty"));
  // The recorder is local, so the shared pointer is cleared before the test ends and would leave
  // it dangling.
  SetUserInterface(nullptr);

  // One message and three questions; a wrong count stops the test before the indexes below could
  // run past the end.
  ASSERT_EQ(recorder.entries.size(), 4u);
  EXPECT_EQ(recorder.entries[0].caption, "Error");
  EXPECT_EQ(recorder.entries[0].text, "Bad");
  EXPECT_EQ(recorder.entries[0].icon, MessageIcon::kError);
  EXPECT_FALSE(recorder.entries[0].question);
  EXPECT_TRUE(recorder.entries[1].question);
  EXPECT_EQ(recorder.entries[3].text, "queue empty");
}

TEST(UserInterfaceTest, TerminalWritesCaptionAndTextAndGivesItsFixedAnswer) {
  TerminalUserInterface yes(TerminalUserInterface::Answer::kYes);
  TerminalUserInterface no(TerminalUserInterface::Answer::kNo);
  ::testing::internal::CaptureStderr();
  yes.ShowMessage("Error", "Could not load", MessageIcon::kError);
  bool answeredYes = yes.AskYesNo("Question", "Take the branch?");
  bool answeredNo = no.AskYesNo("Question", "Again?");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(answeredYes);
  EXPECT_FALSE(answeredNo);
  EXPECT_EQ(
      err, "Error: Could not load\nQuestion: Take the branch? [y/N] y\nQuestion: Again? [y/N] n\n");
}

}  // namespace
}  // namespace korvex
