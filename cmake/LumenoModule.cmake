# lumeno_fuzz_coroutine_checks(<sources>...)
# clang 14 fails on coroutines compiled with both coverage instrumentation and UBSan's function
# check ("Cannot represent a difference across sections"): in fuzz builds that one check is left
# out of the given files that hold coroutines, every other check stays.
function(lumeno_fuzz_coroutine_checks)
  if(LUMENO_FUZZ)
    foreach(src ${ARGN})
      file(STRINGS ${src} coroutine REGEX "co_(await|yield|return)" LIMIT_COUNT 1)
      if(coroutine)
        set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=function)
      endif()
    endforeach()
  endif()
endfunction()

# lumeno_checks_includes(<target>)
# The target is built after the include check (tools/layering), so that every build of a
# library, `make run` included, fails on an include that goes against the layering.
function(lumeno_checks_includes target)
  add_dependencies(${target} lumeno_layering)
endfunction()

# lumeno_module(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [EXCLUDE <regex>])
# Makes the static library lumeno_<name> of every .cpp below the calling folder (tests, and paths
# matching EXCLUDE, left out) and, when tests are on, the program lumeno_<name>_tests of every
# *Test.cpp there.
function(lumeno_module name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "Test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "Test\\.cpp$")
  lumeno_fuzz_coroutine_checks(${sources})
  if(sources)
    add_library(lumeno_${name} STATIC ${sources})
    target_include_directories(lumeno_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(lumeno_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(lumeno_${name} INTERFACE)
    target_include_directories(lumeno_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(lumeno_${name} INTERFACE ${ARG_DEPS})
  endif()
  lumeno_checks_includes(lumeno_${name})
  if(LUMENO_TESTS AND tests)
    add_executable(lumeno_${name}_tests ${tests})
    target_link_libraries(lumeno_${name}_tests PRIVATE lumeno_${name} ${ARG_TEST_DEPS} GTest::gmock_main)
    lumeno_test_home(lumeno_${name}_tests)
    gtest_discover_tests(lumeno_${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# lumeno_test_home(<test program>)
# Each run of the test program (discovery and every test) gets a home of its own.
function(lumeno_test_home target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/test-home.sh)
endfunction()

# lumeno_folder(<library> <folder> [DEPS <targets>...] [EXCLUDE <regex>])
# One folder of a library made of folders: the static library lumeno_<library>_<folder> of every
# .cpp below the calling folder (tests, and paths matching EXCLUDE, left out), linked to DEPS
# only, so that a folder cannot use one that the layering puts above it. Its *Test.cpp files go
# to the library's one test program, made by lumeno_library(<library>).
function(lumeno_folder library folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "Test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "Test\\.cpp$")
  lumeno_fuzz_coroutine_checks(${sources})
  set(target lumeno_${library}_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  lumeno_checks_includes(${target})
  set_property(GLOBAL APPEND PROPERTY LUMENO_${library}_FOLDERS ${target})
  set_property(GLOBAL APPEND PROPERTY LUMENO_${library}_TESTS ${tests})
endfunction()

# lumeno_library(<name> [TEST_DEPS <targets>...])
# The library of the folders added with lumeno_folder(<name> ...): the INTERFACE target
# lumeno_<name> that links them all, and, when tests are on, the program lumeno_<name>_tests of
# all their *Test.cpp files.
function(lumeno_library name)
  cmake_parse_arguments(ARG "" "" "TEST_DEPS" ${ARGN})
  get_property(folders GLOBAL PROPERTY LUMENO_${name}_FOLDERS)
  get_property(tests GLOBAL PROPERTY LUMENO_${name}_TESTS)
  add_library(lumeno_${name} INTERFACE)
  target_link_libraries(lumeno_${name} INTERFACE ${folders})
  lumeno_checks_includes(lumeno_${name})
  if(LUMENO_TESTS AND tests)
    add_executable(lumeno_${name}_tests ${tests})
    target_link_libraries(lumeno_${name}_tests PRIVATE lumeno_${name} ${ARG_TEST_DEPS} GTest::gmock_main)
    lumeno_test_home(lumeno_${name}_tests)
    gtest_discover_tests(lumeno_${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300)
  endif()
endfunction()
