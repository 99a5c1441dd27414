# add_fuzz_target(NAME SOURCE LIBRARY [SEEDS...])
#
# Builds the libFuzzer program NAME from SOURCE (relative to the calling
# directory) against LIBRARY, and adds the test NAME, which fuzzes for
# CTIMER_FUZZ_SECONDS. Its corpus is corpus/NAME in the calling directory's
# build tree, kept from run to run; SEEDS are directories (relative to the
# calling directory, or absolute) whose files it starts from and never
# writes. A fault stops it with its input saved in found/NAME/ (crash-*,
# leak-*, timeout-*).
set(CTIMER_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzz target runs as a test")

function(add_fuzz_target name source library)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE ${library})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  set(found ${CMAKE_CURRENT_BINARY_DIR}/found/${name})
  file(MAKE_DIRECTORY ${corpus} ${found})
  set(seeds ${ARGN})
  list(TRANSFORM seeds PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${CTIMER_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=1024
                   -print_final_stats=1 -artifact_prefix=${found}/ ${corpus} ${seeds})
endfunction()
