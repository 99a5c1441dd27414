#!/bin/sh
# Builds every target and runs every test:
#   - native (g++, AddressSanitizer and UBSan): the text library and the artwork;
#   - fuzz (clang, libFuzzer): each fuzz target for a short bounded time;
#   - win32 (mingw-w64 i686): ctimer.dll, the host and the Windows tests, run
#     under Wine with Xvfb, one at a time;
#   - bench (g++, optimised): the benchmarks are built, not timed.
# Installs what a fresh Debian machine lacks first.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/setup.sh

stop_display() {
  build="$root/build/win32"
  if [ -f "$build/xvfb.pid" ]; then
    WINEPREFIX="$build/wine" wineserver -k 2>/dev/null || true
    kill "$(cat "$build/xvfb.pid")" 2>/dev/null || true
    rm -f "$build/xvfb.pid" "$build/xvfb.display"
  fi
}
trap stop_display EXIT

for preset in native fuzz win32 bench; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

status=0
for preset in native fuzz win32; do
  echo "== tests: $preset"
  ctest --preset "$preset" || status=1
done
exit $status
