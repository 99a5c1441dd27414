cmake_minimum_required(VERSION 3.25)
# Checks a built DLL's export and import tables:
#   cmake -DDLL=ctimer.dll -DOBJDUMP=objdump -P check-dll.cmake
# The export table must hold exactly the four create/delete functions, and the
# DLL may import only from system DLLs.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[^\n]*\n)*)" table "${dump}")
string(REGEX MATCHALL "\\] [A-Za-z0-9_@?$]+" names "${CMAKE_MATCH_1}")
list(TRANSFORM names REPLACE "\\] " "")
list(SORT names)
set(expected createactivemodel createdsimmodel deleteactivemodel deletedsimmodel)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exports are [${names}], expected [${expected}]")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
list(TRANSFORM imports REPLACE "^DLL Name: " "")
set(allowed KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL MSVCRT.DLL)
foreach(dll ${imports})
  string(TOUPPER "${dll}" upper)
  string(STRIP "${upper}" upper)
  if(NOT upper IN_LIST allowed)
    message(FATAL_ERROR "imports ${dll}, which is not a system DLL")
  endif()
endforeach()
message(STATUS "exports: ${names}; imports: ${imports}")
