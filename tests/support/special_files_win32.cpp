/*
 * Reports that no FIFO was made and leaves PlaceDevice with no work.
 */
#include "support/special_files.h"

namespace korvex::testing {

bool MakeFifo(const TempWorkFolder&, const std::string&) {
  return false;
}

const char* const kDeviceRoute = "route/nul.csv";

void PlaceDevice(const TempWorkFolder&) {}

}  // namespace korvex::testing
