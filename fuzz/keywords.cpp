// Keyword lookup: findtext and findtextargs agree with each other and with
// strcasecmp, which in the C locale folds only A-Z.
#include <strings.h>

#include <cstdint>

#include "fuzzinput.h"
#include "valuetext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is the text and up to eight keywords, separated by NULs; each
  // gets a block of its own exact size.
  const auto pieces = splitatnuls(data, size, 9);
  const char* text = pieces[0]->text();
  const char* keywords[9] = {};
  for (std::size_t i = 1; i < pieces.size(); i++) keywords[i - 1] = pieces[i]->text();

  int expected = -1;
  for (int i = 0; keywords[i]; i++) {
    if (strcasecmp(text, keywords[i]) == 0) {
      expected = i;
      break;
    }
  }
  FUZZ_CHECK(findtext(text, keywords) == expected);
  FUZZ_CHECK(findtext(nullptr, keywords) == -1);
  FUZZ_CHECK(findtextargs(text, keywords[0], keywords[1], keywords[2], keywords[3], keywords[4],
                          keywords[5], keywords[6], keywords[7], nullptr) == expected);
  return 0;
}
