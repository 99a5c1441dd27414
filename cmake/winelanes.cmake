# The Wine lanes (cmake/winelanes.sh) as ctest hands them out: a test that
# runs Windows programs asks for one (wine_lane_tests), and ctest gives each
# such test a lane of its own among wine_lane_count, read when the tree is
# configured (CTIMER_WINE_LANES, the processors, a DISPLAY), from the
# resource spec written here, which the win32 test preset names. The lanes'
# sessions are stopped after the last of those tests (wine_lanes_stop).
execute_process(COMMAND sh -c ". '${CMAKE_CURRENT_LIST_DIR}/winelanes.sh' && wine_lane_count"
                OUTPUT_VARIABLE WINE_LANES OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_VARIABLE lane_count_error RESULT_VARIABLE lane_count_status)
if(NOT lane_count_status EQUAL 0)
  message(FATAL_ERROR "${lane_count_error}")
endif()

set(lane_names "")
set(lane_entries "")
foreach(k RANGE 1 ${WINE_LANES})
  list(APPEND lane_names ${k})
  list(APPEND lane_entries "{\"id\": \"${k}\", \"slots\": 1}")
endforeach()
list(JOIN lane_entries ", " lane_entries)
file(WRITE ${CMAKE_BINARY_DIR}/winelanes.json
     "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"lanes\": [${lane_entries}]}]}\n")

add_test(NAME wine_lanes_stop COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-stop.sh ${CMAKE_BINARY_DIR} none ${lane_names})
set_tests_properties(wine_lanes_stop PROPERTIES FIXTURES_CLEANUP wine_lanes)

# wine_lane_tests(TEST...): each of the tests, declared in the calling
# directory, runs in a lane that ctest gives it (its programs run through
# cmake/wine-run.sh, which finds the lane in the test's environment).
function(wine_lane_tests)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS lanes:1 FIXTURES_REQUIRED wine_lanes)
endfunction()
