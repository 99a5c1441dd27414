// A deterministic English-like text for the search benchmarks: words of
// common lengths and letter frequencies, capitals after full stops, commas
// and line feeds.
#ifndef ENGLISHTEXT_H
#define ENGLISHTEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

// Draws words from a fixed list with a linear congruential generator started at a constant, so a
// size always gives the same text. The same state picks the separator, and a full stop makes the
// next word start with a capital. The final cut to the exact size may split a word.
inline std::string englishtext(std::size_t bytes) {
  // Lower-case letters only, since capitals are made by subtracting 32, and no "k", which
  // search_bench.cpp relies on.
  static const char* const words[] = {
      "the",    "of",      "and",     "to",     "in",      "a",        "is",      "that",
      "for",    "it",      "as",      "was",    "with",    "be",       "by",      "on",
      "not",    "he",      "this",    "are",    "or",      "his",      "from",    "at",
      "which",  "but",     "have",    "an",     "had",     "they",     "you",     "were",
      "their",  "one",     "all",     "we",     "can",     "her",      "has",     "there",
      "been",   "if",      "more",    "when",   "will",    "would",    "who",     "so",
      "circuit", "signal", "counter", "timer",  "voltage", "measured", "between", "window",
      "simulation", "frequency", "resistor", "capacitor", "instrument", "display", "reading",
      "second", "during",  "without", "through", "because", "however",  "several", "general",
  };
  const std::size_t count = sizeof words / sizeof words[0];
  std::string text;
  // A pass starts at bytes - 1 at most and adds up to 12, a ten-letter word and two separator
  // characters.
  text.reserve(bytes + 16);
  std::uint32_t state = 12345;
  bool capital = true;
  while (text.size() < bytes) {
    state = state * 1103515245u + 12345u;
    std::string word = words[(state >> 16) % count];
    if (capital) word[0] = static_cast<char>(word[0] - 32);
    text += word;
    capital = false;
    // Of 40 values, 1 ends the line, 2 end a sentence, 3 give a comma and 34 a space.
    unsigned r = (state >> 8) % 40;
    if (r == 0) {
      text += ".\n";
      capital = true;
    } else if (r < 3) {
      text += ". ";
      capital = true;
    } else if (r < 6) {
      text += ", ";
    } else {
      text += ' ';
    }
  }
  text.resize(bytes);
  return text;
}

#endif
