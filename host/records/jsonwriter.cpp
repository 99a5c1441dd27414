/*
 * Appends JSON to one string as the calls come, keeping no tree. Every value passes through
 * beforeValue, which writes the comma and line break it needs, judging by the innermost entry of
 * levels_ and by afterKey_. key sets that flag and the next value clears it, so one value must
 * follow each key before another key or endObject. The asserts check this order only in builds
 * that keep them.
 */
#include "jsonwriter.h"

#include "utf8sequence.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void appendEscape(std::string& out, unsigned code) {
  char escape[8];
  // The six characters and the null fit in escape, as the codes passed here go no higher than
  // 0x7F.
  std::snprintf(escape, sizeof escape, "\\u%04x", code);
  out += escape;
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      appendEscape(out, c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (std::size_t length = utf8Sequence(text, i)) {
      // The whole sequence is copied at once, so i moves past it here and the ++i below must be
      // skipped.
      out.append(text, i, length);
      i += length;
      continue;
    } else {
      appendByteAsCharacter(out, c);
    }
    ++i;
  }
  return out + "\"";
}

void JsonWriter::newLine() {
  text_ += '\n';
  text_.append(2 * levels_.size(), ' ');
}

void JsonWriter::beforeValue(bool isKey) {
  // A member of an object comes after its key; a key only in an object.
  assert(isKey || afterKey_ || levels_.empty() || levels_.back().array);
  assert(!isKey || (!afterKey_ && !levels_.empty() && !levels_.back().array));
  (void)isKey;   // read by the checks alone
  // The comma and line break were written before the key, so its value just follows on the same
  // line.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  // The first element takes no comma. On one line the result is "[1, 2]"; otherwise the line break
  // follows the bare comma.
  if (!level.empty) text_ += level.oneLine ? ", " : ",";
  if (!level.oneLine) newLine();
  level.empty = false;
}

void JsonWriter::beginObject() {
  beforeValue();
  text_ += '{';
  levels_.push_back(Level{false, false, true});
}

void JsonWriter::endObject() {
  assert(!levels_.empty() && !levels_.back().array && !afterKey_);
  bool empty = levels_.back().empty;
  levels_.pop_back();
  // Comes after the pop, so that the brace is indented like the line that opened the object; an
  // empty one closes as "{}".
  if (!empty) newLine();
  text_ += '}';
  if (levels_.empty()) text_ += '\n';
}

void JsonWriter::beginArray(bool oneLine) {
  beforeValue();
  text_ += '[';
  levels_.push_back(Level{true, oneLine, true});
}

void JsonWriter::endArray() {
  assert(!levels_.empty() && levels_.back().array);
  Level level = levels_.back();
  levels_.pop_back();
  if (!level.empty && !level.oneLine) newLine();
  text_ += ']';
  if (levels_.empty()) text_ += '\n';
}

void JsonWriter::key(const char* name) {
  beforeValue(true);
  text_ += jsonString(name) + ": ";
  afterKey_ = true;
}

void JsonWriter::string(const std::string& text) {
  beforeValue();
  text_ += jsonString(text);
}

void JsonWriter::number(int64_t value) {
  beforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::number(uint64_t value) {
  beforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::number(double value) {
  if (!std::isfinite(value)) {
    null();
    return;
  }
  char text[40];
  // Below 1e15 a whole number has at most 15 digits, so "%.0f" writes it exactly; 1e15 itself goes
  // on to the loop.
  if (std::floor(value) == value && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", value);
    numberText(text);
    return;
  }
  // 0.1 stops at precision 1. Seventeen digits bring back any finite double, so the loop ends with
  // a text that reads back.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  numberText(text);
}

void JsonWriter::numberText(const char* text) {
  beforeValue();
  text_ += text;
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::null() {
  beforeValue();
  text_ += "null";
}
