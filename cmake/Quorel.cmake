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
  add_library(quorel_${folder} OBJECT ${sources})
  target_include_directories(quorel_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(quorel_${folder} PUBLIC PkgConfig::QUOREL_PLATFORM_DEPS PkgConfig::QUOREL_NUMERIC_DEPS)
  set_target_properties(quorel_${folder} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# quorel_add_folder_tests(<folder>): the tests/ directories of a folder form one
# GoogleTest program, <folder>_tests, whose cases CTest discovers one by one.
function(quorel_add_folder_tests folder)
  # Topics may nest one level (graphics/primitives/legends), each with its own tests/.
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/*/tests/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*/tests/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${folder}_tests ${tests} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/XTestPointer.cpp)
  target_link_libraries(${folder}_tests PRIVATE quorel_core GTest::gtest GTest::gmock Threads::Threads
                        PkgConfig::QUOREL_TEST_INPUT)
  target_compile_definitions(${folder}_tests PRIVATE QUOREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QUOREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
