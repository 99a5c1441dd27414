#include "inputerror.h"

#include "asciichar.h"
#include "openinput.h"

#include <cstdio>
#include <cstring>

std::string InputError::text() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

std::string shownBytes(const char* bytes, std::size_t length, std::size_t limit) {
  static const char hex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The limit counts written characters and never splits an escape; the dots come on top of it.
    // Two bytes 0x01 with limit 5 give "\x01...".
    if (shown.size() + shownWidth(c) > limit) return shown + "...";
    if (shownWidth(c) == 1) {
      shown += static_cast<char>(c);
    } else {
      const char escape[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
      shown.append(escape, 4);
    }
  }
  return shown;
}

const char* tokenEnd(const char* text) {
  while (*text && !asciispace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

std::string shownToken(const char* text) {
  return shownBytes(text, static_cast<std::size_t>(tokenEnd(text) - text), TOKEN_SHOWN);
}

std::string quotedToken(const char* text) { return "'" + shownToken(text) + "'"; }

bool readWholeFile(const std::string& path, std::size_t limit, const char* what, std::string& text,
                   InputError& error) {
  // The shift turns bytes into MiB: 67108864 is shown as "67108864 (64 MiB)".
  std::string most = std::to_string(limit) + " (" + std::to_string(limit >> 20) + " MiB)";
  auto tooBig = [&](const std::string& size) {
    error = InputError{path, 0, 0, std::string("too big for ") + what + ": " + size};
    return false;
  };
  std::string why;
  std::FILE* file = openInput(path, why);
  if (!file) {
    error = InputError{path, 0, 0, "cannot read: " + why};
    return false;
  }
  uint64_t length = 0;
  if (inputLength(file, length) && length > limit) {
    std::fclose(file);
    return tooBig(std::to_string(length) + " bytes, at most " + most);
  }
  text.clear();
  char block[65536];
  std::size_t got;
  bool over = false;
  while (!over && (got = std::fread(block, 1, sizeof block, file)) > 0) {
    // text never grows past limit, so this unsigned subtraction cannot wrap; exactly limit bytes
    // still pass.
    over = got > limit - text.size();
    if (!over) text.append(block, got);
  }
  // Asked before fclose, after which the stream may no longer be used.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (over) {
    text.clear();
    return tooBig("more than " + most + " bytes");
  }
  if (failed) {
    error = InputError{path, 0, 0, "cannot read: read error"};
    return false;
  }
  return true;
}
