#include "vcdreader.h"

#include "asciichar.h"
#include "simtime.h"
#include "textscan.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The classes of bytes that the scanning loops tell apart, one table
// look-up a byte.
enum : unsigned char { BYTE_TOKEN = 0, BYTE_SPACE = 1, BYTE_LINE = 2 };

struct ByteClasses {
  unsigned char of[256];
  ByteClasses() {
    for (int c = 0; c < 256; ++c) of[c] = asciispace(static_cast<unsigned char>(c)) ? BYTE_SPACE : BYTE_TOKEN;
    of[static_cast<unsigned char>('\n')] = BYTE_LINE;
  }
};
const ByteClasses byteClasses;

// How much of a signal's path, and of a list of signals, a message shows.
const std::size_t PATH_SHOWN = 120;
const std::size_t LIST_SHOWN = 200;

// A white-space separated token. Its bytes stay valid up to the next token.
struct Token {
  const char* text;     // the token, or only its first bytes when it is cut
  std::size_t kept;     // the bytes at text
  std::size_t length;   // the whole token's length
  char last;            // its last byte
  int line;
  int column;

  bool whole() const { return kept == length; }
  bool is(const char* word) const {
    return whole() && std::strlen(word) == length && std::memcmp(text, word, length) == 0;
  }
  // The token after its first byte.
  Token rest() const { return Token{text + 1, kept - 1, length - 1, last, line, column + 1}; }
  // As a message shows it (a keyword, a time stamp), and in quotes.
  std::string bare() const;
  std::string quoted() const { return "'" + bare() + "'"; }
};

// A cut token keeps more bytes than a message shows (the bytes after its
// first one too), so that "..." marks it as it marks a long whole one.
std::string Token::bare() const { return shownBytes(text, kept, VcdReader::TOKEN_SHOWN); }

int clampToInt(uint64_t n) { return n > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// The dump's bytes from a file or from a text in memory.
class Input {
public:
  Input() : file_(nullptr), text_(nullptr), at_(0), failed_(false) {}
  ~Input() {
    if (file_) std::fclose(file_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // False, with the cause in why, when the file cannot be opened or cannot
  // be read from its start a second time (a pipe).
  bool openFile(const std::string& path, std::string& why) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
      why = std::strerror(errno);
      return false;
    }
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
      why = "it cannot be read twice (give a file, not a pipe)";
      return false;
    }
    return true;
  }
  void openText(const std::string* text) { text_ = text; }

  bool rewind() {
    at_ = 0;
    if (!file_) return true;
    std::clearerr(file_);
    return std::fseek(file_, 0, SEEK_SET) == 0;
  }

  // Up to count bytes; fewer only at the end or on a read error (failed).
  std::size_t read(char* to, std::size_t count) {
    if (!file_) {
      std::size_t left = text_ ? text_->size() - at_ : 0;
      std::size_t n = count < left ? count : left;
      if (n) std::memcpy(to, text_->data() + at_, n);
      at_ += n;
      return n;
    }
    std::size_t got = std::fread(to, 1, count, file_);
    if (got < count && std::ferror(file_)) failed_ = true;
    return got;
  }
  bool failed() const { return failed_; }

private:
  std::FILE* file_;
  const std::string* text_;
  std::size_t at_;
  bool failed_;
};

// A place in the dump: its offset, and its line and where that line starts.
struct Mark {
  uint64_t offset;
  uint64_t line;
  uint64_t lineStart;
};

// The dump's tokens, read block by block. A token that runs past the end of
// the buffer is kept whole (the buffer grows to hold it) up to the cap; one
// longer than the cap keeps only its first TOKEN_SHOWN + 2 bytes.
class Scanner {
public:
  Scanner(Input& input, std::size_t blockSize)
      : input_(input), blockSize_(blockSize), capacity_(blockSize), buffer_(new char[blockSize]),
        p_(buffer_.get()), end_(buffer_.get()), base_(0), ended_(false), line_(1), lineStart_(0),
        cap_(SIZE_MAX) {}

  void setCap(std::size_t cap) { cap_ = cap; }

  Mark mark() const { return Mark{offset(p_), line_, lineStart_}; }
  uint64_t offset() const { return offset(p_); }
  int line() const { return clampToInt(line_); }
  int column() const { return clampToInt(offset(p_) - lineStart_ + 1); }

  // Reads again from the start and stands at the mark. False when the
  // input ends before it.
  bool restartAt(const Mark& mark) {
    if (!input_.rewind()) return false;
    base_ = 0;
    p_ = end_ = buffer_.get();
    ended_ = false;
    while (offset(end_) < mark.offset) {
      const char* keep = end_;
      if (!refill(keep)) return false;
    }
    p_ = buffer_.get() + (mark.offset - base_);
    line_ = mark.line;
    lineStart_ = mark.lineStart;
    return true;
  }

  // The next token; false at the end of the input.
  bool next(Token& token) {
    const unsigned char* classes = byteClasses.of;
    for (;;) {
      const char* p = p_;
      const char* end = end_;
      while (p < end) {
        unsigned char k = classes[static_cast<unsigned char>(*p)];
        if (k == BYTE_TOKEN) break;
        if (k == BYTE_LINE) {
          ++line_;
          lineStart_ = offset(p) + 1;
        }
        ++p;
      }
      p_ = p;
      if (p < end) break;
      const char* keep = end_;
      bool more = refill(keep);
      p_ = keep;
      if (!more) return false;
    }
    const char* start = p_;
    token.line = clampToInt(line_);
    token.column = clampToInt(offset(start) - lineStart_ + 1);
    const char* p = start + 1;
    std::size_t cutLength = 0;   // bytes stepped over of a cut token
    bool cut = false;
    for (;;) {
      while (p < end_ && classes[static_cast<unsigned char>(*p)] == BYTE_TOKEN) ++p;
      if (p < end_) break;
      std::size_t so_far = static_cast<std::size_t>(p - start);
      if (!cut && so_far >= cap_) {
        std::size_t keep = so_far < sizeof head_ ? so_far : sizeof head_;
        std::memcpy(head_, start, keep);
        headKept_ = keep;
        cut = true;
      }
      bool more;
      if (cut) {
        cutLength += so_far;
        last_ = p[-1];
        const char* keep = end_;
        more = refill(keep);
        start = p = keep;
      } else {
        const char* keep = start;
        more = refill(keep);
        start = keep;
        p = keep + so_far;
      }
      if (!more) break;
    }
    p_ = p;
    if (cut) {
      cutLength += static_cast<std::size_t>(p - start);
      if (p > start) last_ = p[-1];
      token.text = head_;
      token.kept = headKept_;
      token.length = cutLength;
      token.last = last_;
    } else {
      token.text = start;
      token.kept = token.length = static_cast<std::size_t>(p - start);
      token.last = p[-1];
    }
    return true;
  }

private:
  uint64_t offset(const char* at) const { return base_ + static_cast<uint64_t>(at - buffer_.get()); }

  // Reads the next block, keeping [keep, end_) at the front of the buffer,
  // where keep then points (pointers into the buffer are then stale). False
  // when no byte came.
  bool refill(const char*& keep) {
    if (ended_) return false;
    std::size_t kept = static_cast<std::size_t>(end_ - keep);
    base_ = offset(keep);
    if (kept > capacity_ - blockSize_) {
      std::size_t capacity = kept + blockSize_ > 2 * capacity_ ? kept + blockSize_ : 2 * capacity_;
      std::unique_ptr<char[]> bigger(new char[capacity]);
      std::memcpy(bigger.get(), keep, kept);
      buffer_ = std::move(bigger);
      capacity_ = capacity;
    } else if (kept) {
      std::memmove(buffer_.get(), keep, kept);
    }
    std::size_t got = input_.read(buffer_.get() + kept, blockSize_);
    if (got < blockSize_) ended_ = true;
    keep = buffer_.get();
    end_ = buffer_.get() + kept + got;
    return got > 0;
  }

  Input& input_;
  const std::size_t blockSize_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  const char* p_;
  const char* end_;
  uint64_t base_;       // the offset of buffer_[0]
  bool ended_;          // the input gave its last byte
  uint64_t line_;
  uint64_t lineStart_;  // the offset where the line starts
  std::size_t cap_;
  char head_[VcdReader::TOKEN_SHOWN + 2];
  std::size_t headKept_ = 0;
  char last_ = 0;
};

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

// The scopes of the header form a tree, kept as a list of every scope
// opened with the index of its parent (-1 at the top); a $var names its
// scope, so that deep nesting costs no more than the text that makes it.
struct Scope {
  std::string name;
  int parent;
};

struct Var {
  int scope;               // the innermost open scope, -1 for none
  std::string reference;   // the name in the $var
  int width;
  bool levels;             // its values are levels (not a real or a string)
  std::string code;
};

// A run of decimal digits, the whole of [text, text + length), as an
// unsigned 64-bit value; false when it is empty, holds another character or
// does not fit. (The text library's integers are 32-bit; VCD times are not.)
bool readTicks(const char* text, std::size_t length, uint64_t* value) {
  if (length == 0 || length > 20) return false;
  uint64_t v = 0;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    // Nineteen digits always fit; a twentieth must not pass 2^64 - 1.
    if (i == 19 && (v > UINT64_MAX / 10 || (v == UINT64_MAX / 10 && digit > UINT64_MAX % 10))) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

bool scalarLevel(char c, Level* level) {
  switch (c) {
  case '0': case 'l': case 'L': *level = Level::LOW; return true;
  case '1': case 'h': case 'H': *level = Level::HIGH; return true;
  case 'x': case 'X': case 'z': case 'Z': case 'u': case 'U': case 'w': case 'W': case '-':
    *level = Level::UNDEFINED;
    return true;
  default: return false;
  }
}

bool isDumpKeyword(const Token& t) {
  return t.is("$dumpvars") || t.is("$dumpon") || t.is("$dumpoff") || t.is("$dumpall");
}

// The variable types whose values are no levels.
bool carriesLevels(const Token& type) {
  return !type.is("real") && !type.is("realtime") && !type.is("shortreal") && !type.is("string");
}

}  // namespace

struct VcdReader::State {
  explicit State(std::size_t blockSize) : scanner(input, blockSize), blockSize(blockSize) {}

  bool open(const std::string signals[PIN_COUNT]);
  int next(PinChange& change);
  // A lack of memory while reading is a fault of the dump at the place
  // reached.
  template <typename Step>
  bool withinMemory(Step step) {
    try {
      return step();
    } catch (const std::bad_alloc&) {
      return fail(scanner.line(), scanner.column(), "out of memory reading the dump");
    }
  }

  bool fail(int line, int column, const std::string& message);
  bool fail(const Token& at, const std::string& message) { return fail(at.line, at.column, message); }
  bool failAtEnd(const std::string& message) { return fail(scanner.line(), scanner.column(), message); }
  bool header();
  bool skipSection(const Token& keyword);
  bool timescale(const Token& keyword);
  bool var(const Token& keyword);
  std::string pathOf(const Var& v) const;
  bool isNamed(const Var& v, const std::string& name) const;
  bool resolve(const std::string signals[PIN_COUNT]);
  int body();
  bool stamp(const Token& t);

  Input input;
  Scanner scanner;
  std::size_t blockSize;
  std::string file;
  InputError fault;
  bool failed = false;
  VcdDump dump;

  std::vector<Scope> scopes;
  int open_ = -1;   // the innermost open scope, -1 for none
  std::vector<Var> vars;
  CodeTable codes;
  uint64_t scaleNumerator = 1000, scaleDenominator = 1;   // picoseconds per tick
  uint64_t maxWhole = (TIME_NEVER - 1) / 1000, maxRounded = (TIME_NEVER - 1) % 1000;
  uint64_t ticks = 0;
  int64_t now = 0;

  // What the check found, so that the play can tell a file that changed.
  Mark bodyStart{0, 1, 0};
  uint64_t size = 0;
  uint64_t changesChecked = 0, changesPlayed = 0;

  // The change that body found: its pins not yet given out.
  unsigned pendingPins = 0;
  Level pendingLevel = Level::UNDEFINED;
};

bool VcdReader::State::fail(int line, int column, const std::string& message) {
  if (input.failed())
    fault = InputError{file, 0, 0, "cannot read: read error"};
  else
    fault = InputError{file, line, column, message};
  failed = true;
  return false;
}

bool VcdReader::State::skipSection(const Token& keyword) {
  const std::string name = keyword.bare();   // the token's bytes go with the next one
  Token t;
  while (scanner.next(t))
    if (t.is("$end")) return true;
  return fail(keyword, name + " has no $end");
}

bool VcdReader::State::timescale(const Token& keyword) {
  // The tokens up to $end, joined; more of them than a message shows is
  // malformed anyway, so that no more is kept.
  const std::size_t longest = 16;
  std::string text;
  std::size_t length = 0;
  Token t;
  for (;;) {
    if (!scanner.next(t)) return fail(keyword, "$timescale has no $end");
    if (t.is("$end")) break;
    length += t.length;
    if (text.size() < VcdReader::TOKEN_SHOWN + 1)
      text.append(t.text, t.kept < VcdReader::TOKEN_SHOWN + 1 ? t.kept : VcdReader::TOKEN_SHOWN + 1);
  }
  // The number as 64-bit digits (a 32-bit reader would take 4294967297 for
  // 1), then the unit, which must end the text (a NUL byte ends no text).
  std::size_t digits = 0;
  while (digits < text.size() && asciidigit(static_cast<unsigned char>(text[digits]))) digits++;
  const char* p = text.c_str() + digits;
  uint64_t number;
  char unit[8];
  static const char* const units[] = {"s", "ms", "us", "ns", "ps", "fs"};
  static const uint64_t picoseconds[] = {1000000000000ull, 1000000000ull, 1000000ull, 1000ull, 1ull, 0ull};
  if (length <= longest && readTicks(text.c_str(), digits, &number) &&
      (number == 1 || number == 10 || number == 100) && scanidentn(&p, unit, 7) &&
      p == text.c_str() + text.size()) {
    for (int i = 0; i < 6; ++i) {
      if (std::strcmp(unit, units[i]) != 0) continue;
      if (picoseconds[i]) {
        scaleNumerator = number * picoseconds[i];
        scaleDenominator = 1;
      } else {
        scaleNumerator = number;
        scaleDenominator = 1000;
      }
      maxWhole = static_cast<uint64_t>(TIME_NEVER - 1) / scaleNumerator;
      maxRounded = static_cast<uint64_t>(TIME_NEVER - 1) - maxWhole * scaleNumerator;
      return true;
    }
  }
  return fail(keyword, "malformed $timescale '" + shownBytes(text.data(), text.size(), VcdReader::TOKEN_SHOWN) +
                           "' (expected 1, 10 or 100 and s, ms, us, ns, ps or fs)");
}

bool VcdReader::State::var(const Token& keyword) {
  // Each field is taken before the next is read (the header keeps tokens
  // whole).
  Var v;
  v.scope = open_;
  Token field;
  uint64_t width = 0;
  for (int i = 0; i < 4; ++i) {
    if (!scanner.next(field) || field.is("$end"))
      return fail(keyword, "malformed $var (expected $var TYPE WIDTH CODE NAME $end)");
    if (i == 0) v.levels = carriesLevels(field);
    if (i == 1 && (!readTicks(field.text, field.length, &width) || width == 0 || width > 0x7fffffff))
      return fail(field, "malformed $var width " + field.quoted());
    if (i == 2) v.code.assign(field.text, field.kept);
    if (i == 3) v.reference.assign(field.text, field.kept);
  }
  v.width = static_cast<int>(width);
  // A bit range may follow as its own token ("data [7:0]").
  Token t;
  for (;;) {
    if (!scanner.next(t)) return fail(keyword, "$var has no $end");
    if (t.is("$end")) break;
    if (t.text[0] == '$') return fail(t, "$var has no $end before " + t.bare());
  }
  vars.push_back(v);
  return true;
}

bool VcdReader::State::header() {
  Token t;
  while (scanner.next(t)) {
    if (t.is("$enddefinitions")) return skipSection(t);
    if (t.is("$timescale")) {
      if (!timescale(t)) return false;
    } else if (t.is("$scope")) {
      Token type, name, end;
      if (!scanner.next(type) || !scanner.next(name))
        return fail(t, "malformed $scope (expected $scope TYPE NAME $end)");
      std::string kept(name.text, name.kept);
      if (!scanner.next(end) || !end.is("$end")) return fail(t, "malformed $scope (expected $scope TYPE NAME $end)");
      scopes.push_back(Scope{kept, open_});
      open_ = static_cast<int>(scopes.size()) - 1;
    } else if (t.is("$upscope")) {
      if (open_ < 0) return fail(t, "$upscope without an open $scope");
      open_ = scopes[static_cast<std::size_t>(open_)].parent;
      if (!skipSection(t)) return false;
    } else if (t.is("$var")) {
      if (!var(t)) return false;
    } else if (isDumpKeyword(t)) {
      return fail(t, t.bare() + " before $enddefinitions");
    } else if (t.text[0] == '$' && t.length > 1 && !t.is("$end")) {
      // $comment, $date, $version and other declarations carry nothing we use.
      if (!skipSection(t)) return false;
    } else {
      return fail(t, "expected a VCD declaration ($timescale, $scope, $var, $enddefinitions), not " + t.quoted());
    }
  }
  return failAtEnd("the VCD header has no $enddefinitions");
}

// The var's scopes and reference joined with '.' ("tb.dut.clk"), as a
// message shows it: as much of its end as PATH_SHOWN characters hold, after
// "..." when the rest is left out.
std::string VcdReader::State::pathOf(const Var& v) const {
  std::vector<const std::string*> parts;   // innermost first
  std::size_t length = v.reference.size();
  parts.push_back(&v.reference);
  int s = v.scope;
  for (; s >= 0 && length <= PATH_SHOWN; s = scopes[static_cast<std::size_t>(s)].parent) {
    parts.push_back(&scopes[static_cast<std::size_t>(s)].name);
    length += parts.back()->size() + 1;
  }
  std::string path;
  for (std::size_t i = parts.size(); i-- > 0;) path += *parts[i] + (i ? "." : "");
  std::size_t start = path.size(), width = 0;
  while (start > 0 && width + shownWidth(static_cast<unsigned char>(path[start - 1])) <= PATH_SHOWN)
    width += shownWidth(static_cast<unsigned char>(path[--start]));
  bool cut = s >= 0 || start > 0;
  if (cut && path[start] == '.') start++;
  return (cut ? "..." : "") + shownBytes(path.data() + start, path.size() - start, PATH_SHOWN);
}

// Whether name is the var's path or a tail of it that follows a '.'.
// Compares from the ends, part by part, without building the path, so that
// the cost is bounded by the length of name, not by the depth of the scope.
bool VcdReader::State::isNamed(const Var& v, const std::string& name) const {
  std::size_t left = name.size();   // name[0, left) is still to match
  const std::string* part = &v.reference;
  int scope = v.scope;
  for (;;) {
    std::size_t n = part->size();   // (*part)[0, n) is still to match
    while (n > 0 && left > 0 && (*part)[n - 1] == name[left - 1]) {
      n--;
      left--;
    }
    if (left == 0) return n == 0 || (*part)[n - 1] == '.';
    if (n > 0 || scope < 0 || name[left - 1] != '.') return false;
    left--;   // the '.' between the scope and what follows it
    part = &scopes[static_cast<std::size_t>(scope)].name;
    scope = scopes[static_cast<std::size_t>(scope)].parent;
  }
}

bool VcdReader::State::resolve(const std::string signals[PIN_COUNT]) {
  int pinsOf[PIN_COUNT] = {0, 0, 0};
  const Var* chosen[PIN_COUNT] = {nullptr, nullptr, nullptr};
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    const std::string& name = signals[pin];
    if (name.empty()) continue;
    std::string asked = "signal '" + shownBytes(name.data(), name.size(), PATH_SHOWN) + "' for " + pinName(pin);
    const Var* found = nullptr;
    for (const Var& v : vars) {
      if (!isNamed(v, name)) continue;
      if (found && found->code != v.code)
        return fail(0, 0, asked + " is ambiguous: " + pathOf(*found) + ", " + pathOf(v) + "; name it with its scope");
      found = &v;
    }
    if (!found) {
      // The signals a pin can take, as many as LIST_SHOWN characters hold.
      std::string list;
      std::size_t left = 0;
      for (const Var& v : vars) {
        if (v.width != 1 || !v.levels) continue;
        if (left) {
          left++;
          continue;
        }
        std::string path = pathOf(v);
        if (!list.empty() && list.size() + 2 + path.size() > LIST_SHOWN)
          left++;
        else
          list += (list.empty() ? "" : ", ") + path;
      }
      if (left) list += ", ... " + std::to_string(left) + " more";
      return fail(0, 0, "no " + asked +
                            (list.empty() ? std::string(" (the file has no 1-bit signal)")
                                          : " (its 1-bit signals: " + list + ")"));
    }
    if (found->width != 1)
      return fail(0, 0, "signal '" + pathOf(*found) + "' for " + pinName(pin) + " is " +
                            std::to_string(found->width) + " bits wide; a pin takes a 1-bit signal");
    if (!found->levels)
      return fail(0, 0, "signal '" + pathOf(*found) + "' for " + pinName(pin) +
                            " is a real or a string; a pin takes a 1-bit wire or reg");
    chosen[pin] = found;
    pinsOf[pin] = 1 << pin;
    dump.mapped[pin] = true;
  }
  for (const Var& v : vars) codes.add(v.code, 0);
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (chosen[pin]) codes.add(chosen[pin]->code, pinsOf[pin]);
  return true;
}

bool VcdReader::State::stamp(const Token& t) {
  uint64_t value;
  if (!t.whole() || !readTicks(t.text + 1, t.length - 1, &value))
    return fail(t, "malformed time stamp " + t.quoted());
  if (value < ticks) return fail(t, "time stamp " + t.bare() + " goes back from #" + std::to_string(ticks));
  // ps = ticks * numerator / denominator, rounded, taken as whole
  // denominators and the rest so that no product passes 64 bits: the rest
  // is below the denominator, which is above 1 only for fs units. The time
  // must come before TIME_NEVER, which is no time.
  uint64_t whole = value, rounded = 0;
  if (scaleDenominator != 1) {
    whole = value / scaleDenominator;
    rounded = (value % scaleDenominator * scaleNumerator + scaleDenominator / 2) / scaleDenominator;
  }
  if (whole > maxWhole || (whole == maxWhole && rounded > maxRounded))
    return fail(t, "time stamp " + t.bare() + " is beyond the simulation's time range");
  ticks = value;
  now = static_cast<int64_t>(whole * scaleNumerator + rounded);
  return true;
}

// Reads value changes up to the next one of a mapped pin after time 0
// (then in pendingPins and pendingLevel) or to the end of the dump. Returns
// 1 for a change, 0 at the end, -1 on a fault.
int VcdReader::State::body() {
  Token t;
  while (scanner.next(t)) {
    char c = t.text[0];
    Token code;   // the signal's code
    char value;
    if (c == '#') {
      if (!stamp(t)) return -1;
      continue;
    } else if (c == '$') {
      if (t.is("$comment")) {
        if (!skipSection(t)) return -1;
      } else if (!isDumpKeyword(t) && !t.is("$end")) {
        fail(t, "unexpected " + t.bare() + " among the value changes");
        return -1;
      }
      continue;
    } else if (c == 'b' || c == 'B' || c == 'r' || c == 'R' || c == 's' || c == 'S') {
      // t's place and last byte outlive the next token; its bytes do not.
      value = t.last;
      if (!scanner.next(code)) {
        fail(t, "a vector value without its signal code");
        return -1;
      }
      if ((c == 'r' || c == 'R' || c == 's' || c == 'S') && code.whole() &&
          codes.find(code.text, code.length) > 0) {
        fail(t, "a real or string value for a signal mapped to a pin");
        return -1;
      }
      if (t.length < 2) {
        fail(t, "a vector value without digits");
        return -1;
      }
    } else {
      Level ignored;
      if (t.length < 2 || !scalarLevel(c, &ignored)) {
        fail(t, "expected a value change, a time stamp or $dumpvars, not " + t.quoted());
        return -1;
      }
      code = t.rest();
      value = c;
    }
    int pins = code.whole() ? codes.find(code.text, code.length) : -1;
    if (pins < 0) {
      fail(t, "a value for the undeclared signal code " + code.quoted());
      return -1;
    }
    if (!pins) continue;
    Level level;
    if (!scalarLevel(value, &level)) {
      fail(t, "malformed value '" + shownBytes(&value, 1, 4) + "' for a signal mapped to a pin");
      return -1;
    }
    if (ticks == 0) {
      for (int pin = 0; pin < PIN_COUNT; ++pin)
        if (pins & (1 << pin)) dump.initial[pin] = level;
      continue;
    }
    pendingPins = static_cast<unsigned>(pins);
    pendingLevel = level;
    return 1;
  }
  if (input.failed()) {
    fail(0, 0, "");
    return -1;
  }
  return 0;
}

bool VcdReader::State::open(const std::string signals[PIN_COUNT]) {
  if (!header() || !resolve(signals)) return false;
  // A body token longer than any code (and than a time stamp) can be none,
  // and is cut to its first bytes.
  std::size_t cap = codes.longest() + 2;
  if (cap < blockSize) cap = blockSize;
  if (cap < VcdReader::TOKEN_SHOWN + 2) cap = VcdReader::TOKEN_SHOWN + 2;
  scanner.setCap(cap);
  bodyStart = scanner.mark();
  int got;
  while ((got = body()) == 1) {
    for (; pendingPins; pendingPins &= pendingPins - 1) changesChecked++;
  }
  if (got < 0) return false;
  dump.end = now;
  size = scanner.offset();
  ticks = 0;
  now = 0;
  if (!scanner.restartAt(bodyStart)) return fail(0, 0, input.failed() ? "" : "changed while it was read");
  return true;
}

int VcdReader::State::next(PinChange& change) {
  if (failed) return -1;
  if (!pendingPins) {
    int got = body();
    if (got < 0) return -1;
    if (got == 0) {
      if (changesPlayed != changesChecked || now != dump.end || scanner.offset() != size) {
        fail(0, 0, "changed while it was read");
        return -1;
      }
      return 0;
    }
  }
  int pin = 0;
  while (!(pendingPins & (1u << pin))) pin++;
  pendingPins &= pendingPins - 1;
  changesPlayed++;
  change = PinChange{now, pin, pendingLevel};
  return 1;
}

VcdReader::VcdReader(std::size_t blockSize) : state_(new State(blockSize ? blockSize : 1)) {}

VcdReader::~VcdReader() {}

const VcdDump& VcdReader::dump() const { return state_->dump; }

bool VcdReader::openFile(const std::string& path, const std::string signals[PIN_COUNT], InputError& error) {
  State& s = *state_;
  s.file = path;
  std::string why;
  if (!s.input.openFile(path, why)) {
    error = InputError{path, 0, 0, "cannot read: " + why};
    return false;
  }
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

bool VcdReader::openText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                         InputError& error) {
  State& s = *state_;
  s.file = file;
  s.input.openText(&text);
  bool opened = s.withinMemory([&] { return s.open(signals); });
  if (!opened) error = s.fault;
  return opened;
}

int VcdReader::next(PinChange& change, InputError& error) {
  State& s = *state_;
  int got = -1;
  s.withinMemory([&] {
    got = s.next(change);
    return got >= 0;
  });
  if (s.failed) {
    error = s.fault;
    return -1;
  }
  return got;
}

bool readVcdText(const std::string& text, const std::string& file, const std::string signals[PIN_COUNT],
                 VcdStimulus& stimulus, InputError& error, std::size_t blockSize) {
  stimulus = VcdStimulus();
  VcdReader reader(blockSize);
  if (!reader.openText(text, file, signals, error)) return false;
  static_cast<VcdDump&>(stimulus) = reader.dump();
  PinChange change;
  int got;
  while ((got = reader.next(change, error)) == 1) stimulus.changes.push_back(change);
  return got == 0;
}
