// The signal codes that a value change dump declares, and the pins each
// drives (vcdreader.h): looked up at every value change of the body.
#ifndef VCDCODETABLE_H
#define VCDCODETABLE_H

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Vcd {

// The declared signal codes and the pins each drives: one-byte codes in a
// table, longer ones in an open-addressed hash table over one pool of bytes.
class CodeTable {
public:
  CodeTable() { std::memset(single_, -1, sizeof single_); }

  // Declares code (again is no fault) and adds pins to its mask.
  void add(const std::string& code, int pins) {
    if (code.size() > longest_) longest_ = code.size();
    if (code.size() == 1) {
      signed char& mask = single_[static_cast<unsigned char>(code[0])];
      mask = static_cast<signed char>((mask < 0 ? 0 : mask) | pins);
      return;
    }
    if (2 * (entries_.size() + 1) > slots_.size()) grow();
    std::size_t slot = slotOf(code.data(), code.size());
    if (slots_[slot]) {
      entries_[slots_[slot] - 1].pins |= pins;
      return;
    }
    entries_.push_back(Entry{pool_.size(), code.size(), pins});
    pool_ += code;
    slots_[slot] = entries_.size();
  }

  // The mask of the pins that code drives; -1 when it is not declared.
  int find(const char* code, std::size_t length) const {
    if (length == 1) return single_[static_cast<unsigned char>(code[0])];
    if (slots_.empty()) return -1;
    std::size_t slot = slotOf(code, length);
    return slots_[slot] ? entries_[slots_[slot] - 1].pins : -1;
  }

  std::size_t longest() const { return longest_; }

private:
  struct Entry {
    std::size_t offset;
    std::size_t length;
    int pins;
  };

  static uint32_t hash(const char* bytes, std::size_t length) {
    uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
    return h;
  }
  // The slot that holds code, or the empty one where it would go.
  std::size_t slotOf(const char* code, std::size_t length) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash(code, length) & mask;; slot = (slot + 1) & mask) {
      std::size_t at = slots_[slot];
      if (!at) return slot;
      const Entry& e = entries_[at - 1];
      if (e.length == length && std::memcmp(pool_.data() + e.offset, code, length) == 0) return slot;
    }
  }
  void grow() {
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i)
      slots_[slotOf(pool_.data() + entries_[i].offset, entries_[i].length)] = i + 1;
  }

  signed char single_[256];
  std::vector<std::size_t> slots_;   // an index into entries_ + 1; 0 for none
  std::vector<Entry> entries_;
  std::string pool_;
  std::size_t longest_ = 0;
};

}  // namespace Vcd

#endif
