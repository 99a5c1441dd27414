// A small JSON writer: a text built value by value, objects with a member a
// line and arrays on one line (an array of objects with an element a line),
// indented by two spaces a level.
//
// Strings are written as UTF-8 JSON strings: '"' and '\' escaped, control
// bytes (below 0x20, and DEL) as \n, \t, ... or \u00XX; well-formed UTF-8
// sequences as they are; every other byte (a byte of another code page, a
// broken sequence) as the character of its value, U+0080 to U+00FF. Numbers
// that are not finite are written null. The caller keeps the nesting right:
// a key before each member of an object, none in an array.
#ifndef JSONWRITER_H
#define JSONWRITER_H

#include <cstdint>
#include <string>
#include <vector>

class JsonWriter {
public:
  void beginObject();
  void endObject();
  // oneLine: the elements on the array's own line (scalars); otherwise one
  // a line (objects).
  void beginArray(bool oneLine = true);
  void endArray();
  // The name of the next member of an object.
  void key(const char* name);

  void string(const std::string& text);
  void number(int64_t value);
  void number(uint64_t value);
  void number(int value) { number(static_cast<int64_t>(value)); }
  // A whole number below 1e15 as an integer ("1000"); any other as the
  // shortest text that reads back as the same double.
  void number(double value);
  // A number written by the caller, as JSON writes one ("1.5").
  void numberText(const char* text);
  void boolean(bool value);
  void null();

  // The text so far; whole once every container is ended, with a line end.
  const std::string& text() const { return text_; }

private:
  // Before a value, or before the key of a member (isKey).
  void beforeValue(bool isKey = false);
  void newLine();

  std::string text_;
  struct Level {
    bool array;
    bool oneLine;
    bool empty;
  };
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// text as a JSON string, with its quotes (above).
std::string jsonString(const std::string& text);

#endif
