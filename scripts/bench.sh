#!/bin/sh
# Builds the benchmarks (preset bench, g++ optimised), runs them and prints
# one table of the speed goals: row, ours, peer, ratio, goal, met or not.
#   scripts/bench.sh [REPETITIONS]     (default 5)
#
# Every benchmark program prints its rows in one format (tab-separated, see
# bench/textlib/pairtiming.h):
#   row   NAME  OURS  PEER  RATIO  GOAL        GOAL is "<= X" or ">= X"
#   cell  GROUP NAME  OURS  PEER  RATIO  GOAL  one cell of a group row
# A row whose RATIO is "-" was not measured and shows as "not run". The table
# holds the rows; the cells go to build/bench/cells.txt and each program's
# own report to build/bench/NAME.log.
#
# Each pair runs side by side in one program, both in every repetition, the
# repetitions interleaved at random; the least time of each is taken.
# Exits 1 when a measured row misses its goal.
set -eu
cd "$(dirname "$0")/.."
repetitions=${1:-5}
case $repetitions in
  '' | *[!0-9]*) echo "usage: scripts/bench.sh [REPETITIONS]" >&2; exit 2 ;;
esac

scripts/setup.sh >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

out=build/bench
rows=$out/rows.txt
: >"$rows"

# The text library: search, matching, conversion, formatting, replacement.
build/bench/bench/textlib_bench --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true >"$out/textlib_bench.log" 2>&1
grep -E '^(row|cell)	' "$out/textlib_bench.log" >>"$rows"

# The two rows measured through the real DLL under Wine (win32 preset): the
# evaluate loop in each mode, a gate toggling at every event included, against
# a bare loop that makes the same pin calls through the same interface; and
# the host kernel driving the DLL against the same host with a do-nothing
# model. Their programs print row lines in the same format and are run here;
# until they exist the rows stand as not run.
printf 'row\t%s\t-\t-\t-\t%s\n' \
  "evaluate, each mode, gate toggling at every event (win32 DLL under Wine)" "<= 1.2" \
  "host kernel with the DLL, 10 MHz clock, events/s (win32 under Wine)" ">= 0.85" >>"$rows"

grep '^cell	' "$rows" | cut -f2- >"$out/cells.txt" || true

awk -F'\t' '
  $1 != "row" { next }
  {
    split($6, goal, " ")
    if ($5 == "-") verdict = "not run"
    else if (goal[1] == "<=") verdict = ($5 + 0 <= goal[2] + 0) ? "met" : "not met"
    else verdict = ($5 + 0 >= goal[2] + 0) ? "met" : "not met"
    if (verdict == "not met") missed = 1
    printf "| %s | %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6, verdict
  }
  BEGIN { print "| row | ours | peer | ratio | goal | met |"; print "|---|---|---|---|---|---|" }
  END { exit missed }
' "$rows"
