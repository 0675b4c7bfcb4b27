# Precompiled headers. About nine tenths of what a source of ours hands the compiler is the standard
# library, and parsing it was about half of a debug object's compile time: it is parsed once per
# build, into one header that every library and program reuses, and the test programs reuse one
# that holds GoogleTest too. Only headers that change with the compiler go in, so that an edit of
# ours never rebuilds what does not include it. -DLUMENO_PCH=OFF builds without them.
option(LUMENO_PCH "Precompile the standard library and GoogleTest headers" ON)

set(LUMENO_PCH_STANDARD
  <algorithm> <any> <array> <atomic> <bit> <cctype> <cerrno> <charconv> <chrono> <climits> <cmath>
  <compare> <concepts> <condition_variable> <coroutine> <cstddef> <cstdint> <cstdio> <cstdlib>
  <cstring> <ctime> <deque> <exception> <filesystem> <fstream> <functional> <future>
  <initializer_list> <iomanip> <iosfwd> <istream> <iterator> <limits> <list> <map> <memory> <mutex>
  <new> <numbers> <numeric> <optional> <ostream> <queue> <random> <set> <shared_mutex> <span>
  <sstream> <stack> <stdexcept> <string> <string_view> <system_error> <thread> <tuple>
  <type_traits> <typeindex> <typeinfo> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# Every target defined in `dir` and the folders below it.
function(lumeno_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    lumeno_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# lumeno_precompiled_headers(): called once every target is defined.
function(lumeno_precompiled_headers)
  if(NOT LUMENO_PCH)
    return()
  endif()
  # GCC 12 in an optimized build: reusing the precompiled standard library saved nothing measurable
  # (30 sources: 81.3 core-seconds without, 82.1 with): there the standard library's parse is a
  # small share of an object's time and loading the 100 MB header costs about as much, while every
  # object waits for the header first.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
     AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/pch/empty.cpp)
  if(NOT EXISTS ${empty})
    file(WRITE ${empty} "")
  endif()
  add_library(lumeno_pch_standard OBJECT ${empty})
  target_precompile_headers(lumeno_pch_standard PRIVATE ${LUMENO_PCH_STANDARD})
  if(LUMENO_TESTS)
    add_library(lumeno_pch_tests OBJECT ${empty})
    # GoogleTest, not GoogleMock: few tests use the mocks, and every object that reuses a header
    # holds all of it in memory.
    target_link_libraries(lumeno_pch_tests PRIVATE GTest::gtest)
    target_precompile_headers(lumeno_pch_tests PRIVATE ${LUMENO_PCH_STANDARD} <gtest/gtest.h>)
  endif()

  get_property(everywhere DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  lumeno_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # A target compiled with options of its own (Asio and Beast without the undefined-behaviour
    # checks) cannot use a header precompiled without them.
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options)
      list(REMOVE_ITEM options ${everywhere})
    endif()
    if(options MATCHES "-fno-sanitize=")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    # SDL's flags define _REENTRANT, which the precompiled headers were made without.
    if(links MATCHES "SDL2")
      continue()
    endif()
    if(LUMENO_TESTS AND links MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM lumeno_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM lumeno_pch_standard)
    endif()
    # Likewise a source compiled with options of its own.
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_property(options SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
      if(options MATCHES "-fno-sanitize=")
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
