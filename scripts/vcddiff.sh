#!/bin/sh
# Compares the VCD reader of a commit with the reader of this worktree: both
# are built natively (g++ -O2, build/vcddiff/), with the same record program
# (tools/vcdrecords/main.cpp and tests/host/readers/vcdrecords.cpp of this
# worktree), and each prints a record of every damaged dump and of every
# file given (a folder stands for the files in it): the fault with its line,
# column and message, or what the dump plays. Prints the records that differ
# and how many were compared; exits 1 when any differs.
#
#   scripts/vcddiff.sh COMMIT [FILE|FOLDER...]
#   scripts/vcddiff.sh --write COMMIT
#
# With no file the fuzz seeds of the VCD target and the host's example dumps
# are read. --write writes the records of COMMIT's reader of the damaged dumps
# and of those seeds to tests/host/readers/vcdrecords.txt, which the test
# vcdrecords_test.cpp expects today's reader to give.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
write=""
if [ "${1:-}" = --write ]; then write=1; shift; fi
[ $# -ge 1 ] || { echo "usage: scripts/vcddiff.sh [--write] COMMIT [FILE|FOLDER...]" >&2; exit 2; }
commit=$(git rev-parse --verify "$1^{commit}")
shift
out=$root/build/vcddiff
mkdir -p "$out"

# builds TREE BUILD: the reader of the source tree TREE and the record
# program against it, as BUILD/vcdrecords.
builds() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_CXX_COMPILER=g++ >/dev/null
  cmake --build "$2" --target hostportable >/dev/null
  includes=""
  for room in files sim readers records run; do includes="$includes -I$1/host/$room"; done
  # shellcheck disable=SC2086
  g++ -O2 -std=c++17 $includes -I"$2/boundary" -I"$1/textscan" -I"$1/valuetext" \
    -I"$root/tests/host/readers" -o "$2/vcdrecords" "$root/tools/vcdrecords/main.cpp" \
    "$root/tests/host/readers/vcdrecords.cpp" "$2/host/libhostportable.a" "$2/host/files/libhostfiles.a" \
    "$2/libtextlib.a"
}

old=$out/$(git rev-parse --short "$commit")
if [ ! -f "$old/tree/CMakeLists.txt" ]; then
  rm -rf "$old"
  mkdir -p "$old/tree"
  git archive "$commit" | tar -x -C "$old/tree"
fi
builds "$old/tree" "$old/build"

# The seeds as relative names, so that the records name them alike on every
# machine.
seeds=$(ls -d fuzz/host/seeds/vcd/* host/examples/*.vcd)
if [ -n "$write" ]; then
  # shellcheck disable=SC2086
  "$old/build/vcdrecords" --damaged $seeds >tests/host/readers/vcdrecords.txt
  echo "wrote tests/host/readers/vcdrecords.txt: $(wc -l <tests/host/readers/vcdrecords.txt) records"
  exit 0
fi

builds "$root" "$out/here"
files=""
if [ $# -eq 0 ]; then
  files=$seeds
else
  for name in "$@"; do
    if [ -d "$name" ]; then files="$files $(find "$name" -type f | sort)"; else files="$files $name"; fi
  done
fi
# shellcheck disable=SC2086
"$old/build/vcdrecords" --damaged $files >"$out/old.txt"
# shellcheck disable=SC2086
"$out/here/vcdrecords" --damaged $files >"$out/new.txt"
count=$(wc -l <"$out/old.txt")
if diff "$out/old.txt" "$out/new.txt" >"$out/diff.txt"; then
  echo "vcddiff: $count records, all the same"
else
  head -n 40 "$out/diff.txt"
  echo "vcddiff: of $count records, $(grep -c '^<' "$out/diff.txt") differ (all in $out/diff.txt)"
  exit 1
fi
