// findnocase against strcasestr on a 1 MB English-like text, for patterns of
// 4, 16 and 64 characters that occur only at its very end; replaceall over
// 1 MB and 2 MB, whose time per byte should stay the same.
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

const char* searchpattern(int length) {
  switch (length) {
    case 4:
      return "oRyX";
    case 16:
      return "Thermodynamicist";
    default:
      return "Quixotic zephyrs jumbled my lexicographer's oxygen bulky knapsack";
  }
}

// The text with the pattern, in other case, only at its end.
const std::string& searchtext(int length) {
  static std::string texts[3];
  std::string& text = texts[length == 4 ? 0 : length == 16 ? 1 : 2];
  if (text.empty()) {
    std::string tail = searchpattern(length);
    for (char& c : tail)
      c = static_cast<char>(asciilowerletter(c) ? asciiupper(c) : asciilower(c));
    text = englishtext((1u << 20) - tail.size()) + tail;
  }
  return text;
}

void strcasestr_(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const char* text = searchtext(length).c_str();
  const char* pattern = searchpattern(length);
  timed(state, "strcasestr/" + std::to_string(length),
        [&] { benchmark::DoNotOptimize(strcasestr(text, pattern)); });
  state.SetBytesProcessed(state.iterations() * static_cast<long>(searchtext(length).size()));
}

void findnocase_(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const char* text = searchtext(length).c_str();
  const char* pattern = searchpattern(length);
  if (findnocase(text, pattern) != strcasestr(text, pattern)) state.SkipWithError("results differ");
  timed(state, "findnocase/" + std::to_string(length),
        [&] { benchmark::DoNotOptimize(findnocase(text, pattern)); });
  state.SetBytesProcessed(state.iterations() * static_cast<long>(searchtext(length).size()));
  showratio(state, "findnocase/" + std::to_string(length), "strcasestr/" + std::to_string(length));
}

BENCHMARK(strcasestr_)->Name("strcasestr")->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(findnocase_)->Name("findnocase")->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// Every "the" (about 3 % of the words), in any case, becomes "THE-" ; the
// exact search replaces "circuit" by "net".
void replaceall_(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  const int exact = static_cast<int>(state.range(1));
  const std::string source = englishtext(bytes);
  std::vector<char> dest(2 * bytes + 1);
  const unsigned size = static_cast<unsigned>(dest.size() - 1);
  const char* pattern = exact ? "circuit" : "the";
  const char* replacement = exact ? "net" : "THE-";
  const std::string key =
      "replaceall/" + std::to_string(state.range(0)) + "/" + std::to_string(exact);
  timed(state, key, [&] {
    benchmark::DoNotOptimize(
        replaceall(dest.data(), source.c_str(), pattern, replacement, exact, size));
  });
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
  if (state.range(0) == 2)
    showratio(state, key, "replaceall/1/" + std::to_string(exact));  // 2.0 is linear
}

BENCHMARK(replaceall_)
    ->Name("replaceall")
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
