#!/bin/sh
# Builds every target and runs every test:
#   - win32 (mingw-w64 i686): ctimer.dll, the host and the Windows tests, run
#     under Wine with Xvfb, one at a time;
#   - native (g++, AddressSanitizer and UBSan): the text library, the host's
#     readers and the artwork;
#   - fuzz (clang, libFuzzer): each fuzz target for a short bounded time, as
#     many at once as there are processors;
#   - bench (g++, optimised): the benchmarks are built, not timed.
# The Windows tests take longest, so they go first: the Wine prefix is made
# while the Windows build runs, and the Windows tests run in the background
# while the other builds and tests go on; their output follows at the end.
# Installs what a fresh Debian machine lacks first. The exit status is 0 when
# every test passed.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
win32=$root/build/win32
jobs=$(nproc)

scripts/setup.sh

background=""
stop() {
  if [ -f "$win32/xvfb.pid" ]; then
    WINEPREFIX="$win32/wine" wineserver -k 2>/dev/null || true
    kill "$(cat "$win32/xvfb.pid")" 2>/dev/null || true
    rm -f "$win32/xvfb.pid" "$win32/xvfb.display"
  fi
  [ -z "$background" ] || wait "$background" 2>/dev/null || true
}
trap stop EXIT

cmake --preset win32 >/dev/null
cmake/wine-run.sh "$win32" &
background=$!
cmake --build --preset win32
wait "$background"
ctest --preset win32 >"$win32/tests.log" 2>&1 &
background=$!

for preset in native fuzz bench; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

status=0
echo "== tests: native"
ctest --preset native || status=1
echo "== tests: fuzz"
ctest --preset fuzz -j "$jobs" || status=1
echo "== tests: win32"
wait "$background" || status=1
background=""
cat "$win32/tests.log"
exit $status
