#pragma once

#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "platform/progress_sink.h"
#include "route/raw_form.h"

namespace korvex {

// The intermediate file the route reader leaves in the working folder.
inline constexpr const char* kIntermediateFile = "kvx.tmp";

// The stage that turns the raw intermediate form into the form that is saved; it replaces fs with
// a buffer of that form, never with none.
using CleaningStage = void (*)(std::unique_ptr<BufferedFile>& fs, ProgressSink* progress,
                               const PositionLines& lines);

// Reads the route at path, expands it (ExpandRoute), scans it for route commands into the raw
// intermediate form, passes that through clean (when not null) and saves the result as
// "kvx.tmp" in the working folder. An earlier "kvx.tmp" is removed first, so a route that cannot
// be read, which is reported to the user, leaves none behind. Returns 1 when "kvx.tmp" was
// written, 0 otherwise. progress may be null.
int Route2Intermediate(const std::string& path, ProgressSink* progress, CleaningStage clean);

// Reads the route at path whole and expands it as the route reader scans it: the pre-pass for
// every route (a failed directive is reported and the text it left is kept), the directive
// interpreter for a directive route file (global.routetype kDirectiveRoute). On return text holds
// the result in read mode, a byte order mark of the route first. False, with text empty, when the
// route cannot be read.
bool ExpandRoute(const std::string& path, ProgressSink* progress,
                 std::unique_ptr<BufferedFile>& text);

}  // namespace korvex
