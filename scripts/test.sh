#!/bin/sh
# Builds every target and runs every test:
#   - win32 (mingw-w64 i686): ctimer.dll, the host and the Windows tests, run
#     under Wine with Xvfb, side by side in the build tree's Wine lanes (each
#     its own prefix, Wine session and display; see cmake/winelanes.sh), one
#     test in each lane at a time (CTIMER_WINE_LANES sets their number);
#   - native (g++, AddressSanitizer and UBSan): the text library, the host's
#     readers and the artwork;
#   - fuzz (clang, libFuzzer): each fuzz target for a short bounded time, as
#     many at once as there are processors;
#   - bench (g++, optimised): the benchmarks are built, not timed.
# Each GoogleTest case is a test of its own. The Windows tests take longest,
# so they go first: the lanes are made ready while the Windows build runs,
# and the Windows tests run in the background while the other builds and
# tests go on; their output follows at the end. At the end no display or
# Wine server of the lanes is left running. Installs what a fresh Debian
# machine lacks first. The exit status is 0 when every test passed.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
win32=$root/build/win32
jobs=$(nproc)
. cmake/winelanes.sh

scripts/setup.sh

# Each background job runs in a session of its own, so that an early end
# stops it with every program it started; then the lanes' displays and Wine
# servers go.
background=""
stop() {
  for job in $background; do
    kill -TERM -- "-$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
  done
  wine_lanes_stop "$win32"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cmake --preset win32 >/dev/null
# The lanes of the tests, made ready while the build runs.
setsid cmake/wine-run.sh "$win32" &
background=$!
cmake --build --preset win32
for job in $background; do wait "$job"; done
setsid ctest --preset win32 -j "$jobs" >"$win32/tests.log" 2>&1 &
background=$!

for preset in native fuzz bench; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

status=0
echo "== tests: native"
ctest --preset native -j "$jobs" || status=1
echo "== tests: fuzz"
ctest --preset fuzz -j "$jobs" || status=1
echo "== tests: win32"
wait "$background" || status=1
background=""
cat "$win32/tests.log"
exit $status
