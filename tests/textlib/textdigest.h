// For tests that compare the builds of the text library: an FNV-1a digest
// over many texts, so that a build whose printf or floating point differs in
// any one of them gives another digest.
#ifndef TEXTDIGEST_H
#define TEXTDIGEST_H

#include <cstdint>

struct TextDigest {
  std::uint32_t hash = 2166136261u;
  void add(const char* text) {
    for (const char* p = text;; p++) {
      hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
      if (!*p) break;
    }
  }
};

#endif
