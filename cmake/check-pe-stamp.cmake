cmake_minimum_required(VERSION 3.25)
# Checks that PE files carry no link time: the time stamp of each file's COFF
# header is zero, as two builds of one commit must give the same bytes.
#   cmake "-DFILES=ctimer.dll|cthost.exe" -P check-pe-stamp.cmake
string(REPLACE "|" ";" files "${FILES}")
if(NOT files)
  message(FATAL_ERROR "no files given")
endif()

# The little-endian 32-bit number at offset in file, as an integer.
function(read_u32 file offset out)
  file(READ "${file}" bytes OFFSET ${offset} LIMIT 4 HEX)
  string(LENGTH "${bytes}" length)
  if(NOT length EQUAL 8)
    message(FATAL_ERROR "${file}: too short for a PE file")
  endif()
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" big "${bytes}")
  math(EXPR value "0x${big}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

foreach(file ${files})
  read_u32("${file}" 60 header)            # e_lfanew of the DOS header
  file(READ "${file}" signature OFFSET ${header} LIMIT 4 HEX)
  if(NOT signature STREQUAL "50450000")     # "PE\0\0"
    message(FATAL_ERROR "${file}: no PE signature")
  endif()
  math(EXPR at "${header} + 8")             # TimeDateStamp of the COFF header
  read_u32("${file}" ${at} stamp)
  if(NOT stamp EQUAL 0)
    message(FATAL_ERROR "${file}: link time stamp ${stamp} in the COFF header, expected 0")
  endif()
  message(STATUS "${file}: no time stamp")
endforeach()
