# The Wine lanes of a win32 build tree, for scripts that run Windows programs
# (sourced: . cmake/winelanes.sh). cmake/wine-run.sh is the usual way in.
#
# A lane is BUILD_DIR/lanes/K (K = 1, 2, ...: the lanes any run may take) or
# BUILD_DIR/lanes/NAME (a lane kept for the runs that ask for it by name, such
# as scripts/run.sh's "run"), and holds
#   lock      a run holds it (flock) for as long as it uses the lane;
#   prefix/   a 32-bit Wine prefix, made once with wineboot (prefix/.ctimer-ready
#             when complete), with a virtual desktop of 1024x768 ("Default")
#             and no debugger for a program that crashes;
#   xvfb.pid, display
#             the lane's own Xvfb server and its display number, started by
#             the first run that needs it and left for later runs;
#   wineboot.log, xvfb.log.
# Two Wine runs in one prefix can hang each other, and windows of two runs on
# one display can take each other's focus, foreground, capture or menus: so a
# lane holds one run at a time, and runs in different lanes share nothing -
# neither Wine server, registry, desktop nor display. Each test that depends on
# something a run stores in the prefix (the panel size setting) sets it at its
# start, so it does not matter which lane a run gets.
#
# The functions work in scripts with set -e as without. Each expects the
# caller to hold nothing on fd 9 but a lane's lock, and closes fd 9 for every
# process it starts, so that no Wine server, Wine helper or display holds a
# lane's lock: the display outlives the run, and would keep the lane busy.

# wine_lane_count: prints how many lanes runs are spread over: CTIMER_WINE_LANES
# when set (a whole number from 1); otherwise 1 when a DISPLAY is given (every
# run goes to that one display), else half the processors this process may run
# on, from 1 to 4: a run keeps its program, its Wine server and its display
# busy, and beyond 4 lanes scripts/test.sh is no faster, as its other builds
# and tests (beside the Windows tests) then take as long.
wine_lane_count() {
  if [ -n "${CTIMER_WINE_LANES:-}" ]; then
    case $CTIMER_WINE_LANES in
      *[!0-9]* | 0*) echo "CTIMER_WINE_LANES=$CTIMER_WINE_LANES: the number of Wine lanes is a whole number from 1" >&2
                     return 2 ;;
    esac
    echo "$CTIMER_WINE_LANES"
  elif [ -n "${DISPLAY:-}" ]; then
    echo 1
  else
    n=$(($(nproc) / 2))
    [ "$n" -le 4 ] || n=4
    [ "$n" -ge 1 ] || n=1
    echo "$n"
  fi
}

# wine_lane_take BUILD_DIR: waits for a free lane among the first
# wine_lane_count ones (the lowest free one is taken), or for the lane named
# by CTIMER_WINE_LANE (letters, digits, - and _) when that is set; holds its
# lock on fd 9 and sets lane to its directory.
wine_lane_take() {
  if [ -n "${CTIMER_WINE_LANE:-}" ]; then
    case $CTIMER_WINE_LANE in
      *[!A-Za-z0-9_-]*) echo "CTIMER_WINE_LANE=$CTIMER_WINE_LANE: a lane's name is letters, digits, - and _" >&2
                        exit 2 ;;
    esac
    lane=$1/lanes/$CTIMER_WINE_LANE
    mkdir -p "$lane"
    exec 9>"$lane/lock"
    flock 9
    return 0
  fi
  lanes=$(wine_lane_count) || exit 2
  while :; do
    k=1
    while [ "$k" -le "$lanes" ]; do
      mkdir -p "$1/lanes/$k"
      exec 9>"$1/lanes/$k/lock"
      if flock -n 9; then
        lane=$1/lanes/$k
        return 0
      fi
      k=$((k + 1))
    done
    exec 9>&-
    sleep 0.1
  done
}

# wine_lane_env LANE: exports the Wine environment of the lane's prefix.
wine_lane_env() {
  export WINEPREFIX="$1/prefix"
  export WINEARCH=win32
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# wine_lane_cpu LANE: prints the processor that the lane's runs are bound to:
# of the processors this process may run on, in order, lane K of
# wine_lane_count N takes the one at (K - 1) * count / N, so that the lanes
# are spread over them, and a named lane the last one.
wine_lane_cpu() {
  awk -v lane="${1##*/}" -v lanes="$(wine_lane_count 2>/dev/null || echo 1)" '
    /^Cpus_allowed_list:/ {
      n = split($2, ranges, ",")
      for (i = 1; i <= n; i++) {
        if (split(ranges[i], r, "-") == 1) r[2] = r[1]
        for (c = r[1] + 0; c <= r[2] + 0; c++) cpu[count++] = c
      }
    }
    END {
      if (lane !~ /^[0-9]+$/) print cpu[count - 1]
      else print cpu[int((lane - 1) % lanes * count / lanes) % count]
    }' /proc/self/status
}

# What a prefix is made with changes: a prefix made by an earlier version is
# made again.
WINE_LANE_PREFIX_VERSION=2

# wine_lane_enter LANE, with the lane's lock held: binds this shell and so
# every process it starts from now on to the lane's processor
# (wine_lane_cpu), exports the lane's Wine environment and DISPLAY (the
# caller's own DISPLAY when it has one, else the lane's Xvfb, started when it
# is not running), makes the prefix when it is not complete and names its
# desktop (wine_lane_desktop). Exits with status 1 when the display or the
# prefix cannot be made.
#
# The binding: a Windows program, its Wine server and the display answer one
# another all the time, and on this kind of virtual machine each answer that
# has to wake another processor costs far more than the work; on one
# processor the panel's long tests run about four times as fast.
wine_lane_enter() {
  cpu=$(wine_lane_cpu "$1")
  read -r self _ </proc/self/stat
  taskset -pc "$cpu" "$self" >/dev/null 2>&1 || true
  wine_lane_env "$1"
  [ -n "${DISPLAY:-}" ] || wine_lane_display "$1" "$cpu" || exit 1
  if [ "$(cat "$WINEPREFIX/.ctimer-ready" 2>/dev/null)" != "$WINE_LANE_PREFIX_VERSION" ]; then
    rm -rf "$WINEPREFIX"
    if ! wineboot -i >"$1/wineboot.log" 2>&1 9>&-; then
      echo "wine lane $1: wineboot failed (see $1/wineboot.log)" >&2
      exit 1
    fi
    wineserver -w 9>&-
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1 9>&-
    # A program that crashes ends at once with the exception's status. Wine's
    # debugger would wait on a dialog that nobody sees, and a test would run
    # out of time instead of failing.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f \
      >/dev/null 2>&1 9>&-
    wineserver -w 9>&-
    echo "$WINE_LANE_PREFIX_VERSION" >"$WINEPREFIX/.ctimer-ready"
  fi
  wine_lane_desktop
}

# wine_lane_desktop, with the lane entered: makes the prefix name the
# desktop that CTIMER_DESKTOP gives (WIDTHxHEIGHT, a named desktop of its
# own) or, without it, the default one. The name in use is kept in
# prefix/.ctimer-desktop (none: "Default"), so that the registry is written
# only when it changes, and a run that was killed leaves no other size to
# the next.
wine_lane_desktop() {
  desktop=Default
  [ -z "${CTIMER_DESKTOP:-}" ] || desktop=D$CTIMER_DESKTOP
  [ "$(cat "$WINEPREFIX/.ctimer-desktop" 2>/dev/null || echo Default)" != "$desktop" ] || return 0
  [ "$desktop" = Default ] ||
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$desktop" /d "$CTIMER_DESKTOP" /f >/dev/null 2>&1 9>&-
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$desktop" /f >/dev/null 2>&1 9>&-
  echo "$desktop" >"$WINEPREFIX/.ctimer-desktop"
}

# wine_lane_display LANE CPU, with the lane's lock held and its Wine
# environment exported: exports DISPLAY as the lane's Xvfb, which is started
# (on this shell's processors) when it is not running, else moved to CPU. The server picks a free display number itself (-displayfd), so
# that lanes and build trees starting at once never share one; like every
# process of the lane it carries the lane's WINEPREFIX. Status 1 when it does
# not start within 10 s.
wine_lane_display() {
  if [ -s "$1/display" ] && kill -0 "$(cat "$1/xvfb.pid" 2>/dev/null || echo 0)" 2>/dev/null &&
     [ -S "/tmp/.X11-unix/X$(cat "$1/display")" ]; then
    # On the lane's processor, which may not be the one it was started on.
    taskset -apc "$2" "$(cat "$1/xvfb.pid")" >/dev/null 2>&1 || true
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
    return 0
  fi
  # A Wine server left from an earlier display would keep its desktop there.
  wineserver -k 2>/dev/null 9>&- || true
  rm -f "$1/display"
  : >"$1/display.new"
  setsid Xvfb -displayfd 8 -screen 0 2560x1440x24 -nolisten tcp \
    8>"$1/display.new" </dev/null >"$1/xvfb.log" 2>&1 9>&- &
  echo $! >"$1/xvfb.pid"
  i=0
  until grep -q '^[0-9][0-9]*$' "$1/display.new"; do
    if [ $i -ge 100 ] || ! kill -0 "$(cat "$1/xvfb.pid")" 2>/dev/null; then
      echo "wine lane $1: Xvfb did not start:" >&2
      cat "$1/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
    i=$((i + 1))
  done
  mv "$1/display.new" "$1/display"
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}

# wine_lane_displayed LANE: true when the lane's Xvfb is running.
wine_lane_displayed() {
  [ -f "$1/xvfb.pid" ] && kill -0 "$(cat "$1/xvfb.pid")" 2>/dev/null
}

# wine_lane_stop LANE [KEEP_DISPLAY], as soon as no run holds the lane: stops
# its Wine server with every Wine process of it, then its Xvfb unless
# KEEP_DISPLAY is 1. Returns when they have ended.
wine_lane_stop() {
  (
    exec 9>"$1/lock"
    flock 9
    if [ -d "$1/prefix" ]; then
      WINEPREFIX="$1/prefix" wineserver -k 2>/dev/null 9>&- || true
      WINEPREFIX="$1/prefix" wineserver -w 2>/dev/null 9>&- || true
    fi
    if [ -f "$1/xvfb.pid" ] && [ "${2:-0}" != 1 ]; then
      pid=$(cat "$1/xvfb.pid")
      rm -f "$1/xvfb.pid" "$1/display"
      kill "$pid" 2>/dev/null || true
      # Ended once it is gone or a zombie (for its parent to reap).
      i=0
      while [ $i -lt 50 ]; do
        case $(ps -o stat= -p "$pid" 2>/dev/null || true) in '' | Z*) break ;; esac
        sleep 0.1
        i=$((i + 1))
      done
    fi
  )
}

# wine_lanes BUILD_DIR: prints the directories of the build tree's lanes, one
# a line: every one, or only the lane named by CTIMER_WINE_LANE when that is
# set.
wine_lanes() {
  for l in "$1"/lanes/*/; do
    l=${l%/}
    [ -d "$l" ] || continue
    [ -z "${CTIMER_WINE_LANE:-}" ] || [ "${l##*/}" = "$CTIMER_WINE_LANE" ] || continue
    echo "$l"
  done
}

# wine_lanes_displayed BUILD_DIR: prints the names of those lanes (wine_lanes)
# whose Xvfb is running, on one line, or "none".
wine_lanes_displayed() {
  shown=$(wine_lanes "$1" | while read -r l; do wine_lane_displayed "$l" && echo "${l##*/}"; done)
  echo ${shown:-none}
}

# wine_lanes_stop BUILD_DIR [KEPT]: wine_lane_stop for each of those lanes
# (wine_lanes), all at once, keeping the displays of the lanes that KEPT names
# (as wine_lanes_displayed prints them).
wine_lanes_stop() {
  wine_lanes "$1" | {
    while read -r l; do
      case " ${2:-} " in *" ${l##*/} "*) keep=1 ;; *) keep=0 ;; esac
      wine_lane_stop "$l" "$keep" &
    done
    wait
  }
  return 0
}
