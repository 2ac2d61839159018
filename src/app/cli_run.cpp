/*
 * Carries one command-line run from the arguments to the exit status. RunCommandLine parses first,
 * so that help and usage errors need no working folder, then takes the folder, starts up, lays the
 * options over the settings and either expands the route or processes it. Messages pass through
 * ErrorCountingInterface, whose count can turn an otherwise successful run into status 3.
 */
#include "app/cli_run.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/cli_options.h"
#include "core/buffered_file.h"
#include "core/settings.h"
#include "platform/folder_lock.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/progress_sink.h"
#include "platform/random.h"
#include "platform/terminal.h"
#include "platform/user_interface.h"
#include "route/route_reader.h"
#include "shell/configure.h"
#include "shell/processing_run.h"
#include "shell/working_folder.h"

namespace korvex {
namespace {

// Passes every message on to the terminal and remembers whether an error box was shown.
class ErrorCountingInterface : public UserInterface {
 public:
  explicit ErrorCountingInterface(UserInterface& inner) : inner_(inner) {}
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override {
    // The caption alone decides, whatever the icon; yes/no questions are not counted.
    if (caption == "Error" || caption == "Error!") ++errors_;
    inner_.ShowMessage(caption, text, icon);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    return inner_.AskYesNo(caption, text);
  }
  int errors() const { return errors_; }

 private:
  UserInterface& inner_;
  int errors_ = 0;
};

int Expand(ProgressSink* progress) {
  std::unique_ptr<BufferedFile> text;
  std::string route = JoinPath(global.currentfolder, global.routefile);
  if (!ExpandRoute(route, progress, text) || !text) return 1;
  std::string content = text->text();
  std::fwrite(content.data(), 1, content.size(), stdout);
  // Standard output is buffered, so a full disk may show only at the flush; checking it turns that
  // into status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  UseBinaryStandardStreams();
  CliOptions options;
  int parsed = ParseCli(argc, argv, options);
  if (parsed >= 0) return parsed;

  TerminalUserInterface::Answer answer = TerminalUserInterface::Answer::kAsk;
  if (options.answer) {
    answer = *options.answer == "yes" ? TerminalUserInterface::Answer::kYes
                                      : TerminalUserInterface::Answer::kNo;
  }
  TerminalUserInterface terminal(answer);
  ErrorCountingInterface ui(terminal);
  SetUserInterface(&ui);

  FolderLock lock;
  if (!TakeWorkingFolder(lock)) {
    SetUserInterface(nullptr);
    return 1;
  }
  StartUp();
  // Seeding must precede ApplyCliOptions, which may already draw a random start time; seeded
  // later, the same N would not repeat that time.
  if (options.seed) SeedRandom(*options.seed);
  std::string reason;
  if (!ApplyCliOptions(options, reason)) return UsageError(reason);
  // Saving after the options are applied makes them part of the stored settings.
  if (options.save) SaveSettings();

  std::unique_ptr<ProgressSink> progress;
  if (options.quiet) {
    progress = std::make_unique<NullProgressSink>();
  } else {
    progress = std::make_unique<TerminalProgressBar>();
  }
  int status = 0;
  if (options.expand) {
    status = Expand(progress.get());
  } else {
    int choice = options.chart   ? kChoiceTechChart
                 : options.start ? kChoiceStartBve
                                 : kChoiceProcessOnly;
    DetachedLauncher launcher;
    RunOutcome outcome = RunProcessing(choice, progress.get(), &launcher);
    progress.reset();
    // A launch that failed after the route was written still produced the route.
    if (outcome == RunOutcome::kFailed) status = 1;
  }
  SetUserInterface(nullptr);
  // Status 1 keeps precedence; 3 means the run got through but showed at least one error box.
  if (status == 0 && ui.errors() > 0) status = 3;
  return status;
}

}  // namespace korvex
