# Cross-builds Korvex for 64-bit Windows on Debian with the MinGW-w64 toolchain of the package
# g++-mingw-w64-x86-64-posix (its POSIX thread model, which std::thread and the C++20 library
# need). Select it with the preset "win64" or -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(korvex_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${korvex_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${korvex_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${korvex_mingw}-windres)

# Libraries, headers and CMake packages for Windows come from the toolchain's own root; programs
# that run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${korvex_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes are linked in, so the programs run on a Windows machine with nothing
# installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

