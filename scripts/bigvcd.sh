#!/bin/sh
# The big-dump benchmark (not a test): writes a VCD of MEGABYTES (2048 unless
# given; bench/host/bigvcd.cpp: a 10 MHz clock, a gate, resets and an 8-bit
# counter), then runs the real cthost.exe of the win32 build under Wine on it
# and prints
#   - the read speed: the file's size over the time of a run that reads and
#     checks the whole dump but simulates 1 ns of it, less the time of the same
#     run on a dump of a few lines (Wine's start and the model's load), with
#     the file in the page cache;
#   - the whole run against GTKWave's vcd2fst: the time of cthost's run that
#     checks the dump and plays every change through the model in COUNT
#     (--mode count -q), and the time of vcd2fst converting the same file,
#     side by side in ROUNDS rounds (5 unless given), the two by turns, the
#     least time of each, and their ratio;
#   - the peak memory: the largest resident set of the Wine process that runs
#     cthost.exe (/usr/bin/time's maximum resident set size, which counts
#     every page the process touched, Wine's own included), for the read run
#     and for the whole runs;
# and the goals, met or not (exit status 1 when one is not met). The last two
# lines are the rows of scripts/bench.sh (bench/benchrow.h), which runs this
# script on 600 MB.
#
#   scripts/bigvcd.sh [MEGABYTES [ROUNDS]]
#
# cthost.exe runs with every processor this script may use, as a user's run
# does (the reader checks a long dump in parts side by side and reads the
# changes ahead of the kernel on a thread of its own), in one of the build
# tree's Wine lanes. The dump is kept in build/bigvcd/ for later runs of the
# same size.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
megabytes=${1:-2048}
rounds=${2:-5}
case $megabytes$rounds in
  *[!0-9]*) echo "usage: scripts/bigvcd.sh [MEGABYTES [ROUNDS]]" >&2; exit 2 ;;
esac
goal_mb_s=250
goal_peak_mb=64
goal_ratio=0.5

build="$root/build/win32"
out="$root/build/bigvcd"
mkdir -p "$out"
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target cthost ctimer >/dev/null

if [ ! -x "$out/bigvcd" ] || [ "$root/bench/host/bigvcd.cpp" -nt "$out/bigvcd" ]; then
  g++ -O2 -o "$out/bigvcd" "$root/bench/host/bigvcd.cpp"
fi
vcd="$out/big-$megabytes.vcd"
if [ ! -f "$vcd" ]; then
  echo "writing $vcd ..."
  "$out/bigvcd" "$megabytes" "$vcd.part"
  mv "$vcd.part" "$vcd"
fi
small="$out/small.vcd"
"$out/bigvcd" 0 "$small"
bytes=$(stat -c %s "$vcd")
cat "$vcd" >/dev/null   # into the page cache

calc() { awk "BEGIN { print ($1) }"; }

# The runs made here hold one of the build tree's Wine lanes (lane 1 outside
# ctest: its prefix, session and display as cthost's tests use them;
# cmake/winelanes.sh) for the whole script; at its end the lane's session
# stops if the script started it.
. "$root/cmake/winelanes.sh"
processors=$(wine_lane_cpus | paste -sd, -)
wine_lane_take "$build"
running=$(wine_lanes_running "$build")
wine_lane_enter "$lane"
finish() {
  wine_lane_leave "$lane"
  exec 9>&-
  wine_lanes_stop "$build" "$running" "${lane##*/}"
}
trap finish EXIT
trap 'exit 130' INT TERM

# run NAME VCD ARGS...: runs cthost.exe; sets seconds, peak_kb and the
# summary line; stops the script when cthost fails.
run() {
  name=$1
  file=$2
  shift 2
  start=$(date +%s.%N)
  if ! /usr/bin/time -f "%M" -o "$out/time.txt" taskset -c "$processors" wine "$build/bin/cthost.exe" \
      --vcd "$file" --clk clk --ce en --rst rst -q "$@" >"$out/$name.out" 2>"$out/$name.err" 9>&-; then
    echo "$name run: cthost failed:"
    cat "$out/$name.err"
    exit 1
  fi
  end=$(date +%s.%N)
  seconds=$(calc "$end - $start")
  peak_kb=$(tail -n 1 "$out/time.txt")
  summary=$(grep '^summary:' "$out/$name.out" || true)
}

# The least of a few times is taken.
least() { if [ -z "$1" ] || [ "$(calc "$2 < $1")" = 1 ]; then echo "$2"; else echo "$1"; fi; }
start_seconds=""
for i in 1 2 3; do
  run start "$small" --until 1ns
  start_seconds=$(least "$start_seconds" "$seconds")
done
read_seconds=""
for i in 1 2; do
  run read "$vcd" --until 1ns
  read_seconds=$(least "$read_seconds" "$(calc "$seconds - $start_seconds")")
done
read_peak_kb=$peak_kb

# The whole run and vcd2fst by turns, cthost first in odd rounds.
peer=$(command -v vcd2fst || true)
whole_seconds=""
whole_peak_kb=0
peer_seconds=""
convert() {
  start=$(date +%s.%N)
  if ! "$peer" "$vcd" "$out/peer.fst" >"$out/peer.out" 2>&1; then
    echo "vcd2fst failed:"
    cat "$out/peer.out"
    exit 1
  fi
  end=$(date +%s.%N)
  peer_seconds=$(least "$peer_seconds" "$(calc "$end - $start")")
  rm -f "$out/peer.fst" "$out/peer.fst.hier"
}
i=1
while [ "$i" -le "$rounds" ]; do
  if [ -n "$peer" ] && [ $((i % 2)) = 0 ]; then convert; fi
  run whole "$vcd"
  whole_seconds=$(least "$whole_seconds" "$seconds")
  [ "$peak_kb" -gt "$whole_peak_kb" ] && whole_peak_kb=$peak_kb
  whole_summary=$summary
  if [ -n "$peer" ] && [ $((i % 2)) = 1 ]; then convert; fi
  i=$((i + 1))
done

mb=$(calc "$bytes / 1000000")
mb_s=$(calc "$mb / $read_seconds")
peak_kb=$read_peak_kb
[ "$whole_peak_kb" -gt "$peak_kb" ] && peak_kb=$whole_peak_kb
peak_mb=$(calc "$peak_kb / 1024")

verdict() { if [ "$1" = 1 ]; then echo "met"; else echo "NOT MET"; fi; }
speed_met=$(calc "$mb_s >= $goal_mb_s")
peak_met=$(calc "$peak_mb < $goal_peak_mb")
ratio_met=1
if [ -n "$peer" ]; then
  ratio=$(calc "$whole_seconds / $peer_seconds")
  ratio_met=$(calc "$ratio <= $goal_ratio")
fi

printf 'dump: %s, %.0f MB\n' "$vcd" "$mb"
printf 'Wine start and model load: %.2f s\n' "$start_seconds"
printf 'read and check: %.2f s, %.0f MB/s (goal >= %d MB/s: %s)\n' "$read_seconds" "$mb_s" "$goal_mb_s" "$(verdict "$speed_met")"
printf 'whole run: %.2f s (least of %d); %s\n' "$whole_seconds" "$rounds" "$whole_summary"
if [ -n "$peer" ]; then
  printf 'vcd2fst: %.2f s (least of %d); whole run / vcd2fst %.3f (goal <= %s: %s)\n' "$peer_seconds" "$rounds" \
    "$ratio" "$goal_ratio" "$(verdict "$ratio_met")"
else
  echo "vcd2fst: not installed (scripts/setup.sh installs it)"
fi
printf 'peak memory: %.1f MB (read run %.1f MB, whole runs %.1f MB; goal < %d MB: %s)\n' \
  "$peak_mb" "$(calc "$read_peak_kb / 1024")" "$(calc "$whole_peak_kb / 1024")" \
  "$goal_peak_mb" "$(verdict "$peak_met")"
# The rows of scripts/bench.sh.
name="whole VCD run (check and play) vs vcd2fst, $(printf '%.0f' "$mb") MB (win32 under Wine)"
if [ -n "$peer" ]; then
  printf 'row\t%s\t%.3g s\t%.3g s\t%.3f\t<= %s\n' "$name" "$whole_seconds" "$peer_seconds" "$ratio" "$goal_ratio"
else
  printf 'row\t%s\t%.3g s\t-\t-\t<= %s\n' "$name" "$whole_seconds" "$goal_ratio"
fi
printf 'row\tpeak memory of a VCD run, MB (Wine process, %.0f MB dump)\t%.1f MB\t-\t%.1f\t< %d\n' "$mb" \
  "$peak_mb" "$peak_mb" "$goal_peak_mb"
[ "$speed_met" = 1 ] && [ "$peak_met" = 1 ] && [ "$ratio_met" = 1 ]
