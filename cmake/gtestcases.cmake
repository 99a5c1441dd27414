# add_gtest_cases(TARGET [CASES VARIABLE] [LINKS FILE...]): one ctest test for
# each case of the GoogleTest program TARGET, named TARGET.Suite.Case (so
# that the cases run side by side, and one of them runs alone with
# ctest -R), found in the target's sources (TEST and TEST_F; a new case is
# seen when the tree is configured again, which editing a source does). Each
# case runs in a working directory of its own,
# CURRENT_BINARY_DIR/cases/TARGET.Suite.Case, where the files a case writes
# meet no other case's; LINKS puts a link to each FILE there, for cases that
# open it from their working directory. On the Windows target each case
# runs in a Wine lane (wine_lane_tests). CASES names a variable that is set
# to the tests, in the caller's scope.
include(GoogleTest)

function(add_gtest_cases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CASES" "LINKS")
  # GoogleTest's header, compiled once for the tree (googletest.cmake).
  target_precompile_headers(${target} REUSE_FROM gtest_pch)
  target_compile_options(${target} PRIVATE ${CTIMER_TEST_COMPILE_OPTIONS})
  gtest_add_tests(TARGET ${target} TEST_PREFIX ${target}. TEST_LIST cases)
  foreach(case IN LISTS cases)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/cases/${case})
    file(MAKE_DIRECTORY ${directory})
    foreach(file IN LISTS arg_LINKS)
      get_filename_component(name ${file} NAME)
      file(CREATE_LINK ${file} ${directory}/${name} SYMBOLIC)
    endforeach()
    set_tests_properties(${case} PROPERTIES WORKING_DIRECTORY ${directory})
  endforeach()
  if(WIN32)
    wine_lane_tests(${cases})
  endif()
  if(arg_CASES)
    set(${arg_CASES} ${cases} PARENT_SCOPE)
  endif()
endfunction()
