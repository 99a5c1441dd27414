#!/bin/sh
# The batch row of scripts/bench.sh: what a scenario costs in a batch of 40
# scenarios in one call of cthost.exe, against a call of its own. Each call
# goes through cmake/wine-run.sh as scripts/run.sh makes it, with a fresh
# Wine start, as each scripts/run.sh has: the lane's session (its Xvfb, Wine
# server and desktop) is ended before the call, so that the call starts it.
#   bench/host/batchbench.sh BUILD_DIR OUT_DIR [ROUNDS]     (default 3)
# Prints one row in bench/benchrow.h's format:
#   ours = the batch's wall time / 40; peer = a call of one scenario (the
#   mean of the three kinds in the batch); goal <= 0.1.
# The rounds go by turns, the calls of one scenario then the batch, and the
# least time of each side is taken. Runs in the tree's Wine lane
# "batchbench", whose session it ends at its end.
set -eu
[ $# -ge 2 ] || { echo "usage: batchbench.sh BUILD_DIR OUT_DIR [ROUNDS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$2
rounds=${3:-3}
root=$(cd "$(dirname "$0")/../.." && pwd)
lane=batchbench
export CTIMER_WINE_LANE=$lane
count=40
kinds="gate-time frequency count-vcd"

# The batch: the examples that pass, by turns (count-vcd.txt with its VCD).
folder=$out/batch-scenarios
rm -rf "$folder"
mkdir -p "$folder"
cp "$root/host/examples/counter.vcd" "$folder/"
i=1
while [ $i -le $count ]; do
  set -- $kinds
  shift $((i % 3))
  cp "$root/host/examples/$1.txt" "$folder/$(printf %02d $i)-$1.txt"
  i=$((i + 1))
done

fresh() { "$root/cmake/wine-stop.sh" "$build" none "$lane"; }
trap fresh EXIT

# The wall seconds of a call of cthost.exe with these arguments, started
# afresh; exits when the call fails.
call() {
  fresh
  start=$(date +%s.%N)
  if ! "$root/cmake/wine-run.sh" "$build" "$build/bin/cthost.exe" "$@" >"$out/batchbench-call.log" 2>&1; then
    echo "batchbench: cthost $* failed:" >&2
    cat "$out/batchbench-call.log" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }'
}

# The lesser of two times; the second when the first is empty.
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }

peer=""
ours=""
r=1
while [ $r -le "$rounds" ]; do
  one=0
  for kind in $kinds; do
    t=$(call "$root/host/examples/$kind.txt" -q)
    one=$(echo "$one $t" | awk '{ print $1 + $2 / 3 }')
  done
  peer=$(least "$peer" "$one")
  t=$(call "$folder" -q --junit "$out/batchbench.xml")
  ours=$(least "$ours" "$(echo "$t $count" | awk '{ print $1 / $2 }')")
  echo "round $r: a call of its own $one s, the batch of $count $t s" >&2
  r=$((r + 1))
done

awk -v ours="$ours" -v peer="$peer" -v count="$count" 'function shown(s) {
    return s >= 1 ? sprintf("%.3g s", s) : sprintf("%.3g ms", s * 1000)
  }
  BEGIN {
    printf "row\ta scenario in a batch of %d in one call vs a call of its own, a fresh Wine start each (win32 under Wine)\t%s\t%s\t%.3f\t<= 0.1\n",
           count, shown(ours), shown(peer), ours / peer
  }'
