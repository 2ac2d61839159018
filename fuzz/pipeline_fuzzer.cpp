// The pipeline fuzzer: one input goes through the whole processing run, as "Process only" or
// "Tech chart" would take it, inside a temporary working folder of its own.
//
// Input layout:
//   byte 0  bits 0-1  route kind: 0 CSV, 1 RW, 2 and 3 directive route (.kvf)
//           bits 2-3  signalling: none, light, medium, strong
//           bit  4    alternative paths taken at 100 % (else the default 20 %)
//           bits 5-6  trains on alternative paths: leave, remove, relocate, relocate
//           bit  7    track chart instead of the output route
//   byte 1  bit  0    tilting train
//           bit  1    signal distances
//           bit  2    random timetable start
//           bit  3    show route errors
//           bit  4    a custom signal system whose templates use directives
//           bit  5    randomized track quality and minimum station wait
//           bit  6    randomized station jam and starter aspect
//           bit  7    random adhesion, ease strictness and developer mode
//   the rest          the route text, written to "route.csv", "route.rw" or "route.kvf"
//
// Beside the route lies "part.csv", a small route part that the route may include. (A route that
// includes itself grows to the pre-pass's limit, which is slow but bounded; the seeds and the
// dictionary leave that to the fuzzer's own discovery.)
//
// The bounds on directive expansion are lowered (see kFuzzLimits): under the sanitizers and the
// coverage counters the pipeline runs 20 to 40 times slower than a release build, and a
// route that reaches the ordinary bounds takes tens of seconds there, which hides the inputs that
// are slow for another reason. The code that reaches a bound is the same.
//
// Every #choice question is answered, Yes and No in turn, and the random generator is seeded
// with the same number for every input, so that an input always takes the same road.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/track_chart.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "directives/expansion_limits.h"
#include "directives/user_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/user_interface.h"
#include "route/route_reader.h"
#include "shell/starting_options.h"
#include "transform/cleaning.h"
#include "writer/route_writer.h"

namespace korvex {
namespace {

inline constexpr unsigned kFuzzSeed = 20240611;
inline constexpr size_t kOptionBytes = 2;
// 16 and 32 times the longest input the campaign makes (2048 bytes).
inline constexpr ExpansionLimits kFuzzLimits{.repeatedText = 64 * 1024,
                                             .expandedTextSize = 32 * 1024};

// Records every message and question like the test interface and answers Yes and No in turn.
class AlternatingUserInterface final : public RecordingUserInterface {
 public:
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    answers.assign(1, next_);
    next_ = !next_;
    return RecordingUserInterface::AskYesNo(caption, text);
  }
  void Reset() {
    entries = {};
    answers = {};
    next_ = true;
  }

 private:
  bool next_ = true;
};

AlternatingUserInterface ui;
std::string workFolder;

void RemoveWorkFolder() {
  std::error_code error;
  std::filesystem::current_path("/", error);
  std::filesystem::remove_all(workFolder, error);
}

// The runs work inside a temporary folder, made current before the first run (not earlier, so
// that the logs of -jobs stay where the fuzzer was started) and removed when the process ends.
// It lies in memory when it can: every file Korvex writes is synced to its disk.
// A process that ended on a crash or a timeout leaves its folder; the next start removes it.
constexpr const char* kWorkFolderPrefix = "korvex-fuzz-";
constexpr const char* kIncludedPart = "part.csv";
constexpr const char* kIncludedPartText =
    "100, .Sta Part;10.0000;10.0100;0;0;0;0;;30;100;,\r\n125, .Stop 1,\r\n"
    "#setvalue<part,#add<#value<part>,1>>\r\n";

std::filesystem::path TemporaryFolders() {
  if (std::getenv("TMPDIR") == nullptr && IsFolder("/dev/shm")) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

void RemoveFoldersOfEndedRuns(const std::filesystem::path& parent) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kWorkFolderPrefix, 0) != 0) continue;
    std::string pid = name.substr(std::string(kWorkFolderPrefix).size());
    pid = pid.substr(0, pid.find('-'));
    if (!pid.empty() && !std::filesystem::exists("/proc/" + pid, error)) {
      std::filesystem::remove_all(entry.path(), error);
    }
  }
}

void EnterWorkFolder() {
  if (!workFolder.empty()) return;
  std::filesystem::path parent = TemporaryFolders();
  RemoveFoldersOfEndedRuns(parent);
  std::string pattern =
      (parent / (kWorkFolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  workFolder = pattern;
  std::atexit(RemoveWorkFolder);
  if (!WriteWholeFile(kIncludedPart, kIncludedPartText)) std::abort();
}

// The corpus folders, the artifact prefix and the other paths of the command line are read and
// written after the work folder has become current, so relative ones are made absolute here.
// Artifacts go to the starting folder unless a prefix is given.
void MakePathArgumentsAbsolute(int* argc, char*** argv) {
  static constexpr const char* kPathFlags[] = {
      "-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file="};
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  std::string start = std::filesystem::current_path().string() + "/";
  bool prefixGiven = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    if (i > 0 && !arg.empty() && arg[0] != '-' && arg[0] != '/') arg = start + arg;
    for (const char* flag : kPathFlags) {
      std::string name(flag);
      if (arg.compare(0, name.size(), name) != 0) continue;
      if (name == kPathFlags[0]) prefixGiven = true;
      if (arg.size() > name.size() && arg[name.size()] != '/') {
        arg = name + start + arg.substr(name.size());
      }
    }
    texts.push_back(arg);
  }
  if (!prefixGiven) texts.push_back(std::string(kPathFlags[0]) + start);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(texts.size());
  *argv = pointers.data();
}

// Sigsys as a custom system's definition leaves it: the templates fill in the placeholders and
// choose their text with directives, so signal insertion runs the interpreter on route values.
void EngageCustomSignals() {
  sigsys.name = "Fuzz Lights";
  sigsys.folder = "Fuzz Lights";
  // "\247" is the byte 0xA7 that marks a placeholder.
  sigsys.signaldef =
      "#if<#equal<\247a,2>>#setvalue<aspects,2>#else<>#setvalue<aspects,3>#endif<>"
      "\247s#value<aspects>\247p\247n\247p\247x\247p\247y\247p\247t\247e";
  sigsys.relaydef = "\247r\247x\247p\247y\247e#setvalue<relays,#add<#value<relays>,1>>";
  sigsys.speeds = ".signal(0) 0,.signal(1) 40,.signal(2) 70,";
  sigsys.customsignals = true;
}

void ApplyOptions(uint8_t a, uint8_t b) {
  static constexpr int kSignalling[] = {kSignallingNone, kSignallingLight, kSignallingMedium,
                                        kSignallingStrong};
  static constexpr int kAltPathTrains[] = {kAltPathLeave, kAltPathRemove, kAltPathRelocate,
                                           kAltPathRelocate};
  global.signalling = kSignalling[(a >> 2) & 3];
  if (a & 0x10) global.altpathchance = 100;
  global.altpathtrains = kAltPathTrains[(a >> 5) & 3];
  global.tilting = b & 0x01 ? 1 : 0;
  global.sigdistances = b & 0x02 ? 1 : 0;
  if (b & 0x04) {
    global.timetablemode = kTimetableRandom;
    global.starttime = LeavingStartTime(kTimetableRandom, "", global.starttime);
  }
  global.showerrors = b & 0x08 ? 1 : 0;
  if (b & 0x10) EngageCustomSignals();
  global.trackquality = global.stationwait = b & 0x20 ? 1 : 0;
  global.stationjam = global.starteraspect = b & 0x40 ? 1 : 0;
  if (b & 0x80) {
    global.adhesion = kAdhesionRandom;
    global.easestrict = global.devmode = 1;
  }
}

}  // namespace
}  // namespace korvex

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  korvex::MakePathArgumentsAbsolute(argc, argv);
  korvex::SetUserInterface(&korvex::ui);
  korvex::expansionLimits = korvex::kFuzzLimits;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvex;
  if (size < kOptionBytes) return 0;
  EnterWorkFolder();
  static constexpr const char* kRouteNames[] = {"route.csv", "route.rw", "route.kvf", "route.kvf"};
  static constexpr signed char kRouteTypes[] = {kCsvRoute, kRwRoute, kDirectiveRoute,
                                                kDirectiveRoute};
  int kind = data[0] & 3;
  bool chart = (data[0] & 0x80) != 0;

  ResetGlobals();
  sigsys = {};
  sigsys.name = kDefaultSignalSystem;
  global.currentfolder = workFolder;
  global.routefolder = workFolder;
  global.routefile = kRouteNames[kind];
  global.routetype = kRouteTypes[kind];
  global.trainname = "FuzzTrain";
  global.tempcsv = JoinPath(workFolder, kOutputRouteName);
  ui.Reset();
  SeedRandom(kFuzzSeed);
  ApplyOptions(data[0], data[1]);

  std::string route = JoinPath(global.currentfolder, global.routefile);
  std::string text(reinterpret_cast<const char*>(data) + kOptionBytes, size - kOptionBytes);
  if (!WriteWholeFile(route, text)) std::abort();

  // The stages of a processing run, in its order.
  RemoveFile(kLogFile);
  ResetUserVariables();
  bool read = Route2Intermediate(route, nullptr, CleanIntFile) != 0;
  RemoveFile(global.tempcsv);
  if (read) {
    if (chart) {
      Intermediate2Tech(nullptr);
    } else {
      Intermediate2Route(nullptr);
    }
  }
  // The folder keeps nothing from one input to the next.
  for (const std::string& file : {route, std::string(kIntermediateFile), global.tempcsv,
                                  std::string(kChartFile), std::string(kLogFile)}) {
    RemoveFile(file);
  }
  // Nor does memory: what the run allocated is released, so that libFuzzer, which looks for a
  // leak whenever a run leaves more allocations than it found, seldom has to.
  ResetUserVariables();
  ResetGlobals();
  sigsys = {};
  ui.Reset();
  return 0;
}
