#!/bin/sh
# The main job: builds ctimer.dll and the host simulator when they are out of
# date, then runs the host under Wine.
#
# With no arguments: the host's built-in demonstration (a 1 kHz clock through
# the four modes) with its table of readings, then pictures of the panel as it
# ends, at both sizes: build/win32/panel-x1.png and build/win32/panel-x2.png.
# With arguments: cthost with those arguments (scripts/run.sh --help), run in
# the current directory, so that the paths in them are where the user stands.
#
# Prints nothing of the build when nothing needs building. One build of the
# tree at a time: a second scripts/run.sh waits (saying so) until the first
# has built it, and finds nothing left to build. Its runs all go to the build
# tree's Wine lane "run" (cmake/winelanes.sh), which the tests never use: the
# panel size a run stores is the one later runs find, and the runs never wait
# for a test. Without a DISPLAY of the user's, the runs go to the lane's own
# display, which nobody sees: cthost is told so (CTHOST_UNSEEN_DISPLAY=1), and
# a live run keeps its panel hidden and ends at the end of its run. At its end
# it stops the lane's session (its Wine server and display) when its runs
# started it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/win32
export CTIMER_WINE_LANE=run
[ -n "${DISPLAY:-}" ] || export CTHOST_UNSEEN_DISPLAY=1

running=$("$root/cmake/wine-stop.sh" "$build" --running)
finish() { "$root/cmake/wine-stop.sh" "$build" "$running" run; }
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The tree's build lock, held on fd 8 while the tree is set up and built.
mkdir -p "$build"
exec 8>"$build/run-build.lock"
if ! flock -n 8; then
  echo "scripts/run.sh: waiting for another scripts/run.sh to build $build" >&2
  flock 8
fi
"$root/scripts/setup.sh" >&2 8>&-
(cd "$root" && cmake --preset win32 >/dev/null 8>&-)
# The build's own lines, except those it prints when it has nothing to do;
# its status comes out through fd 3.
built=$( { { b=0; (cd "$root" && cmake --build --preset win32 --target ctimer cthost 2>&1 8>&-) || b=$?; echo $b >&3; } |
           { grep --line-buffered -v -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' \
                  -e '^ninja: no work to do\.$' >&2 || true; }; } 3>&1 )
exec 8>&-
[ "$built" = 0 ] || exit "$built"

cthost() { "$root/cmake/wine-run.sh" "$build" "$build/bin/cthost.exe" "$@"; }

if [ $# -gt 0 ]; then
  status=0
  cthost "$@" || status=$?
  exit $status
fi

cthost
for size in x1 x2; do
  cthost -q --window-size "$size" --panel "$build/panel-$size.png" >/dev/null
  echo "panel picture ($size): $build/panel-$size.png"
done
# Back to the default size for later runs in this build tree.
cthost -q --window-size auto --until 1ms >/dev/null
