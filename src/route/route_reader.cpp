#include "route/route_reader.h"

#include "core/byte_order_mark.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/settings.h"
#include "core/stack.h"
#include "core/text.h"
#include "directives/interpreter.h"
#include "directives/pre_pass.h"
#include "platform/files.h"
#include "route/command_ids.h"
#include "route/command_matcher.h"
#include "route/command_table.h"
#include "route/intermediate.h"

namespace korvex {
namespace {

// An RW height counts above the default rail height of 0.3 that a CSV height includes; a later
// [Railway] section goes back to that default.
constexpr double kRwHeightOffset = 0.3;
constexpr const char* kRwSectionHeight = "0.3";
// What a CSV station has beyond an RW one: no pass alarm, doors on the right, no arrival
// sound, this stop duration (s) and this share of passengers (%).
constexpr int kRwStationStopDuration = 10;
constexpr int kRwStationPassengerRatio = 50;

constexpr const char* kPreprocessingFailed =
    "An error occured during the preprocessing of the route. The route may not be playable.";

std::string PopText(Stack& pieces) {
  std::string text;
  pieces.PopString(text, true, kMaxParameterPiece);
  return text;
}

// A pole structure's parameters become additional rails; pole index; file, with the pole index
// 0 when the route gives none.
void ReshapePole(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const int rails = pieces.PopInt(0, true);
  std::string second = PopText(pieces);
  int index = 0;
  std::string file = second;
  if (IsNumber(second)) {
    index = TextToInt(second);
    file = PopText(pieces);
  }
  params = Format("%d;%d;%s", rails, index, file.c_str());
}

// An RW form gives the side of a platform as 9 (right) or -9 (left) where CSV writes r or l;
// any other value is the second rail.
void ReshapeForm(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const int rail = pieces.PopInt(0, true);
  const std::string side = PopText(pieces);
  const int roof = pieces.PopInt(0, true);
  const int form = pieces.PopInt(0, true);
  const int sideNumber = TextToInt(side);
  if (sideNumber == 9) {
    params = Format("%d;r;%d;%d", rail, roof, form);
  } else if (sideNumber == -9) {
    params = Format("%d;l;%d;%d", rail, roof, form);
  } else {
    params = Format("%d;%s;%d;%d", rail, side.c_str(), roof, form);
  }
}

void ReshapeHeight(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const float height = pieces.PopFloat(0.0f, true);
  params = Format("%f", static_cast<double>(height) + kRwHeightOffset);
  CropFloat(params);
}

// An RW station (name; arrival; departure; forced red signal; system; departure sound) becomes a
// CSV one. A one-character arrival means the train passes (and no signal is held red), a
// one-character departure that the station ends the run.
void ReshapeStation(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const std::string name = PopText(pieces);
  std::string arrival = PopText(pieces);
  std::string departure = PopText(pieces);
  int forcedRed = pieces.PopInt(0, true);
  const std::string system = PopText(pieces);
  const std::string sound = PopText(pieces);
  if (arrival.size() == 1) {
    arrival = "P";
    forcedRed = 0;
  }
  if (departure.size() == 1) departure = "T";
  params = Format("%s;%s;%s;0;1;%d;%s; ;%d;%d;%s", name.c_str(), arrival.c_str(), departure.c_str(),
                  forcedRed, system.c_str(), kRwStationStopDuration, kRwStationPassengerRatio,
                  sound.c_str());
}

// An RW file line names the train folder; only its first piece is kept.
void ReshapeFolder(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  params = PopText(pieces);
}

// Reads an expanded route character by character and writes every command it recognises as one
// line of the raw intermediate form.
class RouteScan {
 public:
  RouteScan(BufferedFile* in, BufferedFile* out, int routetype)
      : in_(in), out_(out), routetype_(routetype), beforeFirstSection_(routetype == kRwRoute) {}

  void Run(ProgressSink* progress) {
    PassProgress report(progress, in_->size());
    // The NUL read at -1 stands before the text, so a command at the very start finds the
    // separator it begins with.
    in_->setpos(-1, 0);
    for (int c = in_->getchar(); c != kEndOfText; c = in_->getchar()) {
      Scan(c);
      report.Update(in_->getpos());
    }
  }

 private:
  void Scan(int c) {
    if (comment_) {
      if (c == '\r' || (c == ',' && routetype_ == kCsvRoute)) {
        comment_ = false;
        return;
      }
      if (c != '\n') return;
      // A route saved with bare line feeds: the line feed ends the comment and then separates
      // the commands around it like any other.
      comment_ = false;
    }
    if (c == ';') {
      comment_ = true;
      return;
    }
    if (beforeFirstSection_) {
      // An RW route may begin with a free description: nothing is read up to its first header.
      const int id =
          GetNextCommand(in_, false, params_, ids::kFirstSection, ids::kLastSection, failures_);
      if (id != kNoMatch) {
        WriteCommand(out_, id, nullptr);
        beforeFirstSection_ = false;
      }
      return;
    }
    if (c == '.') {
      const int id =
          GetNextCommand(in_, true, params_, ids::kFirstDotCommand, kCommandCount - 1, failures_);
      if (id == ids::kStructurePole) ReshapePole(params_);
      WriteCommand(out_, id, &params_);
      return;
    }
    int id = GetNextCommand(in_, true, params_, 0, ids::kLastLineStart, failures_);
    if (id != kNoMatch) {
      WriteCommand(out_, id, &params_);
      return;
    }
    id = GetNextCommand(in_, false, params_, 0, kCommandCount - 1, failures_);
    switch (id) {
      case ids::kStructurePole:
        ReshapePole(params_);
        break;
      case ids::kTrackForm:
        ReshapeForm(params_);
        break;
      case ids::kTrackHeight:
        ReshapeHeight(params_);
        break;
      case ids::kTrackStation:
        ReshapeStation(params_);
        id = ids::kTrackSta;
        break;
      case ids::kTrainFolder:
        ReshapeFolder(params_);
        break;
      default:
        break;
    }
    WriteCommand(out_, id, &params_);
    if (id == ids::kTrackSection) {
      const std::string height = kRwSectionHeight;
      WriteCommand(out_, ids::kTrackHeight, &height);
    }
  }

  BufferedFile* in_;
  BufferedFile* out_;
  int routetype_;
  bool beforeFirstSection_;
  bool comment_ = false;
  std::string params_;
  LineRunFailures failures_;
};

}  // namespace

bool ExpandRoute(const std::string& path, ProgressSink* progress,
                 std::unique_ptr<BufferedFile>& text) {
  text = std::make_unique<BufferedFile>(ResolvePath(path), false);
  if (!text->working()) {
    text.reset();
    return false;
  }
  if (!PreProcessRoute(text, progress, GetNextCommand)) ErrorMessage(kPreprocessingFailed);
  if (global.routetype == kDirectiveRoute) ProcessKVF(text, progress);
  if (!text) return false;
  text->setread(true);
  return true;
}

int Route2Intermediate(const std::string& path, ProgressSink* progress, CleaningStage clean) {
  log("Route2Intermediate started");
  // No output route may be built from an earlier run's intermediate file.
  RemoveFile(kIntermediateFile);
  std::unique_ptr<BufferedFile> text;
  if (!ExpandRoute(path, progress, text)) {
    ErrorMessage("Could not read the route:", path);
    return 0;
  }
  // A byte order mark marks the route's encoding: its first command begins after it.
  text->setpos(0, 0);
  text->removechars(static_cast<int>(
      ByteOrderMarkLength(std::string_view(text->data(), static_cast<size_t>(text->size())))));
  auto out = std::make_unique<BufferedFile>(PipelineBufferSizeFor(text->size()),
                                            BufferedFile::Growth::kGrowing);
  log("entering loop");
  RouteScan(text.get(), out.get(), global.routetype).Run(progress);
  log("loop finished");
  text.reset();
  if (clean != nullptr) clean(out, progress);
  if (!out) return 0;
  out->setread(false);
  if (!out->flush(kIntermediateFile)) {
    ErrorMessage("Could not write the file:", kIntermediateFile);
    return 0;
  }
  log("exiting Route2Intermediate");
  return 1;
}

}  // namespace korvex
