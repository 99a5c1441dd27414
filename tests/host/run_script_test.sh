#!/bin/sh
# scripts/run.sh as a user meets it, from a directory of their own and with
# no display: the paths in its arguments are where the user stands, it prints
# nothing of the build when nothing needs building, and no process that it
# started (the Xvfb display, the Wine server and its helpers) outlives it.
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

[ "$status" = 0 ] && echo "scripts/run.sh from $work: paths, quiet build, nothing left running"
exit $status
