# Tests of the Windows cross build: GoogleTest built from Debian's sources (package googletest)
# with the cross compiler, and every test program run under Wine.
set(KORVEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KORVEX_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing: install the package googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KORVEX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Wine gets a prefix (its Windows folder tree and registry) of the build's own, so the tests never
# touch the user's, keeps its diagnostics to itself and does not offer to install Mono or Gecko.
# scripts/test.sh creates the prefix before the tests run in parallel.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(KORVEX_WINE wine REQUIRED)
  set(KORVEX_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      /usr/bin/env WINEPREFIX=${KORVEX_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
      ${KORVEX_WINE})
endif()

# The test programs reach the build's files through Wine's drive Z:, which is the host's "/".
set(KORVEX_TEST_HOST_ROOT "Z:")
