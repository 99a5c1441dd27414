/*
 * Turns a UTF-16 command line into UTF-8 strings, all or none: results gather in a local vector
 * that is swapped into the caller's only once every argument has converted.
 */
#include "commandline.h"

#include "systemerror.h"
#include "widetext.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

bool splitCommandLine(const wchar_t* line, std::vector<std::string>& arguments, std::string& why) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(line, &count);
  if (!wide) {
    why = systemErrorText(GetLastError());
    return false;
  }
  std::vector<std::string> result(static_cast<std::size_t>(count));
  bool converted = true;
  for (int i = 0; i < count && converted; ++i) {
    converted = utf16ToUtf8(wide[i], std::wcslen(wide[i]), result[static_cast<std::size_t>(i)], why);
    if (!converted) why = "argument " + std::to_string(i) + " has no UTF-8 form: " + why;
  }
  // The pointer array and its strings are one allocation, freed here after a failed conversion
  // too.
  LocalFree(wide);
  if (converted) arguments.swap(result);
  return converted;
}

bool commandLineArguments(std::vector<std::string>& arguments, std::string& why) {
  return splitCommandLine(GetCommandLineW(), arguments, why);
}
