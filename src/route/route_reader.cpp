#include "route/route_reader.h"

#include <string_view>

#include "core/byte_order_mark.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "directives/interpreter.h"
#include "directives/pre_pass.h"
#include "platform/files.h"
#include "route/command_matcher.h"
#include "route/csv_scan.h"
#include "route/rw_scan.h"

namespace korvex {
namespace {

constexpr const char* kPreprocessingFailed =
    "An error occured during the preprocessing of the route. The route may not be playable.";

// An RW route is read in the RW syntax, a CSV route in the CSV syntax, and a directive route file
// in the syntax the interpreter's text is in: RW when a line of it is an RW section header.
PositionLines ScanRoute(const BufferedFile& text, int routetype, BufferedFile* out,
                        ProgressSink* progress) {
  const std::string_view route(text.data(), static_cast<size_t>(text.size()));
  if (routetype == kRwRoute || (routetype == kDirectiveRoute && HasRwSectionHeader(route))) {
    return ScanRwRoute(route, out, progress);
  }
  return ScanCsvRoute(route, routetype == kDirectiveRoute, out, progress);
}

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
      ByteOrderMarkLength(text->view())));
  auto out = std::make_unique<BufferedFile>(PipelineBufferSizeFor(text->size()),
                                            BufferedFile::Growth::kGrowing);
  log("entering loop");
  const PositionLines lines = ScanRoute(*text, global.routetype, out.get(), progress);
  log("loop finished");
  text.reset();
  if (clean != nullptr) clean(out, progress, lines);
  out->setread(false);
  if (!out->flush(kIntermediateFile)) {
    ErrorMessage(kFileNotWritten, kIntermediateFile);
    return 0;
  }
  log("exiting Route2Intermediate");
  return 1;
}

}  // namespace korvex
