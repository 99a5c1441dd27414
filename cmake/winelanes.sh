# The Wine lanes of a win32 build tree, for scripts that run Windows programs
# (sourced: . cmake/winelanes.sh). cmake/wine-run.sh is the usual way in.
#
# Two Wine runs in one prefix can hang each other, and windows of two runs on
# one display can take each other's focus, foreground, capture or menus: so a
# lane holds one run at a time, and runs in different lanes share nothing -
# neither Wine server, registry, desktop nor display. A tree holds
#   wineprefix/   the template: a 32-bit prefix made once with wineboot, with
#                 no debugger for a program that crashes (it ends at once with
#                 the exception's status; Wine's debugger would wait on a
#                 dialog that nobody sees), and keeper.exe (below);
#   lanes/K/      lane K, 1 to wine_lane_count, that ctest hands to its tests,
#   lanes/NAME/   or a lane kept for the runs that ask for it by name
#                 (scripts/run.sh's "run"). A lane holds
#     lock        held (flock) by the run that uses the lane, for its length;
#     prefix/     the template's files as hard links, except those that Wine
#                 writes in place - the registry files and the user's
#                 folders - which are copies of their own;
#     session     "CPU XVFB KEEPER DISPLAY DESKTOP" of the lane's session;
#     unfinished  present while a run is in the lane: one that was killed
#                 (a test's timeout) leaves it, and the next run starts the
#                 session afresh, without what the killed run left in it.
#
# The session, started by the first run that needs it and kept for the later
# ones until wine_lane_stop: the lane's Xvfb (unless the caller has a DISPLAY
# of its own), and a Wine session - the server and its helpers (services, the
# desktop) - started with no run's output, so that a run's output ends with
# its program (ctest reads it to its end), and kept from ending by
# keeper.exe, which holds the desktop open (Wine closes a desktop a second
# after its last program leaves). A run then costs its program's start. The
# desktop is a virtual one of CTIMER_DESKTOP's size (WIDTHxHEIGHT,
# WINE_LANE_DESKTOP unless given): hiding or destroying a window waits for
# no window manager, and the monitor size is fixed; a run that asks for
# another size starts the session afresh.
#
# The session runs on one processor: a Windows program, its Wine server and
# the display answer one another all the time, and on this kind of virtual
# machine each answer that wakes another processor costs far more than the
# work (the panel's soak tests run three to four times as fast). It takes
# one that no session of any tree on this machine holds (the lock
# WINE_LANE_CPU_LOCKS.N, held by the session's processes for as long as they
# run), so that trees do not pile onto one processor; when every processor
# is held, the session is bound to none.
#
# BUILD_DIR and LANE are absolute paths (Wine takes no other WINEPREFIX).
# The functions work in scripts with set -e as without. Each expects the
# caller to hold nothing on fd 9 but a lane's lock, and closes fd 9 for every
# process it starts, so that no Wine server, helper or display holds it.

# What the template is made with changes: one made by an earlier version is
# made again (and so every lane's prefix).
WINE_LANE_TEMPLATE_VERSION=3
# The desktop a run gets unless CTIMER_DESKTOP asks for another, and the
# screen of a lane's Xvfb, which holds the largest desktop a test asks for.
WINE_LANE_DESKTOP=1024x768
WINE_LANE_SCREEN=2560x1440x24

# wine_lane_count: prints how many lanes runs are spread over: CTIMER_WINE_LANES
# when set (a whole number from 1); otherwise 1 when a DISPLAY is given (every
# run goes to that one display), else as many as the processors this process
# may run on, from 1 to 8. A run waits on its Wine server and its display more
# than it computes, so a lane a processor keeps them busy: the Windows tests
# took 54 s in 2 lanes on 2 processors against 102 s in 1, and 17 s in 8
# lanes on 15 against 28 s in 4; beyond 8, the test command's other builds
# and tests take as long.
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
    n=$(nproc)
    [ "$n" -le 8 ] || n=8
    [ "$n" -ge 1 ] || n=1
    echo "$n"
  fi
}

# wine_lane_take BUILD_DIR: sets lane to the directory of the lane for this
# run and holds its lock on fd 9, waiting while another run holds it. The
# lane is the one CTIMER_WINE_LANE names (letters, digits, - and _), else the
# one ctest gave the test (its resource "lanes"), else lane 1.
wine_lane_take() {
  name=${CTIMER_WINE_LANE:-}
  case $name in
    *[!A-Za-z0-9_-]*) echo "CTIMER_WINE_LANE=$name: a lane's name is letters, digits, - and _" >&2
                      exit 2 ;;
  esac
  if [ -z "$name" ] && [ "${CTEST_RESOURCE_GROUP_0:-}" = lanes ]; then
    name=${CTEST_RESOURCE_GROUP_0_LANES#id:}   # id:K,slots:1
    name=${name%%,*}
  fi
  lane=$1/lanes/${name:-1}
  mkdir -p "$lane"
  exec 9>"$lane/lock"
  flock 9
}

# wine_lane_enter LANE, with the lane's lock held: makes the lane's prefix
# and starts its session when they are not as this run needs them, marks the
# lane unfinished, and exports the Wine environment and DISPLAY, with this
# shell, and so every process it starts from now on, on the session's
# processor. Exits with status 1 when the prefix or the session cannot be
# made, 2 on a bad CTIMER_DESKTOP.
wine_lane_enter() {
  desktop=${CTIMER_DESKTOP:-$WINE_LANE_DESKTOP}
  case $desktop in
    [1-9]*x[1-9]*) case ${desktop#*x}${desktop%%x*} in *[!0-9]*) desktop="" ;; esac ;;
    *) desktop="" ;;
  esac
  [ -n "$desktop" ] || { echo "CTIMER_DESKTOP=$CTIMER_DESKTOP: a desktop size is WIDTHxHEIGHT" >&2; exit 2; }
  export WINEPREFIX="$1/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -e "$1/unfinished" ] || ! wine_lane_made "$1" || ! wine_lane_running "$1" "$desktop"; then
    wine_lane_end "$1"
    wine_lane_prefix "$1" || exit 1
    wine_lane_start "$1" "$desktop" || { wine_lane_end "$1"; exit 1; }
  fi
  : >"$1/unfinished"
  wine_lane_bind "$cpu"
  DISPLAY=$display
  export DISPLAY
}

# wine_lane_leave LANE: marks the end of the run that entered the lane.
wine_lane_leave() {
  rm -f "$1/unfinished"
}

# wine_lane_running LANE DESKTOP: true when the lane's session runs, with a
# desktop of that size; sets cpu and display from it.
wine_lane_running() {
  read -r cpu xvfb keeper display shown 2>/dev/null <"$1/session" && [ "$shown" = "$2" ] &&
    kill -0 "$keeper" 2>/dev/null && { [ "$xvfb" = 0 ] || kill -0 "$xvfb" 2>/dev/null; }
}

# wine_lane_bind CPU: binds this shell (a subshell too), and so every process
# it starts from now on, to the processor CPU ("-": none).
wine_lane_bind() {
  [ "$1" != - ] || return 0
  read -r self _ </proc/self/stat
  taskset -pc "$1" "$self" >/dev/null
}

# wine_lane_template BUILD_DIR: makes the tree's template when it is not
# complete or from an earlier version; runs that need it at once wait for
# the one that makes it. Status 1 when it cannot be made.
wine_lane_template() {
  [ "$(cat "$1/wineprefix/.ctimer-ready" 2>/dev/null)" != "$WINE_LANE_TEMPLATE_VERSION" ] || return 0
  (
    exec 8>"$1/wineprefix.lock"
    flock 8
    template=$1/wineprefix
    [ "$(cat "$template/.ctimer-ready" 2>/dev/null)" != "$WINE_LANE_TEMPLATE_VERSION" ] || exit 0
    rm -rf "$template"
    export WINEPREFIX="$template"
    unset DISPLAY
    if ! { wineboot -i && wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
                              /v Debugger /d '' /f && wineserver -w; } >"$1/wineboot.log" 2>&1 8>&- 9>&-; then
      echo "wine template $template: wineboot failed (see $1/wineboot.log)" >&2
      exit 1
    fi
    # keeper.exe: once the desktop is up, reports "ready" on its output, then
    # holds the desktop until its session is ended.
    i686-w64-mingw32-gcc-posix -O2 -s -mwindows -o "$template/keeper.exe" -x c - <<'EOF' || exit 1
#include <windows.h>
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show)
{
    DWORD written;
    (void)instance; (void)previous; (void)line; (void)show;
    GetDesktopWindow();
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &written, NULL);
    for (;;)
        Sleep(INFINITE);
}
EOF
    echo "$WINE_LANE_TEMPLATE_VERSION" >"$template/.ctimer-ready"
  ) 9>&-
}

# wine_lane_made LANE: true when the lane's prefix is made from the tree's
# current template (its .ctimer-ready is then the template's own file).
wine_lane_made() {
  [ "$1/prefix/.ctimer-ready" -ef "${1%/lanes/*}/wineprefix/.ctimer-ready" ]
}

# wine_lane_prefix LANE, with the lane's lock held and its session ended:
# makes the lane's prefix from the template unless wine_lane_made. Status 1
# when the template cannot be made.
wine_lane_prefix() {
  ! wine_lane_made "$1" || return 0
  build=${1%/lanes/*}
  wine_lane_template "$build" || return 1
  rm -rf "$1/prefix" "$1/prefix.new"
  cp -al "$build/wineprefix" "$1/prefix.new"
  for file in "$1/prefix.new"/*.reg; do
    cp --remove-destination "$build/wineprefix/${file##*/}" "$file"
  done
  rm -rf "$1/prefix.new/drive_c/users"
  cp -a "$build/wineprefix/drive_c/users" "$1/prefix.new/drive_c/users"
  mv "$1/prefix.new" "$1/prefix"
}

# wine_lane_spawn LANE NAME COMMAND...: starts COMMAND in the background, in
# a session of its own, with its output to a fifo, its errors to
# LANE/NAME.log; waits for the first line it writes (its report that it is
# ready) and sets spawned to its process id and line to that line. Status 1
# when it ends without one.
wine_lane_spawn() {
  fifo=$1/$2.fifo
  log=$1/$2.log
  shift 2
  rm -f "$fifo"
  mkfifo "$fifo"
  setsid "$@" <"/dev/null" >"$fifo" 2>"$log" 9>&- &
  spawned=$!
  read -r line <"$fifo" || line=""
  rm -f "$fifo"
  [ -n "$line" ] || { echo "wine lane: $1 did not start:" >&2; cat "$log" >&2; return 1; }
}

# wine_lane_cpus: prints the processors this process may run on, one a line.
wine_lane_cpus() {
  awk '/^Cpus_allowed_list:/ {
         n = split($2, ranges, ",")
         for (i = 1; i <= n; i++) {
           if (split(ranges[i], r, "-") == 1) r[2] = r[1]
           for (c = r[1] + 0; c <= r[2] + 0; c++) print c
         }
       }' /proc/self/status
}

# The processors' locks: WINE_LANE_CPU_LOCKS.N for processor N, the same
# for every tree on the machine (the lanes' own test gives its own).
WINE_LANE_CPU_LOCKS=${WINE_LANE_CPU_LOCKS:-/tmp/ctimer-cpu}

# wine_lane_claim: sets cpu to the first processor this process may run on
# whose lock no one holds, and holds that lock on fd 7 (cpu "-" when every
# one is held); binds this shell to it.
wine_lane_claim() {
  cpu=-
  for c in $(wine_lane_cpus); do
    [ -w "$WINE_LANE_CPU_LOCKS.$c" ] || [ ! -e "$WINE_LANE_CPU_LOCKS.$c" ] || continue
    exec 7>>"$WINE_LANE_CPU_LOCKS.$c"
    if flock -n 7; then cpu=$c; break; fi
  done
  wine_lane_bind "$cpu"
}

# wine_lane_start LANE DESKTOP, with the lane's lock held, its Wine
# environment exported and no session running: starts the session (see
# above) and writes LANE/session; sets cpu and display. Status 1 when a part
# does not start.
wine_lane_start() {
  # The processor's lock stays open on fd 7 for the processes started here,
  # and so is held for as long as any of them runs.
  wine_lane_claim
  xvfb=0
  display=${DISPLAY:-}
  if [ -z "$display" ]; then
    # Xvfb picks a free display number itself (-displayfd), so that lanes and
    # trees starting at once never share one.
    wine_lane_spawn "$1" xvfb Xvfb -displayfd 1 -screen 0 "$WINE_LANE_SCREEN" -nolisten tcp || return 1
    xvfb=$spawned
    display=:$line
  fi
  DISPLAY=$display
  export DISPLAY
  echo "$cpu $xvfb 0 $display $2" >"$1/session"
  # The desktop and its size, set before anything opens it; then the keeper,
  # which opens it.
  for setting in "Explorer\\Desktops /v D$2 /d $2" "Explorer /v Desktop /d D$2"; do
    # shellcheck disable=SC2086 # the setting's words are the arguments
    wine reg add "HKCU\\Software\\Wine\\${setting%% *}" ${setting#* } /f \
      </dev/null >/dev/null 2>&1 9>&- || { echo "wine lane $1: the desktop cannot be set" >&2; return 1; }
  done
  wine_lane_spawn "$1" keeper wine "$WINEPREFIX/keeper.exe" || return 1
  exec 7>&-
  echo "$cpu $xvfb $spawned $display $2" >"$1/session"
}

# wine_lane_end LANE, with the lane's lock held: ends its session - every
# Wine process of its prefix, then its Xvfb - and returns when they have
# ended.
wine_lane_end() {
  if [ -d "$1/prefix" ]; then
    WINEPREFIX="$1/prefix" wineserver -k 2>/dev/null 9>&- || true
    WINEPREFIX="$1/prefix" wineserver -w 2>/dev/null 9>&- || true
  fi
  if read -r _ pid _ 2>/dev/null <"$1/session" && [ "$pid" != 0 ]; then
    kill "$pid" 2>/dev/null || true
    # Ended once it is gone or a zombie (for its parent to reap).
    i=0
    while [ $i -lt 50 ]; do
      case $(ps -o stat= -p "$pid" 2>/dev/null || true) in '' | Z*) break ;; esac
      sleep 0.1
      i=$((i + 1))
    done
  fi
  rm -f "$1/session" "$1/unfinished"
}

# wine_lane_stop LANE: ends the lane's session as soon as no run holds it.
wine_lane_stop() {
  (
    exec 9>"$1/lock"
    flock 9
    wine_lane_end "$1"
  )
}

# wine_lanes BUILD_DIR: prints the names of the build tree's lanes, one a line.
wine_lanes() {
  for l in "$1"/lanes/*/; do
    [ -d "$l" ] || continue
    l=${l%/}
    echo "${l##*/}"
  done
}

# wine_lanes_running BUILD_DIR: prints the names of the lanes whose session
# runs, on one line, or "none".
wine_lanes_running() {
  running=$(wine_lanes "$1" | while read -r l; do
              if read -r _ _ keeper _ 2>/dev/null <"$1/lanes/$l/session" && kill -0 "$keeper" 2>/dev/null; then
                echo "$l"
              fi
            done)
  echo ${running:-none}
}

# wine_lanes_stop BUILD_DIR [KEPT [LANE...]]: wine_lane_stop, all at once, for
# the lanes named (every lane of the tree when none is), except those that
# KEPT names (a list as wine_lanes_running prints it).
wine_lanes_stop() {
  (
    build=$1
    kept=${2:-}
    if [ $# -gt 2 ]; then shift 2; names=$*; else names=$(wine_lanes "$build"); fi
    for l in $names; do
      case " $kept " in *" $l "*) continue ;; esac
      [ ! -d "$build/lanes/$l" ] || wine_lane_stop "$build/lanes/$l" &
    done
    wait
  )
  return 0
}
