// Inputs opened by their UTF-8 names: any characters (on Windows through the
// wide calls, where the ANSI code page would lose them), a long path, and a
// clear refusal of what is no file.
#include "openinput.h"

#include "widetext.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The test's own means of making files and folders by UTF-8 names.
#ifdef _WIN32
std::wstring wide(const std::string& name) {
  std::wstring path;
  std::string error;
  EXPECT_TRUE(utf8ToUtf16(name, path, error)) << error;
  // Long names need the prefix, and it needs a full path.
  wchar_t full[4096];
  DWORD length = GetFullPathNameW(path.c_str(), 4096, full, nullptr);
  return length > 0 && length < 4096 ? L"\\\\?\\" + std::wstring(full, length) : path;
}
bool writeFile(const std::string& name, const std::string& text) {
  std::FILE* file = _wfopen(wide(name).c_str(), L"wb");
  if (!file) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}
bool makeFolder(const std::string& name) { return CreateDirectoryW(wide(name).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS; }
bool folderExists(const std::string& name) { return GetFileAttributesW(wide(name).c_str()) != INVALID_FILE_ATTRIBUTES; }
#else
bool writeFile(const std::string& name, const std::string& text) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}
bool makeFolder(const std::string& name) { return mkdir(name.c_str(), 0777) == 0 || errno == EEXIST; }
bool folderExists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }
#endif

std::string readAll(std::FILE* file) {
  std::string text;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return text;
}

// Names with characters beyond ASCII: each file holds its own name.
const char* const names[] = {
    "openinput caf\xC3\xA9 \xC2\xB5 d\xC3\xAFv.txt",
    "openinput \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80.vcd",   // CJK and an emoji
    "openinput a\xEF\xBC\x8F" "b.csv",                                       // a fullwidth slash
};

TEST(OpenInput, ReadsAFileByItsUtf8Name) {
  for (const char* name : names) {
    ASSERT_TRUE(writeFile(name, name)) << name;
    std::string why;
    std::FILE* file = openInput(name, why);
    ASSERT_NE(file, nullptr) << name << ": " << why;
    EXPECT_EQ(readAll(file), name);
    std::fclose(file);
  }
  // The fullwidth slash is a character of the name, not a folder: there is
  // no folder "openinput a".
  EXPECT_FALSE(folderExists("openinput a"));
}

TEST(OpenInput, ReadsAFileAtALongPath) {
  std::string path = "openinput-long";
  ASSERT_TRUE(makeFolder(path));
  for (int i = 0; i < 30; ++i) {
    path += "/folder " + std::to_string(i);
    ASSERT_TRUE(makeFolder(path)) << path;
  }
  path += "/the file.txt";
  ASSERT_GT(path.size(), 300u);
  ASSERT_TRUE(writeFile(path, "deep"));
  std::string why;
  std::FILE* file = openInput(path, why);
  ASSERT_NE(file, nullptr) << why;
  EXPECT_EQ(readAll(file), "deep");
  std::fclose(file);
}

// Reads at an offset, past the stream's buffer, from several threads at
// once; short at the end, empty past it, and no read error.
TEST(OpenInput, ReadsAtAnOffset) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += static_cast<char>('a' + i % 26);
  const char* name = "openinput-at-offset.txt";
  ASSERT_TRUE(writeFile(name, text));
  std::string why;
  std::FILE* file = openInput(name, why);
  ASSERT_NE(file, nullptr) << why;
  struct Case { uint64_t offset; std::size_t count, got; };
  const Case cases[] = {{0, 10, 10}, {12345, 4096, 4096}, {99990, 100, 10}, {100000, 10, 0}, {1u << 20, 10, 0}};
  for (const Case& c : cases) {
    std::string block(c.count, '?');
    bool failed = false;
    EXPECT_EQ(readInputAt(file, c.offset, &block[0], c.count, failed), c.got) << c.offset;
    EXPECT_FALSE(failed) << c.offset;
    EXPECT_EQ(block.substr(0, c.got), text.substr(c.offset < text.size() ? c.offset : text.size(), c.got)) << c.offset;
  }
  std::vector<std::thread> readers;
  std::vector<char> same(8, 0);
  for (int k = 0; k < 8; ++k) {
    readers.emplace_back([&, k] {
      bool all = true;
      for (uint64_t at = static_cast<uint64_t>(k) * 977; at + 1000 <= text.size(); at += 8 * 977) {
        char block[1000];
        bool failed = false;
        all = all && readInputAt(file, at, block, sizeof block, failed) == sizeof block && !failed &&
              text.compare(at, sizeof block, block, sizeof block) == 0;
      }
      same[k] = all;
    });
  }
  for (std::thread& reader : readers) reader.join();
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(same[k]) << "thread " << k;
  std::fclose(file);
}

TEST(OpenInput, RefusesWhatIsNoFile) {
  struct Case {
    std::string name;
    const char* why;   // null: the system's words, whatever they are
  };
  ASSERT_TRUE(makeFolder("openinput-folder"));
  const Case cases[] = {
      {"openinput-no-such-file.txt", nullptr},
      {"openinput-no-such-folder/x.txt", nullptr},
      {"openinput-folder", "is a folder, not a file"},
#ifdef _WIN32
      {"nul", "is a device, not a file"},
      {"openinput-folder\\Aux.txt", "is a device, not a file"},
      {"caf\xE9.txt", "not UTF-8: byte 4 is 0xE9"},
      {std::string("a\0b", 3), "a file name holds no NUL byte"},
#endif
  };
  for (const Case& c : cases) {
    std::string why;
    std::FILE* file = openInput(c.name, why);
    EXPECT_EQ(file, nullptr) << c.name;
    if (file) std::fclose(file);
    if (c.why)
      EXPECT_EQ(why, c.why) << c.name;
    else
      EXPECT_FALSE(why.empty()) << c.name;
  }
}

}  // namespace
