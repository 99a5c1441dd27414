#!/bin/sh
# Ends the Wine runs of the build tree BUILD_DIR (see wine-run.sh), for a
# script's end:
#   wine-stop.sh BUILD_DIR KEEP_DISPLAY
# Stops the Wine server of the tree's prefix, under the runs' lock so that no
# run of another script is cut short; and, unless KEEP_DISPLAY is 1, the
# display that wine-run.sh started for the tree. A script notes at its start
# whether a display was running (wine-stop.sh BUILD_DIR --had-display prints
# 1 or 0) and keeps it then.
set -u
[ $# -eq 2 ] || { echo "usage: wine-stop.sh BUILD_DIR KEEP_DISPLAY|--had-display" >&2; exit 2; }
build=$1
if [ "$2" = --had-display ]; then
  if [ -f "$build/xvfb.pid" ] && kill -0 "$(cat "$build/xvfb.pid")" 2>/dev/null; then echo 1; else echo 0; fi
  exit 0
fi
if [ -d "$build/wine" ]; then
  (
    exec 9>"$build/wine.lock"
    flock 9
    export WINEPREFIX="$build/wine"
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  )
fi
if [ "$2" != 1 ] && [ -f "$build/xvfb.pid" ]; then
  kill "$(cat "$build/xvfb.pid")" 2>/dev/null || true
  rm -f "$build/xvfb.pid" "$build/xvfb.display"
fi
exit 0
