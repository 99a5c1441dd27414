# GoogleTest from the distribution's sources, built for whichever target this
# tree is configured for (the native build and the 32-bit Windows build alike),
# and add_gtest_cases, which registers each of a program's cases with ctest.
set(CTIMER_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${CTIMER_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
include(${CMAKE_CURRENT_LIST_DIR}/gtestcases.cmake)
