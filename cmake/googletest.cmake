# GoogleTest from the distribution's sources, built for whichever target this
# tree is configured for (the native build and the 32-bit Windows build alike),
# and add_gtest_cases, which registers each of a program's cases with ctest.
set(CTIMER_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${CTIMER_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# GoogleTest's header is most of what each test source compiles: it is
# compiled once for the tree (gtest_pch), and every test program reuses it
# (add_gtest_cases). A header compiled for each program would take 80 MB a
# program.
file(WRITE ${CMAKE_BINARY_DIR}/gtest_pch.cpp "// The sources of gtest_pch: none but its header.\n")
add_library(gtest_pch OBJECT ${CMAKE_BINARY_DIR}/gtest_pch.cpp)
target_link_libraries(gtest_pch PRIVATE GTest::gtest)
target_precompile_headers(gtest_pch PRIVATE <gtest/gtest.h> <string> <vector>)
# On the Windows target the test programs' own sources are compiled at -O1
# (the DLL, the host and the libraries they test keep their -O2): they take
# a sixth less time to build and run no slower under Wine.
set(CTIMER_TEST_COMPILE_OPTIONS "")
if(WIN32)
  set(CTIMER_TEST_COMPILE_OPTIONS -O1)
endif()
target_compile_options(gtest_pch PRIVATE ${CTIMER_TEST_COMPILE_OPTIONS})

include(${CMAKE_CURRENT_LIST_DIR}/gtestcases.cmake)
