#!/bin/sh
# Builds the benchmarks (preset bench, g++ optimised; preset win32 for those
# run through the real DLL under Wine), runs them and prints one table of the
# speed goals: row, ours, peer, ratio, goal, met or not.
#   scripts/bench.sh [REPETITIONS]     (default 5)
#
# Every benchmark program prints its rows in one format (tab-separated, see
# bench/benchrow.h):
#   row   NAME  OURS  PEER  RATIO  GOAL        GOAL is "<= X", ">= X", "< X" or "> X"
#   cell  GROUP NAME  OURS  PEER  RATIO  GOAL  one cell of a group row
# A row whose RATIO is "-" was not measured and shows as "not run". The table
# holds the rows; the cells go to build/bench/cells.txt and each program's
# own report to build/bench/NAME.log.
#
# Each pair runs side by side in one program, both in every repetition, the
# repetitions interleaved at random (the programs under Wine make their own
# rounds, by turns); the least time of each is taken. Exits 1 when a measured
# row misses its goal or a benchmark program fails.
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

# The rows measured through the real DLL under Wine (preset win32, programs
# in bench/host/): evaluate in each mode, a gate toggling at every event
# included, against a bare evaluate making the same pin calls through the
# same interface (evaluate_bench); a pin event through the host's kernel
# and session against the bare evaluate loop of the same DLL, and the model
# in the host against a model that makes only its pin calls (host_bench); a
# frame with no panel shown (frame_bench); ten million frames with --csv
# against -q (rows_bench). They run in the build tree's Wine lane 1; at the
# end its session stops if these runs started it.
win32=build/win32
running=$(cmake/wine-stop.sh "$win32" --running)
trap 'cmake/wine-stop.sh "$win32" "$running" 1' EXIT
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target evaluate_bench host_bench frame_bench rows_bench >/dev/null
failed=""
for program in evaluate_bench host_bench frame_bench rows_bench; do
  if ! cmake/wine-run.sh "$win32" "$win32/bin/$program.exe" >"$out/$program.log" 2>&1; then
    failed="$failed $program"
  fi
  # The programs under Wine end their lines with CR LF.
  tr -d '\r' <"$out/$program.log" | grep -E '^(row|cell)	' >>"$rows" || true
done

# The batch row (bench/host/batchbench.sh): a scenario's share of a batch of
# 40 in one call of cthost.exe against a call of its own, each call through
# cmake/wine-run.sh with a fresh Wine start, as scripts/run.sh makes it; in
# the tree's Wine lane "batchbench", whose session it ends.
cmake --build --preset win32 --target cthost >/dev/null
if ! bench/host/batchbench.sh "$win32" "$out" >"$out/batch_bench.log" 2>&1; then
  failed="$failed batch_bench"
fi
grep -E '^(row|cell)	' "$out/batch_bench.log" >>"$rows" || true

# A whole run over a big VCD against vcd2fst converting it, and the run's
# peak memory (scripts/bigvcd.sh, in the same Wine lane).
if ! scripts/bigvcd.sh 600 >"$out/bigvcd.log" 2>&1; then
  grep -q '^row	' "$out/bigvcd.log" || failed="$failed bigvcd"
fi
grep -E '^row	' "$out/bigvcd.log" >>"$rows" || true

grep '^cell	' "$rows" | cut -f2- >"$out/cells.txt" || true

status=0
awk -F'\t' '
  $1 != "row" { next }
  {
    split($6, goal, " ")
    if ($5 == "-") verdict = "not run"
    else if (goal[1] == "<=") verdict = ($5 + 0 <= goal[2] + 0) ? "met" : "not met"
    else if (goal[1] == "<") verdict = ($5 + 0 < goal[2] + 0) ? "met" : "not met"
    else if (goal[1] == ">") verdict = ($5 + 0 > goal[2] + 0) ? "met" : "not met"
    else verdict = ($5 + 0 >= goal[2] + 0) ? "met" : "not met"
    if (verdict == "not met") missed = 1
    printf "| %s | %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6, verdict
  }
  BEGIN { print "| row | ours | peer | ratio | goal | met |"; print "|---|---|---|---|---|---|" }
  END { exit missed }
' "$rows" || status=$?
for program in $failed; do
  echo "scripts/bench.sh: $program failed, see $out/$program.log" >&2
  status=1
done
exit $status
