#!/bin/sh
# The big-dump benchmark (not a test): writes a VCD of MEGABYTES (2048 unless
# given; bench/host/bigvcd.cpp: a 10 MHz clock, a gate, resets and an 8-bit
# counter), then runs the real cthost.exe of the win32 build under Wine on it
# and prints
#   - the read speed: the file's size over the time of a run that reads and
#     checks the whole dump but simulates 1 ns of it, less the time of the same
#     run on a dump of a few lines (Wine's start and the model's load), with
#     the file in the page cache;
#   - the peak memory: the largest resident set of the Wine process that runs
#     cthost.exe (/usr/bin/time's maximum resident set size, which counts
#     every page the process touched, Wine's own included), for the read run
#     and for the whole run, which plays every change through the model;
# and the goals, met or not (exit status 1 when one is not met).
#
#   scripts/bigvcd.sh [MEGABYTES]
#
# The dump is kept in build/bigvcd/ for later runs of the same size.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
megabytes=${1:-2048}
goal_mb_s=250
goal_peak_mb=64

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
  if ! /usr/bin/time -f "%M" -o "$out/time.txt" wine "$build/bin/cthost.exe" --vcd "$file" \
      --clk clk --ce en --rst rst -q "$@" >"$out/$name.out" 2>"$out/$name.err" 9>&-; then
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
run whole "$vcd"
whole_seconds=$seconds
whole_peak_kb=$peak_kb
whole_summary=$summary

mb=$(calc "$bytes / 1000000")
mb_s=$(calc "$mb / $read_seconds")
peak_kb=$read_peak_kb
[ "$whole_peak_kb" -gt "$peak_kb" ] && peak_kb=$whole_peak_kb
peak_mb=$(calc "$peak_kb / 1024")

verdict() { if [ "$1" = 1 ]; then echo "met"; else echo "NOT MET"; fi; }
speed_met=$(calc "$mb_s >= $goal_mb_s")
peak_met=$(calc "$peak_mb < $goal_peak_mb")

printf 'dump: %s, %.0f MB\n' "$vcd" "$mb"
printf 'Wine start and model load: %.2f s\n' "$start_seconds"
printf 'read and check: %.2f s, %.0f MB/s (goal >= %d MB/s: %s)\n' "$read_seconds" "$mb_s" "$goal_mb_s" "$(verdict "$speed_met")"
printf 'whole run: %.2f s; %s\n' "$whole_seconds" "$whole_summary"
printf 'peak memory: %.1f MB (read run %.1f MB, whole run %.1f MB; goal < %d MB: %s)\n' \
  "$peak_mb" "$(calc "$read_peak_kb / 1024")" "$(calc "$whole_peak_kb / 1024")" \
  "$goal_peak_mb" "$(verdict "$peak_met")"
[ "$speed_met" = 1 ] && [ "$peak_met" = 1 ]
