/*
 * Turns a Windows error code into UTF-8 text that fits inside a longer message, or "error N" when
 * there is no usable text.
 */
#include "systemerror.h"

#include "widetext.h"

#include <windows.h>

std::string systemErrorText(unsigned long code) {
  wchar_t text[512];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                sizeof text / sizeof text[0], nullptr);
  // "Access is denied.\r\n" becomes "Access is denied".
  while (length > 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' ' ||
                        text[length - 1] == L'.'))
    length--;
  std::string narrow, why;
  if (length == 0 || !utf16ToUtf8(text, length, narrow, why)) return "error " + std::to_string(code);
  return narrow;
}
