#!/bin/sh
# Runs a Windows program under Wine for the build tree BUILD_DIR:
#   wine-run.sh BUILD_DIR PROGRAM.exe [ARGUMENTS...]
# or, without a program, only makes the display and the prefix of every lane
# that runs may take ready (all at once; the lane of CTIMER_WINE_LANE alone
# when that is set):
#   wine-run.sh BUILD_DIR
#
# - Each run takes a free Wine lane of the build tree (cmake/winelanes.sh):
#   a prefix of its own in BUILD_DIR/lanes/K/prefix and, without a DISPLAY,
#   an Xvfb of its own, held by this one run until it ends. Runs started at
#   once (ctest -j, a test that runs cthost.exe many times) go side by side,
#   as many as there are lanes (wine_lane_count: CTIMER_WINE_LANES, else
#   half the processors, from 1 to 4; 1 with a DISPLAY); more wait for a lane.
#   CTIMER_WINE_LANE=NAME keeps the run to the lane of that name instead
#   (scripts/run.sh's runs go to "run"), waiting while it is busy.
# - A prefix is 32-bit, made once with wineboot, with a virtual desktop so
#   that hiding or destroying a shown window does not wait for a window
#   manager, and so that the monitor size is fixed. The size is 1024x768
#   unless CTIMER_DESKTOP gives another (for example 1920x1080); each size is
#   its own named desktop, which the prefix names from the run that asks for
#   it until a run asks for another.
# - The run's Wine session (server, services, desktop) ends with it; the
#   lane's Xvfb is left running for later runs: scripts/test.sh stops them
#   all, scripts/run.sh the one its runs started.
# - The exit status is the program's.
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
[ $# -gt 0 ] || exit 0

wine "$@" 9>&-
status=$?

# The session ends with the run. Its Wine server and helpers (services, the
# desktop) keep the stderr of the run that started them, and a caller that
# reads that to its end (ctest, a test's subprocess) would wait until they
# leave by themselves, a second or more after the program; so they are
# stopped now (the server writes the registry out first), and the next run of
# the lane starts a new session.
wineserver -k 9>&-
wineserver -w 9>&-
exit $status
