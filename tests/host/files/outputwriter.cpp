// A writer process for the tests of outputs written whole, as cthost writes
// one:
//   outputwriter TARGET SIZE LETTER [hold | after EVENT]
// writes SIZE bytes of LETTER to TARGET through a WholeOutput, in pieces of
// 1000 bytes whose writes are not checked one by one, as a run's rows are
// not; says on standard output "writes failed: yes" or "no" (whether the
// stream had seen a failed write before the end), then commits. With hold,
// it says "written" instead and waits to be killed, the output never ended;
// with after, it makes the output, then waits for the named event (made by
// the caller) before it writes.
// Exit status 0 when the output stands, 1 with its fault on standard error
// when not, 2 for wrong arguments.
#include "wholeoutput.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  bool hold = argc == 5 && std::strcmp(argv[4], "hold") == 0;
  bool after = argc == 6 && std::strcmp(argv[4], "after") == 0;
  if (argc < 4 || std::strlen(argv[3]) != 1 || (argc > 4 && !hold && !after)) {
    std::fprintf(stderr, "usage: outputwriter TARGET SIZE LETTER [hold | after EVENT]\n");
    return 2;
  }
  long long size = std::atoll(argv[2]);
  WholeOutput output;
  FileFault fault;
  if (!output.create(argv[1], "CSV file", WholeOutput::BYTES, fault)) {
    std::fprintf(stderr, "outputwriter: %s\n", fault.text().c_str());
    return 1;
  }
  if (after) {
    HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, argv[5]);
    if (!start || WaitForSingleObject(start, 60000) != WAIT_OBJECT_0) {
      std::fprintf(stderr, "outputwriter: no start from the event %s\n", argv[5]);
      return 2;
    }
    CloseHandle(start);
  }
  char piece[1000];
  std::memset(piece, argv[3][0], sizeof piece);
  for (long long left = size; left > 0; left -= static_cast<long long>(sizeof piece))
    std::fwrite(piece, 1, left < static_cast<long long>(sizeof piece) ? static_cast<std::size_t>(left) : sizeof piece,
                output.file());
  if (hold) {
    std::printf("written\n");
    std::fflush(stdout);
    Sleep(INFINITE);
  }
  std::printf("writes failed: %s\n", std::ferror(output.file()) ? "yes" : "no");
  std::fflush(stdout);
  if (!output.commit(fault)) {
    std::fprintf(stderr, "outputwriter: %s\n", fault.text().c_str());
    return 1;
  }
  return 0;
}
