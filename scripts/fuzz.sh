#!/bin/sh
# The longer fuzz campaign: builds the fuzz preset (clang, libFuzzer, ASan and
# UBSan) with SECONDS per target and runs its tests, every target of
# fuzz/CMakeLists.txt, as many at once as there are processors:
#   scripts/fuzz.sh [SECONDS]        (default 300)
# The build tree is build/fuzz-campaign, or FUZZ_BUILD_DIR when that is set
# (the test command's build/fuzz keeps its short runs). Each target keeps its
# corpus in <tree>/fuzz/corpus/<target>, so a later campaign goes on from
# where this one stopped, and starts from its seed directories too. A target
# that finds a fault stops with its input saved in <tree>/fuzz/found/<target>/
# (crash-*, leak-*, timeout-*), and the script exits non-zero after the rest
# have run.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-300}
case $seconds in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

tree=${FUZZ_BUILD_DIR:-build/fuzz-campaign}
cmake --preset fuzz -B "$tree" -DCTIMER_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$tree"
ctest --test-dir "$tree" --output-on-failure -j "$(nproc)"
