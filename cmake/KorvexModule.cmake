# korvex_module(NAME [DEPS lib...])
# Builds src/NAME/*.cpp (without the *_test.cpp files) into the static library korvex_NAME and,
# when tests are on, src/NAME/*_test.cpp into the test program korvex_NAME_test.
# A body for one operating system is named <service>_posix.cpp or <service>_win32.cpp, its test
# <service>_posix_test.cpp or <service>_win32_test.cpp: Windows builds the win32 files, every
# other system the posix ones.
# A folder that has no sources yet gives an interface library, so that the ones above it link.
function(korvex_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix(_test)?\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32(_test)?\\.cpp$")
  endif()
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  if(sources)
    add_library(korvex_${name} STATIC ${sources})
    target_include_directories(korvex_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(korvex_${name} PUBLIC ${M_DEPS})
  else()
    add_library(korvex_${name} INTERFACE)
    target_include_directories(korvex_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(korvex_${name} INTERFACE ${M_DEPS})
  endif()
  if(KORVEX_BUILD_TESTS AND tests)
    add_executable(korvex_${name}_test ${tests})
    target_link_libraries(korvex_${name}_test PRIVATE korvex_${name} korvex_test_support GTest::gtest_main)
    gtest_discover_tests(korvex_${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "KORVEX_SOURCE_DIR=${KORVEX_TEST_SOURCE_DIR}")
  endif()
endfunction()
