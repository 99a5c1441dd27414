#!/bin/sh
# Ends the sessions of the build tree BUILD_DIR's Wine lanes (see
# cmake/winelanes.sh), each as soon as no run holds it, so that no run is cut
# short:
#   wine-stop.sh BUILD_DIR KEPT [LANE...]
# stops the lanes named (every lane of the tree when none is) except those
# that KEPT names. A script that uses a lane notes at its start which lanes'
# sessions run (wine-stop.sh BUILD_DIR --running prints their names, or
# "none") and keeps those at its end.
set -u
[ $# -ge 2 ] || { echo "usage: wine-stop.sh BUILD_DIR KEPT [LANE...] | --running" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
shift
. "$(dirname "$0")/winelanes.sh"
if [ "$1" = --running ]; then
  wine_lanes_running "$build"
else
  wine_lanes_stop "$build" "$@"
fi
exit 0
