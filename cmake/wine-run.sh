#!/bin/sh
# Runs a Windows program under Wine for the build tree BUILD_DIR:
#   wine-run.sh BUILD_DIR PROGRAM.exe [ARGUMENTS...]
# or, without a program, only makes the prefix and the session of every lane
# that ctest hands out ready (all at once; the lane of CTIMER_WINE_LANE alone
# when that is set):
#   wine-run.sh BUILD_DIR
#
# The run goes to one of the build tree's Wine lanes (cmake/winelanes.sh):
# the lane ctest gave the test, or the one CTIMER_WINE_LANE names
# (scripts/run.sh's runs go to "run"), else lane 1; it waits while another
# run holds that lane. The lane's session - its Wine server and desktop, and
# without a DISPLAY its Xvfb - is left running for later runs: ctest's
# wine_lanes_stop, scripts/test.sh and the scripts that use a lane stop it
# (cmake/wine-stop.sh). The desktop is 1024x768 unless CTIMER_DESKTOP gives
# another size (for example 1920x1080). The exit status is the program's.
set -u
[ $# -ge 1 ] || { echo "usage: wine-run.sh BUILD_DIR [PROGRAM [ARGS...]]" >&2; exit 2; }
build=$(cd "$1" && pwd); shift
. "$(dirname "$0")/winelanes.sh"

if [ $# -eq 0 ] && [ -z "${CTIMER_WINE_LANE:-}" ]; then
  count=$(wine_lane_count) || exit 2
  k=1
  pids=""
  while [ "$k" -le "$count" ]; do
    (
      CTIMER_WINE_LANE=$k
      wine_lane_take "$build"
      wine_lane_enter "$lane"
      wine_lane_leave "$lane"
    ) &
    pids="$pids $!"
    k=$((k + 1))
  done
  status=0
  for pid in $pids; do wait "$pid" || status=1; done
  exit $status
fi

wine_lane_take "$build"
wine_lane_enter "$lane"
status=0
[ $# -eq 0 ] || wine "$@" 9>&- || status=$?
wine_lane_leave "$lane"
exit $status
