cmake_minimum_required(VERSION 3.25)
# Checks that no source file of a folder, its sub-folders included, is longer
# than a limit: a file that grows past it holds more than one concern and is
# split.
#   cmake -DDIR=host -DLIMIT=500 -P check-file-length.cmake
if(NOT IS_DIRECTORY "${DIR}" OR NOT LIMIT GREATER 0)
  message(FATAL_ERROR "usage: cmake -DDIR=FOLDER -DLIMIT=LINES -P check-file-length.cmake")
endif()
get_filename_component(DIR "${DIR}" ABSOLUTE)
file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.h")
if(NOT sources)
  message(FATAL_ERROR "${DIR}: no source files")
endif()
set(long "")
foreach(source ${sources})
  # Every line, empty ones too, as an editor numbers them.
  file(READ "${source}" text)
  string(REGEX MATCHALL "\n" breaks "${text}")
  list(LENGTH breaks lines)
  if(lines GREATER LIMIT)
    file(RELATIVE_PATH name "${DIR}" "${source}")
    string(APPEND long "\n  ${name}: ${lines} lines")
  endif()
endforeach()
if(long)
  message(FATAL_ERROR "files of ${DIR} longer than ${LIMIT} lines:${long}")
endif()
