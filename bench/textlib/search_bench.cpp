// findnocase against strcasestr on a 1 MB English-like text, for every
// pattern length from 1 to 64 and three places of the first match: none, early
// (about 4000 bytes in) and late (about 4000 bytes before the end). Every
// pattern is a piece of one sentence around its only "K", a letter the text
// never holds, so that it occurs only where the sentence is put; its first and
// last characters are as common as the text's. Where the sentence occurs, it
// is in the other case.
//
// replaceall over 1 MB and over 2 MB: the time should grow with the text,
// twice the text in twice the time.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "asciichar.h"
#include "englishtext.h"
#include "pairtiming.h"
#include "textscan.h"

namespace {

constexpr char sentence[] =
    "the timer counts each edge of the signal while Kilohertz clocks pass through the gate "
    "of the counter";
const std::size_t rare = 47;  // the "K"
static_assert(sizeof sentence > rare && sentence[rare] == 'K', "the one rare letter");

const int longestpattern = 64;
const std::size_t textbytes = 1u << 20;
const std::size_t margin = 4000;

enum Place { none, early, late };
const char* const placenames[] = {"none", "early", "late"};

// Where the pattern of a length starts in the sentence: the "K" at its middle.
std::size_t piece(int length) { return rare - (length - 1) / 2; }

// The text with the sentence in the other case at the place.
const std::string& searchtext(Place place) {
  static std::string texts[3];
  std::string& text = texts[place];
  if (text.empty()) {
    text = englishtext(textbytes);
    if (place != none) {
      std::string flipped(sentence);
      for (char& c : flipped)
        c = static_cast<char>(asciilowerletter(c) ? asciiupper(c) : asciilower(c));
      text.replace(place == early ? margin : textbytes - margin, flipped.size(), flipped);
    }
  }
  return text;
}

std::string cellkey(const char* function, Place place, int length) {
  return std::string(function) + "/" + placenames[place] + "/" + std::to_string(length);
}

template <class Search>
void search(benchmark::State& state, const char* function, Search find) {
  const Place place = static_cast<Place>(state.range(0));
  const int length = static_cast<int>(state.range(1));
  const std::string pattern(sentence + piece(length), length);
  const char* text = searchtext(place).c_str();
  const char* expected = place == none    ? nullptr
                         : place == early ? text + margin + piece(length)
                                          : text + textbytes - margin + piece(length);
  if (find(text, pattern.c_str()) != expected) state.SkipWithError("wrong place");
  timed(state, cellkey(function, place, length),
        [&] { benchmark::DoNotOptimize(find(text, pattern.c_str())); });
}

void strcasestr_(benchmark::State& state) {
  search(state, "strcasestr",
         [](const char* t, const char* p) -> const char* { return strcasestr(t, p); });
}

void findnocase_(benchmark::State& state) {
  search(state, "findnocase", findnocase);
}

void cells(benchmark::internal::Benchmark* b) {
  for (int place = none; place <= late; place++)
    for (int length = 1; length <= longestpattern; length++) b->Args({place, length});
}

BENCHMARK(strcasestr_)->Name("strcasestr")->Apply(cells)->MinTime(0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK(findnocase_)->Name("findnocase")->Apply(cells)->MinTime(0.01)->Unit(benchmark::kMicrosecond);

int registercells() {
  for (int place = none; place <= late; place++)
    for (int length = 1; length <= longestpattern; length++)
      addrow(std::string("findnocase vs strcasestr, 1 MB, match ") + placenames[place] +
                 ", lengths 1..64",
             "n=" + std::to_string(length), cellkey("findnocase", static_cast<Place>(place), length),
             cellkey("strcasestr", static_cast<Place>(place), length), "<= 0.5");
  return 0;
}
const int cellrows = registercells();

// Every "the" (about 3 % of the words), in any case, becomes "THE-"; the
// exact search replaces "circuit" by "net". Each call works on the next of
// several copies of the source and destination, 48 MB in all whatever the
// size, so that neither size finds its text in a cache the other has no room
// in (1 MB fits the 1 MB second-level cache, 2 MB does not): the ratio shows
// how the work grows, not how the caches do.
void replaceall_(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  const int exact = static_cast<int>(state.range(1));
  const std::size_t copies = (std::size_t(16) << 20) / bytes;
  const std::string text = englishtext(bytes);
  std::vector<std::string> sources(copies, text);
  std::vector<std::vector<char>> dests(copies, std::vector<char>(2 * bytes + 1));
  const unsigned size = static_cast<unsigned>(2 * bytes);
  const char* pattern = exact ? "circuit" : "the";
  const char* replacement = exact ? "net" : "THE-";
  const std::string key =
      "replaceall/" + std::to_string(state.range(0)) + "/" + std::to_string(exact);
  std::size_t next = 0;
  timed(state, key, [&] {
    benchmark::DoNotOptimize(replaceall(dests[next].data(), sources[next].c_str(), pattern,
                                        replacement, exact, size));
    next = next + 1 == copies ? 0 : next + 1;
  });
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
  if (state.range(0) == 2)
    showratio(state, key, "replaceall/1/" + std::to_string(exact));  // 2.0 is linear
}

BENCHMARK(replaceall_)
    ->Name("replaceall")
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

const int replacerows =
    addrow("", "replaceall growth 1 MB -> 2 MB, ignoring case", "replaceall/2/0",
           "replaceall/1/0", "<= 2.05") +
    addrow("", "replaceall growth 1 MB -> 2 MB, exact case", "replaceall/2/1", "replaceall/1/1",
           "<= 2.05");

}  // namespace
