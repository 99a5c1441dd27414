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

# The processes of the build tree's Wine prefix: every Wine process and the
# display that cmake/wine-run.sh starts carry its WINEPREFIX.
prefix_processes() {
  for environment in /proc/[0-9]*/environ; do
    { tr '\0' '\n' <"$environment" | grep -qx "WINEPREFIX=$build/wine" &&
        echo "${environment%/environ}: $(tr '\0' ' ' <"${environment%/environ}/cmdline")"; } 2>/dev/null
  done
}

# The earlier tests' display and Wine server go first, so that the script's
# runs start their own.
(
  exec 9>"$build/wine.lock"
  flock 9
  export WINEPREFIX="$build/wine"
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  if [ -f "$build/xvfb.pid" ]; then
    kill "$(cat "$build/xvfb.pid")" 2>/dev/null
    rm -f "$build/xvfb.pid" "$build/xvfb.display"
  fi
)
sleep 0.2
left=$(prefix_processes)
[ -z "$left" ] || fail "processes of the prefix before the run: $left"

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
[ ! -e "$build/xvfb.pid" ] || fail "the display's pid file is left: $(cat "$build/xvfb.pid")"

[ "$status" = 0 ] && echo "scripts/run.sh from $work: paths, quiet build, nothing left running"
exit $status
