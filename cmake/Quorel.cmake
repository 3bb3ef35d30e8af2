# Unity builds: the sources of a target are compiled a few at a time, each group as one
# translation unit that includes them, so the headers they share are read and their inline
# code compiled once per group instead of once per file (a third of the time for tests).
# A group runs on across the folders of its target (a top-level folder's library, or its
# test program), since most folders hold only a few files: adding a file regroups the files
# after it in its target. The groups include their files by paths relative to the source
# top, so the generated files are the same in every clone of the tree and the compiler
# cache serves one clone from another's build. A file therefore shares a translation unit
# with its neighbours: names at file scope (even in an anonymous namespace or static) must
# differ across the library files of one top-level folder and across its test files, and a
# `using namespace` at file scope reaches the files after it.
# QUOREL_UNITY=OFF compiles every file on its own (for tools that work file by file).
# Sixteen files to a group: two groups of eight compiled in an eighth to a fifth more time
# than one of sixteen (library and test files alike); a group of sixteen peaks at 0.66 GB in
# one compiler process.
option(QUOREL_UNITY "Compile sources in groups (unity builds)" ON)
set(QUOREL_UNITY_GROUP_SIZE 16 CACHE STRING "Sources in one unity group")

# quorel_unity_sources(<out-var> <name> [ACROSS_FOLDERS] [GROUP_SIZE <n>] [RENAME <symbol>
# <prefix>] FILES <file>...): the files to compile for <name>: the files themselves without
# unity builds, else the generated groups of QUOREL_UNITY_GROUP_SIZE files (or <n>).
# ACROSS_FOLDERS lets a group run on into the next folder; names at file scope must then
# differ across the whole target. RENAME defines <symbol> as <prefix><file's name> while each
# file is compiled, for files that each define the same entry point (the fuzz targets).
function(quorel_unity_sources out name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ACROSS_FOLDERS" "GROUP_SIZE" "RENAME;FILES")
  set(size ${QUOREL_UNITY_GROUP_SIZE})
  if(arg_GROUP_SIZE)
    set(size ${arg_GROUP_SIZE})
  endif()
  set(files ${arg_FILES})
  list(SORT files)
  if(NOT QUOREL_UNITY)
    if(arg_RENAME)
      list(GET arg_RENAME 0 symbol)
      list(GET arg_RENAME 1 prefix)
      foreach(file IN LISTS files)
        get_filename_component(stem "${file}" NAME_WE)
        set_source_files_properties(${file} PROPERTIES COMPILE_DEFINITIONS "${symbol}=${prefix}${stem}")
      endforeach()
    endif()
    set(${out} ${files} PARENT_SCOPE)
    return()
  endif()
  set(result "")
  set(group "")
  set(folder "")
  set(count 0)
  set(index 0)
  foreach(file IN LISTS files ITEMS "")
    get_filename_component(dir "${file}" DIRECTORY)
    if(arg_ACROSS_FOLDERS)
      set(folder "${dir}") # any folder continues the group
    endif()
    if(group AND (file STREQUAL "" OR NOT dir STREQUAL folder OR count EQUAL size))
      set(unity ${CMAKE_BINARY_DIR}/unity/${name}_${index}.cpp)
      file(CONFIGURE OUTPUT ${unity} CONTENT "// Written by cmake/Quorel.cmake: one unity group of ${name}.\n${group}" @ONLY)
      list(APPEND result ${unity})
      math(EXPR index "${index} + 1")
      set(group "")
      set(count 0)
    endif()
    if(file STREQUAL "")
      break()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    if(arg_RENAME)
      list(GET arg_RENAME 0 symbol)
      list(GET arg_RENAME 1 prefix)
      get_filename_component(stem "${file}" NAME_WE)
      string(APPEND group "#define ${symbol} ${prefix}${stem}\n#include \"${relative}\"\n#undef ${symbol}\n")
    else()
      string(APPEND group "#include \"${relative}\"\n")
    endif()
    set(folder "${dir}")
    math(EXPR count "${count} + 1")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Precompiled headers: the standard library headers most files include (their parsing was
# half the compile time of a unity group). Only system headers go in, so the precompiled
# file is the same in every clone and the compiler cache still serves one clone from
# another (it needs CCACHE_SLOPPINESS=pch_defines,time_macros, which the test command sets).
set(QUOREL_STANDARD_HEADERS <algorithm> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <fstream> <functional> <initializer_list> <iterator> <limits> <map> <memory> <new> <set>
    <sstream> <string> <utility> <vector>)
option(QUOREL_PCH "Precompile the standard library headers" ON)

# quorel_precompile_headers(<target> <first-variable> <header>...): <target> precompiles the
# headers, or reuses the precompiled file of the first target that named the same variable
# (targets of one kind have the same flags, so one file serves them all).
function(quorel_precompile_headers target first)
  if(NOT QUOREL_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ${first})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${first} ${target})
  endif()
endfunction()

# quorel_add_folder(<folder>): every .cpp below the folder, except tests/ directories,
# becomes part of the object library quorel_<folder>.
function(quorel_add_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  # A program's entry (main.cpp) belongs to its executable, never to the library that
  # tests and benchmarks link.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return() # a folder whose first sources have not arrived yet adds nothing
  endif()
  quorel_unity_sources(sources quorel_${folder} ACROSS_FOLDERS FILES ${sources})
  add_library(quorel_${folder} OBJECT ${sources})
  target_include_directories(quorel_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(quorel_${folder} PUBLIC PkgConfig::QUOREL_PLATFORM_DEPS PkgConfig::QUOREL_NUMERIC_DEPS)
  set_target_properties(quorel_${folder} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  quorel_precompile_headers(quorel_${folder} quorel_first_folder ${QUOREL_STANDARD_HEADERS})
endfunction()

# Every test runs on a virtual X server of its own, started and ended with it.
set(QUOREL_TEST_SERVER ${CMAKE_SOURCE_DIR}/scripts/with-xserver)

# Entries that wait for nothing a busy processor could make late (the benchmarks' smoke run,
# the fuzz corpora's replays, the source checks) are background entries: label background,
# at the lowest priority, in the background slots of the serial phase (RESOURCE_GROUPS
# background:1; the serial entries take foreground:1, and the test command's resource file
# gives four foreground slots). The real-input suites and the walks leave about a third of
# two processors idle while they wait for what their servers show; the background entries
# take that time and give it back the moment a suite or walk can run. Without a resource
# file (a plain ctest run) the groups are ignored and they run as any other entry.
# quorel_background_test(<name>...): makes the tests named background entries; their
# command starts with QUOREL_BACKGROUND: the idle scheduling class, whose processes run only
# on a processor no other process wants (a waking suite takes it back at once, and is placed
# on it as on an idle one), else the lowest niceness.
find_program(QUOREL_CHRT chrt)
if(QUOREL_CHRT)
  set(QUOREL_BACKGROUND ${QUOREL_CHRT} --idle 0)
else()
  set(QUOREL_BACKGROUND nice -n 19)
endif()
function(quorel_background_test)
  set_tests_properties(${ARGN} PROPERTIES LABELS background RESOURCE_GROUPS background:1)
endfunction()

# The GoogleTest suites that run after the others, one program at a time, as GoogleTest
# filter patterns. They hold the X server as a user's session does, and wait for what it
# shows within set times, which the load of tests running beside them would stretch:
# - suites ending in RealInputTest send real input through the X server, follow its focus
#   or hold its pointer; they run twice, without a window manager and under openbox;
# - the worksheet's copy and paste suites and the viewer's suites that copy to, paste from
#   or read the state of the server's clipboard;
# - the launch screenshot, which pictures the whole screen;
# - the text-frame editor, whose colour picker takes the server's focus and gives it back;
# - the viewer's tool buttons, which read their selectors back from the screen.
set(QUOREL_SERIAL_TESTS
  "*RealInputTest.*"
  "CopyTest.*" "PasteTest.*" "PagePictureTest.*" "EditCommandsTest.*" "MenuStateTest.*"
  "PolygonConversionTest.*" "SelectedObjectCommandsTest.*" "ToolButtonsTest.*"
  "StartupTest.ScreenshotRun*"
  "RichTextFrameEditorTest.*")

# Real-input suites that do not pass under a window manager yet, so they run without one
# only, as GoogleTest filter patterns (none now: every real-input suite runs under openbox).
set(QUOREL_NOT_YET_UNDER_A_WINDOW_MANAGER)

# The folders whose serial suites take the second real-input lane: about half of the lanes'
# time (on two cores, the viewer's, the platform's, the application's, the palettes', the
# updater's, the preferences', the import's, the statistics' and the basin's suites took
# 306 s against 290 s for all the others'), so that the two lanes end together.
set(QUOREL_SECOND_LANE_FOLDERS viewer platform app palettes updater prefs import statistics basin)

# quorel_add_folder_tests(<folder> [START_FIRST]): the tests/ directories of a folder form one
# GoogleTest program, <folder>_tests. CTest runs its cases in a few processes, not one per
# case, so the start-up of a sanitizer program is paid a few times per program:
# - <folder>_tests.<i>of<n>: the parallel shards (GoogleTest's sharding), label "parallel";
# - <folder>_tests.serial: the cases of the suites above, in one process, label "serial".
# scripts/run-test-shard runs each: it names a case that crashes and runs the rest of its
# shard in a new process. Cases therefore share a process: a case that changes global state
# puts it back. Every entry runs on a virtual X server of its own (scripts/with-xserver), so
# no other process's windows, focus or pointer reach its cases.
# START_FIRST: the program's shards start before the others' (CTest knows no run times on a
# fresh clone and starts the entries in the order they were added): for a program added
# after the folders' whose shards are long, which would otherwise end the phase alone.
function(quorel_add_folder_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "START_FIRST" "" "")
  # Topics may nest one level (graphics/primitives/legends), each with its own tests/.
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/*/tests/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*/tests/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp)
  if(NOT tests)
    return()
  endif()
  set(program ${folder}_tests)
  quorel_unity_sources(sources ${program} ACROSS_FOLDERS FILES ${tests})
  add_executable(${program} ${sources} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/XTestPointer.cpp)
  # A test's fixture in an anonymous namespace is the base of its test classes; in a
  # unity group the file is an included one, where GCC warns of that (clang has no such
  # warning, and would warn of the unknown option instead).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  endif()
  # The tests' own code is checked by AddressSanitizer only: the undefined-behaviour checks
  # in the expansions of the assertion macros made a test group take half as long again to
  # compile, and the code under test keeps both sanitizers.
  if(QUOREL_SANITIZE)
    target_compile_options(${program} PRIVATE -fno-sanitize=undefined)
  endif()
  target_link_libraries(${program} PRIVATE quorel_core GTest::gtest GTest::gmock Threads::Threads
                      PkgConfig::QUOREL_TEST_INPUT)
  quorel_precompile_headers(${program} quorel_first_tests ${QUOREL_STANDARD_HEADERS} <gtest/gtest.h>)

  # About one shard for every twenty test files, so that each shard runs for half a minute
  # or so: each process pays its start (its X server, the toolkit, the fonts) of about a
  # second of processor time, and on two cores a hundred shards spent two minutes of the
  # test command on it; shards this size still keep two cores busy to the end.
  list(LENGTH tests files)
  math(EXPR shards "(${files} + 19) / 20")
  if(shards GREATER 8)
    set(shards 8)
  endif()
  list(JOIN QUOREL_SERIAL_TESTS ":" serial)
  set(environment "QUOREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name ${program}.${i}of${shards})
    add_test(NAME ${name} COMMAND ${QUOREL_TEST_SERVER} ${CMAKE_SOURCE_DIR}/scripts/run-test-shard $<TARGET_FILE:${program}>)
    set_tests_properties(${name} PROPERTIES LABELS parallel TIMEOUT 1200 ENVIRONMENT
      "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};GTEST_FILTER=-${serial}")
    if(arg_START_FIRST)
      set_tests_properties(${name} PROPERTIES COST 100)
    endif()
  endforeach()

  add_test(NAME ${program}.serial COMMAND ${QUOREL_TEST_SERVER} ${CMAKE_SOURCE_DIR}/scripts/run-test-shard $<TARGET_FILE:${program}>)
  # Two lanes for the programs' real-input suites: each lane runs one program's suites at a
  # time, beside the walks of the main path and of the chart gallery, which lock nothing.
  # The serial phase runs four entries at once. Each lane is a chain of entries, the
  # longest chains of the phase, so the lanes' entries start before any walk (their cost
  # is above the walks'): both lanes work from the start, the walks take the other two
  # slots and then the slots the lanes leave.
  if(folder IN_LIST QUOREL_SECOND_LANE_FOLDERS)
    set(lane quorel_real_input_lane_2)
  else()
    set(lane quorel_real_input_lane_1)
  endif()
  set_tests_properties(${program}.serial PROPERTIES LABELS serial TIMEOUT 2400 RESOURCE_LOCK ${lane} COST 2000
    RESOURCE_GROUPS foreground:1 ENVIRONMENT "${environment};GTEST_FILTER=${serial}")

  # The real-input suites once more under the openbox window manager, as a user's desktop
  # runs the program: it frames and places the windows, moves the focus and takes the
  # presses on their frames, where faults hide that a bare server never shows (a scroll bar
  # GTK tracked on its own, a palette hidden while it was dragged). In the same lane.
  set(real_input FALSE)
  foreach(file IN LISTS tests)
    file(STRINGS ${file} found REGEX "RealInputTest" LIMIT_COUNT 1)
    if(found)
      set(real_input TRUE)
      break()
    endif()
  endforeach()
  if(real_input)
    add_test(NAME ${program}.serial-wm COMMAND ${QUOREL_TEST_SERVER} ${CMAKE_SOURCE_DIR}/scripts/run-test-shard $<TARGET_FILE:${program}>)
    set(wmFilter "*RealInputTest.*")
    if(QUOREL_NOT_YET_UNDER_A_WINDOW_MANAGER)
      list(JOIN QUOREL_NOT_YET_UNDER_A_WINDOW_MANAGER ":" notYet)
      string(APPEND wmFilter "-${notYet}")
    endif()
    set_tests_properties(${program}.serial-wm PROPERTIES LABELS serial TIMEOUT 2400 RESOURCE_LOCK ${lane} COST 2000
      RESOURCE_GROUPS foreground:1 ENVIRONMENT "${environment};GTEST_FILTER=${wmFilter};QUOREL_TEST_WINDOW_MANAGER=openbox")
  endif()
endfunction()

# The leak checker's suppressions, compiled into every program: the entries of
# tests/leak-suppressions.txt (comments dropped) become the answer of
# __lsan_default_suppressions, which the sanitizer runtime asks for at start, so every
# sanitizer program reads the one list however it is started. A source of every program that
# links quorel_core; the few programs that do not add QUOREL_LEAK_SUPPRESSIONS_SOURCE themselves.
set(QUOREL_LEAK_SUPPRESSIONS_LIST ${CMAKE_SOURCE_DIR}/tests/leak-suppressions.txt)
set(QUOREL_LEAK_SUPPRESSIONS_SOURCE ${CMAKE_BINARY_DIR}/generated/LeakSuppressions.cpp)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUOREL_LEAK_SUPPRESSIONS_LIST})
file(STRINGS ${QUOREL_LEAK_SUPPRESSIONS_LIST} quorel_leak_entries REGEX "^[^#]")
set(quorel_leak_text "")
foreach(entry IN LISTS quorel_leak_entries)
  string(STRIP "${entry}" entry)
  if(NOT entry MATCHES "^(leak|interceptor_via_fun|interceptor_via_lib|called_from_lib):[^\"\\\\]+$")
    message(FATAL_ERROR "tests/leak-suppressions.txt: not a suppression entry: ${entry}")
  endif()
  string(APPEND quorel_leak_text "        \"${entry}\\n\"\n")
endforeach()
file(CONFIGURE OUTPUT ${QUOREL_LEAK_SUPPRESSIONS_SOURCE} CONTENT
"// Written by cmake/Quorel.cmake from tests/leak-suppressions.txt, which says why each entry
// is the libraries' own leak and not ours.
extern \"C\" const char* __lsan_default_suppressions()
{
    return
${quorel_leak_text}        \"\";
}
")
