#!/bin/sh
# scripts/run.sh as a user meets it, from a directory of their own and with
# no display: the paths in its arguments are where the user stands, it prints
# nothing of the build when nothing needs building, and no process that it
# started (the Xvfb display, the Wine server and its helpers) outlives it; a
# live run does not show its panel on the display that nobody sees, but ends
# at the end of its run; a second scripts/run.sh waits while the tree is
# being built.
#   run_script_test.sh SOURCE_DIR
# The build tree is SOURCE_DIR/build/win32, the one scripts/run.sh builds.
set -u
root=$(cd "$1" && pwd)
build=$root/build/win32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The processes of scripts/run.sh's Wine lane: every Wine process and the
# display that cmake/wine-run.sh starts carry the lane's WINEPREFIX. No other
# test uses that lane.
lane=$build/lanes/run
prefix_processes() {
  for environment in /proc/[0-9]*/environ; do
    { tr '\0' '\n' <"$environment" | grep -qxF "WINEPREFIX=$lane/prefix" &&
        echo "${environment%/environ}: $(tr '\0' ' ' <"${environment%/environ}/cmdline")"; } 2>/dev/null
  done
}

# The lane's session (its display and Wine server) left from earlier runs
# goes first, so that the script's runs start their own.
. "$root/cmake/winelanes.sh"
[ ! -d "$lane" ] || wine_lane_stop "$lane"
sleep 0.2
left=$(prefix_processes)
[ -z "$left" ] || fail "processes of the lane before the run: $left"

mkdir "$work/sub"
printf 'mode count\nclock 1kHz\nvcd wave.vcd ce en\nat 0.5s picture shot.png\n' >"$work/sub/scenario.txt"
printf '$timescale 1ms $end $var wire 1 ! en $end $enddefinitions $end\n#0\n$dumpvars 1! $end\n#700\n0!\n' \
  >"$work/sub/wave.vcd"

(cd "$work" && env -u DISPLAY "$root/scripts/run.sh" sub/scenario.txt --csv out.csv -q >"$work/out" 2>"$work/err")
run=$?
[ "$run" = 0 ] || fail "scripts/run.sh sub/scenario.txt: status $run"
[ ! -s "$work/err" ] || fail "scripts/run.sh wrote to stderr: $(cat "$work/err")"
grep -q '^summary: frames 10,' "$work/out" || fail "no summary: $(cat "$work/out")"
[ "$(tail -n 1 "$work/out.csv" 2>/dev/null | tr -d '\r')" = "0.7,3,700,00000700" ] ||
  fail "out.csv in the user's directory: $(cat "$work/out.csv" 2>&1)"
[ -s "$work/sub/shot.png" ] || fail "no picture beside the scenario"
[ ! -e "$work/shot.png" ] || fail "the picture in the user's directory"

left=$(prefix_processes)
[ -z "$left" ] || fail "processes that outlived scripts/run.sh: $left"
[ ! -e "$lane/session" ] || fail "the lane's session is left: $(cat "$lane/session")"

# bounded SECONDS OUT ERR COMMAND...: runs the command in the user's
# directory with no display, its output to OUT and ERR; after SECONDS it and
# every process of the lane are killed and the status is 124.
bounded() {
  limit=$1 out=$2 err=$3
  shift 3
  (cd "$work" && exec env -u DISPLAY "$@") >"$out" 2>"$err" &
  pid=$!
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt $((limit * 10)) ]; do
    sleep 0.1
    i=$((i + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" $(prefix_processes | sed 's|^/proc/\([0-9]*\):.*|\1|') 2>/dev/null
    wait "$pid" 2>/dev/null
    return 124
  fi
  wait "$pid"
}

# A live run on the lane's display, which nobody sees: the panel stays
# hidden, and the run ends at its end.
bounded 60 "$work/live.out" "$work/live.err" "$root/scripts/run.sh" --live --until 300ms -q
live=$?
[ "$live" = 0 ] || fail "scripts/run.sh --live --until 300ms: status $live (124: still running after 60 s)"
grep -q '^cthost: there is no display to show the panel on: it stays hidden' "$work/live.err" ||
  fail "the live run did not say that the panel stays hidden: $(cat "$work/live.err")"
grep -q '^summary: frames 10,' "$work/live.out" || fail "no summary of the live run: $(cat "$work/live.out")"

# While the tree is being built (its lock held, as by another
# scripts/run.sh), a second one says it waits, and does; then it runs.
exec 7>"$build/run-build.lock"
flock 7
(cd "$work" && exec env -u DISPLAY "$root/scripts/run.sh" --version) >"$work/second.out" 2>"$work/second.err" 7>&- &
second=$!
i=0
until grep -q '^scripts/run.sh: waiting for another scripts/run.sh to build ' "$work/second.err" || [ $i -ge 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
grep -q 'waiting for another' "$work/second.err" || fail "a second scripts/run.sh did not wait: $(cat "$work/second.err")"
kill -0 "$second" 2>/dev/null || fail "a second scripts/run.sh did not wait for the build: it ended"
[ ! -s "$work/second.out" ] || fail "a second scripts/run.sh ran before the build was done: $(cat "$work/second.out")"
exec 7>&-
wait "$second"
waited=$?
[ "$waited" = 0 ] || fail "the second scripts/run.sh: status $waited: $(cat "$work/second.err")"
grep -q '^cthost ' "$work/second.out" || fail "the second scripts/run.sh ran no cthost: $(cat "$work/second.out")"

left=$(prefix_processes)
[ -z "$left" ] || fail "processes that outlived the runs: $left"

[ "$status" = 0 ] && echo "scripts/run.sh from $work: paths, quiet build, nothing left running, a hidden live" \
  "panel, one build at a time"
exit $status
