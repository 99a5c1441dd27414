#!/bin/sh
# Runs a Windows program under Wine for the build tree BUILD_DIR:
#   wine-run.sh BUILD_DIR PROGRAM.exe [ARGUMENTS...]
# or, without a program, only makes the display and the prefix ready:
#   wine-run.sh BUILD_DIR
#
# - The Wine prefix lives in BUILD_DIR/wine (32-bit), made once with wineboot,
#   with a virtual desktop so that hiding or destroying a shown window does not
#   wait for a window manager, and so that the monitor size is fixed. The size
#   is 1024x768 unless CTIMER_DESKTOP gives another (for example 1920x1080); each
#   size is its own named desktop.
# - Without a DISPLAY, one Xvfb server is started for the build tree and left
#   running for later runs (scripts/test.sh stops it, scripts/run.sh the one
#   its runs started).
# - Runs are serialised with a lock: two Wine runs in one prefix can hang each other.
#   No Wine process holds it: the Wine server stays a few seconds after a run
#   (for the next run to use), and the next run must not wait for it to end.
#   scripts/run.sh and scripts/test.sh stop the server at their end.
# - The exit status is the program's.
set -u
[ $# -ge 1 ] || { echo "usage: wine-run.sh BUILD_DIR [PROGRAM [ARGS...]]" >&2; exit 2; }
build=$(cd "$1" && pwd); shift

export WINEPREFIX="$build/wine"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

exec 9>"$build/wine.lock"
flock 9

start_xvfb() {
  if [ -f "$build/xvfb.display" ]; then
    d=$(cat "$build/xvfb.display")
    pid=$(cat "$build/xvfb.pid" 2>/dev/null || echo 0)
    if kill -0 "$pid" 2>/dev/null && [ -S "/tmp/.X11-unix/X${d#:}" ]; then
      DISPLAY=$d; export DISPLAY; return 0
    fi
  fi
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  setsid Xvfb ":$n" -screen 0 2560x1440x24 -nolisten tcp </dev/null >"$build/xvfb.log" 2>&1 9>&- &
  echo $! >"$build/xvfb.pid"
  i=0
  while [ ! -S "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  echo ":$n" >"$build/xvfb.display"
  DISPLAY=":$n"; export DISPLAY
}

[ -n "${DISPLAY:-}" ] || start_xvfb

if [ ! -f "$WINEPREFIX/.ctimer-ready" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i >"$build/wineboot.log" 2>&1 9>&-
  wineserver -w 9>&-
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 9>&-
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1 9>&-
  wineserver -w 9>&-
  touch "$WINEPREFIX/.ctimer-ready"
fi
[ $# -gt 0 ] || exit 0

if [ -n "${CTIMER_DESKTOP:-}" ]; then
  name="D$CTIMER_DESKTOP"
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$name" /f >/dev/null 2>&1 9>&-
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$name" /d "$CTIMER_DESKTOP" /f >/dev/null 2>&1 9>&-
fi

wine "$@" 9>&-
status=$?

if [ -n "${CTIMER_DESKTOP:-}" ]; then
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 9>&-
  wineserver -w 9>&-
fi
exit $status
