#!/bin/sh
# The main job: builds ctimer.dll and the host simulator, then runs the host
# under Wine.
#
# With no arguments: the host's built-in demonstration (a 1 kHz clock through
# the four modes) with its table of readings, then pictures of the panel as it
# ends, at both sizes: build/win32/panel-x1.png and build/win32/panel-x2.png.
# With arguments: cthost with those arguments (scripts/run.sh --help).
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target ctimer cthost >&2
build=$(pwd)/build/win32
cthost() { cmake/wine-run.sh "$build" "$build/bin/cthost.exe" "$@"; }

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
