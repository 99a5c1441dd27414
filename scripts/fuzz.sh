#!/bin/sh
# The longer fuzz campaign: builds the fuzz preset (clang, libFuzzer, ASan and
# UBSan) and runs every target of fuzz/*.cpp and fuzz/host/*.cpp in turn for
# SECONDS each:
#   scripts/fuzz.sh [SECONDS]        (default 300)
# The build tree is build/fuzz, or FUZZ_BUILD_DIR when that is set. Each
# target keeps its corpus in <tree>/fuzz/corpus/<name> (<tree>/fuzz/host/corpus/
# <name> for the host's), so a later campaign goes on from where this one
# stopped; seeds come from fuzz/seeds/<name> (fuzz/host/seeds/<name>) when
# there are any. A target that finds a fault stops with its input saved in
# its directory of the tree (crash-*, leak-*, timeout-*), and the script exits
# non-zero after running the rest.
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

status=0
# The text library's targets (fuzz/*.cpp, fuzz_NAME) and the host readers'
# (fuzz/host/*.cpp, fuzz_host_NAME), each run in its own part of the tree.
for source in fuzz/*.cpp fuzz/host/*.cpp; do
  dir=$(dirname "$source")
  name=$(basename "$source" .cpp)
  target=fuzz_$name
  [ "$dir" = fuzz/host ] && target=fuzz_host_$name
  out=$tree/$dir
  mkdir -p "$out/corpus/$name"
  set -- "corpus/$name"
  [ -d "$dir/seeds/$name" ] && set -- "$@" "$root/$dir/seeds/$name"
  echo "== $target: $seconds s"
  if ! (cd "$out" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
          -print_final_stats=1 "$@"); then
    echo "$target found a fault" >&2
    status=1
  fi
done
exit $status
