#pragma once

// The Windows API without the parts Korvex does not use, and without the min and max macros,
// which would replace std::min and std::max. MinGW's C++ library defines NOMINMAX itself in its
// first header.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
