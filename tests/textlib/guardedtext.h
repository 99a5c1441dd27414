// For tests of readers that read a text in wide blocks: a copy of the text
// whose terminating NUL is the last byte before a page that cannot be read,
// so that any read past the NUL faults at once. (AddressSanitizer checks a
// wide read only in part and can miss one that ends a few bytes too far.)
#ifndef GUARDEDTEXT_H
#define GUARDEDTEXT_H

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

class GuardedText {
 public:
  explicit GuardedText(const std::string& text) {
    const std::size_t page = pagesize();
    const std::size_t bytes = text.size() + 1;
    readable = (bytes + page - 1) / page * page;
    size = readable + page;
#ifdef _WIN32
    base = static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD old;
    if (!base || !VirtualProtect(base + readable, page, PAGE_NOACCESS, &old)) std::abort();
#else
    void* map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) std::abort();
    base = static_cast<char*>(map);
    if (mprotect(base + readable, page, PROT_NONE) != 0) std::abort();
#endif
    start = base + readable - bytes;
    std::memcpy(start, text.c_str(), bytes);
  }
  ~GuardedText() {
#ifdef _WIN32
    VirtualFree(base, 0, MEM_RELEASE);
#else
    munmap(base, size);
#endif
  }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  const char* text() const { return start; }

 private:
  static std::size_t pagesize() {
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
  }

  char* base;
  char* start;
  std::size_t readable;
  std::size_t size;
};

#endif
