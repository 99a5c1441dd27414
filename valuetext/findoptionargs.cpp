/*
 * Searches options passed as arguments, ended by a null pointer, and stops at the first match.
 */
#include "valuetext.h"

#include <cstdarg>
#include <cstring>

#include "foldprefix.h"
#include "namelookup.h"
#include "optionvalue.h"

int findoptionargs(const char* text, int fallback, ...) {
  if (!text) return fallback;
  va_list options;
  va_start(options, fallback);
  int result = fallback;
  for (int at = 0;; at++) {
    const char* option = va_arg(options, const char*);
    if (!option) break;
    const char* equals = strchr(option, '=');
    if (!equals) {
      if (samefolded(text, option)) {
        result = at;
        break;
      }
    } else if (foldprefix(text, option, static_cast<size_t>(equals - option))) {
      // For "on=5" only "on" is compared, and the result comes from "5"; such options still count
      // in the positions of later ones.
      result = optionvalue(equals + 1);
      break;
    }
  }
  va_end(options);
  return result;
}
