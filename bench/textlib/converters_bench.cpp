// The converters against the C library's conversions on mixed texts of the
// kind the library reads: property values, numbers with units and SI
// letters, hexadecimal and binary forms. Each converter shows its ratio to
// the conversion it is paired with. And texttoint and texttoreal against
// std::from_chars on the short decimal numbers that both read, each text
// given to from_chars with its end found by strlen, as a caller holding the
// same NUL-terminated texts must; "from_chars<int>/known" shows the integer
// conversion with the lengths known beforehand ("from_chars<int>/known",
// inline, has no call at all; "from_chars<double>/known" likewise).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pairtiming.h"
#include "valuetext.h"

namespace {

// Decimal property values, some with trailing text.
const char* const integertexts[] = {
    "0",   "1",      "3",       "42",    " 100",       "-17",     "65535", "1000000",
    "2",   "  -2048", "12abc",  "7 ",    "2147483647", "+5",      "255",   "100000",
    "8",   "30",     "-1",      "64",    "1024",       "4096",    "20",    "999999",
};

// Real numbers as they appear in component values.
const char* const realtexts[] = {
    "4.7",   "10",     "0.001",  "2.2e-6",   "1e3",   "-3.3",   "1234.5678", "100k",
    "4k7",   "0.5",    "3.14159", "1e-9",    "220",   "47u",    "1.5e3k",    "0.25",
    "5V",    "12.0",   "330n",   "-0.0625",  "1M",    "2.2uF",  "60",        "0.1",
};

// Integers in every radix form.
const char* const radixtexts[] = {
    "0x1F",  "0xFFFF", "255",    "-12",   "0x7FFFFFFF", "1000",  "$FF",   "%101",
    "0b101", "0X10",   "42",     " 7",    "0x0",        "65535", "$1000", "-1",
};

// Converts every text once per iteration, timed under key.
template <class F>
void runover(benchmark::State& state, const std::string& key, const char* const* texts,
             std::size_t count, F convert) {
  timed(state, key, [&] {
    for (std::size_t i = 0; i < count; i++) benchmark::DoNotOptimize(convert(texts[i]));
  });
  state.SetItemsProcessed(state.iterations() * (long)count);
}

#define OVER(texts) texts, sizeof texts / sizeof *texts

void strtol_(benchmark::State& s) {
  runover(s, "strtol", OVER(integertexts),
          [](const char* t) { return std::strtol(t, nullptr, 10); });
}
void texttoint_(benchmark::State& s) {
  runover(s, "texttoint", OVER(integertexts), [](const char* t) { return texttoint(t, -1); });
  showratio(s, "texttoint", "strtol");
}
void strtod_(benchmark::State& s) {
  runover(s, "strtod", OVER(realtexts), [](const char* t) { return std::strtod(t, nullptr); });
}
void texttoreal_(benchmark::State& s) {
  runover(s, "texttoreal", OVER(realtexts), [](const char* t) { return texttoreal(t, -1.0); });
  showratio(s, "texttoreal", "strtod");
}
void strtol0_(benchmark::State& s) {
  runover(s, "strtol/base0", OVER(radixtexts),
          [](const char* t) { return std::strtol(t, nullptr, 0); });
}
void texttointeger_(benchmark::State& s) {
  runover(s, "texttointeger", OVER(radixtexts),
          [](const char* t) { return texttointeger(t, -1); });
  showratio(s, "texttointeger", "strtol/base0");
}

// Short decimal integers without white space or "+", which from_chars does
// not take.
const char* const shortintegers[] = {
    "0",    "7",     "42",   "-17",   "100",  "255",    "-1",    "1024",
    "65535", "-2048", "99999", "123456", "20",  "3",     "-300",  "8",
    "512",  "4096",  "-42",  "1000",  "31",   "77777",  "-9",    "600",
};

// Short decimals: digits, a point, digits, with or without a "-".
const char* const shortreals[] = {
    "4.7",  "0.001", "-3.3",  "1234.5678", "0.5",  "3.14159", "12.0", "0.25",
    "220",  "-0.0625", "60",  "0.1",       "2.2",  "47",      "3.3",  "100.25",
    "0.47", "9.81",  "-1.5",  "6.8",       "0.0033", "15.5",  "1.0",  "330",
};

// from_chars over the texts, each with its end found by strlen, or with the
// lengths measured beforehand (known).
template <class T, std::size_t N>
void fromchars(benchmark::State& state, const std::string& key, const char* const (&texts)[N],
               bool known) {
  std::size_t lengths[N];
  for (std::size_t i = 0; i < N; i++) lengths[i] = std::strlen(texts[i]);
  timed(state, key, [&] {
    for (std::size_t i = 0; i < N; i++) {
      T value{};
      std::from_chars(texts[i], texts[i] + (known ? lengths[i] : std::strlen(texts[i])), value);
      benchmark::DoNotOptimize(value);
    }
  });
}

void fromcharsint_(benchmark::State& s) { fromchars<int>(s, "from_chars<int>", shortintegers, false); }
void fromcharsintknown_(benchmark::State& s) {
  fromchars<int>(s, "from_chars<int>/known", shortintegers, true);
}
void texttointshort_(benchmark::State& s) {
  runover(s, "texttoint/short", OVER(shortintegers), [](const char* t) { return texttoint(t, -1); });
  showratio(s, "texttoint/short", "from_chars<int>");
  showratio(s, "texttoint/short", "from_chars<int>/known", "ratio/known");
}
void fromcharsdouble_(benchmark::State& s) {
  fromchars<double>(s, "from_chars<double>", shortreals, false);
}
void fromcharsdoubleknown_(benchmark::State& s) {
  fromchars<double>(s, "from_chars<double>/known", shortreals, true);
}
void texttorealshort_(benchmark::State& s) {
  runover(s, "texttoreal/short", OVER(shortreals), [](const char* t) { return texttoreal(t, -1.0); });
  showratio(s, "texttoreal/short", "from_chars<double>");
  showratio(s, "texttoreal/short", "from_chars<double>/known", "ratio/known");
}

BENCHMARK(fromcharsint_)->Name("from_chars<int>");
BENCHMARK(fromcharsintknown_)->Name("from_chars<int>/known");
BENCHMARK(texttointshort_)->Name("texttoint/short");
BENCHMARK(fromcharsdouble_)->Name("from_chars<double>");
BENCHMARK(fromcharsdoubleknown_)->Name("from_chars<double>/known");
BENCHMARK(texttorealshort_)->Name("texttoreal/short");

const int rows =
    addrow("", "texttoint vs std::from_chars<int>, short decimal integers", "texttoint/short",
           "from_chars<int>", "<= 0.8", sizeof shortintegers / sizeof *shortintegers) +
    addrow("", "texttoreal vs std::from_chars<double>, short decimals", "texttoreal/short",
           "from_chars<double>", "<= 1.0", sizeof shortreals / sizeof *shortreals);

// Each baseline runs before its converter, whose row shows the ratio.
BENCHMARK(strtol_)->Name("strtol");
BENCHMARK(texttoint_)->Name("texttoint");
BENCHMARK(strtod_)->Name("strtod");
BENCHMARK(texttoreal_)->Name("texttoreal");
BENCHMARK(strtol0_)->Name("strtol/base0");
BENCHMARK(texttointeger_)->Name("texttointeger");

}  // namespace
