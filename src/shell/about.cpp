/*
 * Joins the name and release constants of the header into one text.
 */
#include "shell/about.h"

namespace korvex {

std::string AboutText() {
  return std::string(kProgramName) +
         "\nPrepares BVE routes with random starting options\nand starts the simulator.\n\n"
         "Version " +
         kReleaseName;
}

}  // namespace korvex
