#!/bin/sh
# Ends the Wine runs of the build tree BUILD_DIR (see wine-run.sh), for a
# script's end:
#   wine-stop.sh BUILD_DIR KEPT
# For each of the tree's Wine lanes (cmake/winelanes.sh; only the lane named
# by CTIMER_WINE_LANE when that is set), as soon as no run holds it - so that
# no run of another script is cut short: stops every Wine process of the
# lane, then its display unless KEPT names the lane. A script notes at its
# start which lanes have a display running (wine-stop.sh BUILD_DIR
# --had-display prints their names, or "none") and keeps those.
set -u
[ $# -eq 2 ] || { echo "usage: wine-stop.sh BUILD_DIR KEPT|--had-display" >&2; exit 2; }
. "$(dirname "$0")/winelanes.sh"
if [ "$2" = --had-display ]; then
  wine_lanes_displayed "$1"
else
  wine_lanes_stop "$1" "$2"
fi
exit 0
