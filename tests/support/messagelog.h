// Records the messages that windows receive, in order, and compares them
// with a table of what must arrive.
#ifndef MESSAGELOG_H
#define MESSAGELOG_H

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

struct Msg {
  HWND window;
  UINT message;
  WPARAM wParam = 0;   // wParam and lParam are compared only for WM_COMMAND
  LPARAM lParam = 0;
};

class MessageLog {
public:
  // Only these messages are kept (all when empty).
  explicit MessageLog(std::initializer_list<UINT> kept = {}) : kept_(kept) {}
  ~MessageLog();
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  // Records what window receives from now on, before its own procedure runs.
  void watch(HWND window);
  void add(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void clear() { recorded.clear(); }
  int count(HWND window, UINT message) const;
  // Empty when the recorded messages are exactly the expected ones, in
  // order; else a description of the first difference.
  std::string differences(const std::vector<Msg>& expected) const;

  std::vector<Msg> recorded;

private:
  std::vector<UINT> kept_;
  std::vector<HWND> watched_;
};

std::string messageName(UINT message);

#endif
