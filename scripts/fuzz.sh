#!/bin/sh
# The longer fuzz campaign: builds the fuzz preset (clang, libFuzzer, ASan and
# UBSan) and runs every target of fuzz/*.cpp in turn for SECONDS each:
#   scripts/fuzz.sh [SECONDS]        (default 300)
# The build tree is build/fuzz, or FUZZ_BUILD_DIR when that is set. Each
# target keeps its corpus in <tree>/fuzz/corpus/<target>, so a later campaign
# goes on from where this one stopped; seeds come from fuzz/seeds/<target>
# when there are any. A target that finds a fault stops with its input saved
# in <tree>/fuzz/ (crash-*, leak-*, timeout-*), and the script exits non-zero
# after running the rest.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-300}
case $seconds in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

tree=${FUZZ_BUILD_DIR:-build/fuzz}
cmake --preset fuzz -B "$tree" >/dev/null
cmake --build "$tree"

out=$tree/fuzz
status=0
for source in fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  mkdir -p "$out/corpus/$name"
  set -- "corpus/$name"
  [ -d "fuzz/seeds/$name" ] && set -- "$@" "$root/fuzz/seeds/$name"
  echo "== fuzz_$name: $seconds s"
  if ! (cd "$out" && "./fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
          -print_final_stats=1 "$@"); then
    echo "fuzz_$name found a fault" >&2
    status=1
  fi
done
exit $status
