#!/bin/sh
# The parts of the build tree's Wine lanes (cmake/winelanes.sh) that need no
# Wine, in a scratch tree of its own: which lane a run takes (ctest's, a
# named one, else lane 1) and that a lane holds one run at a time while runs
# in different lanes go at once; the number of lanes; a lane's prefix made
# from the template, sharing its files but none that Wine writes in place;
# the processors that sessions claim, never one that another holds; and the
# desktop sizes a run may ask for.
#   winelanes_test.sh SOURCE_DIR
set -u
lib=$(cd "$1" && pwd)/cmake/winelanes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# hold NAME SECONDS [ENV...]: in the background, takes a lane of the build
# tree $at as a run does, writes "NAME LANE took" to $at/events, holds the
# lane SECONDS, then writes "NAME LANE left" and lets it go.
hold() {
  name=$1 seconds=$2
  shift 2
  env "$@" sh -c '. "$1"; wine_lane_take "$2"; echo "$3 ${lane##*/} took" >>"$2/events"
                  sleep "$4"; echo "$3 ${lane##*/} left" >>"$2/events"' sh "$lib" "$at" "$name" "$seconds" &
}
# until_event LINE: waits (up to 10 s) for the line among the events.
until_event() {
  i=0
  until grep -qx "$1" "$at/events" 2>/dev/null || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
}
# line PATTERN: the number of the first event line matching PATTERN (none: 0).
line() { n=$(grep -n -m1 -x "$1" "$at/events" 2>/dev/null | cut -d: -f1); echo "${n:-0}"; }

# The lane of a run: ctest's (its resource "lanes"), the named one, else 1;
# A and B in ctest's lanes 2 and 3 at once, C in lane 2 only after A has
# left it, D outside ctest in lane 1 while A and B hold theirs, E in the
# named lane while it is free.
at=$tree/take
mkdir "$at"
ctest() { echo "CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=lanes CTEST_RESOURCE_GROUP_0_LANES=id:$1,slots:1"; }
# shellcheck disable=SC2046 # ctest's words are the variables
hold A 1 $(ctest 2)
# shellcheck disable=SC2046
hold B 1 $(ctest 3)
until_event "A 2 took"; until_event "B 3 took"
# shellcheck disable=SC2046
hold C 0 $(ctest 2)
hold D 0 CTIMER_WINE_LANES=4
hold E 0 CTIMER_WINE_LANE=run
# shellcheck disable=SC2046
hold F 0 CTIMER_WINE_LANE=run $(ctest 3)
wait
events=$(tr '\n' ';' <"$at/events")
[ "$(line "C 2 took")" -gt "$(line "A 2 left")" ] || fail "two runs in ctest's lane 2 at once: $events"
[ "$(line "D 1 took")" -lt "$(line "A 2 left")" ] || fail "a run outside ctest waited for ctest's lanes: $events"
[ "$(line "E run took")" -lt "$(line "A 2 left")" ] || fail "a run in the named lane waited for others: $events"
[ "$(line "F run took")" -gt 0 ] || fail "a named lane gave way to ctest's: $events"
[ "$(line "B 3 took")" -lt "$(line "A 2 left")" ] || fail "runs in two lanes did not go at once: $events"

# The lanes whose session runs: none of these, also in a script with set -e,
# as the scripts ask.
got=$(sh -ec '. "$1"; running=$(wine_lanes_running "$2"); echo "$running"' sh "$lib" "$at" 2>&1)
[ "$got" = none ] || fail "the lanes running in a tree with no session: '$got'"

# The number of lanes. Cases: processors (as nproc reports them, here set
# through OMP_NUM_THREADS), DISPLAY, CTIMER_WINE_LANES ("-": unset) and the
# count, or "error": status 2 and a message naming the bad value.
while read -r cpus display count expected; do
  [ "$display" = - ] && display=""
  [ "$count" = - ] && count=""
  got=$(env OMP_NUM_THREADS="$cpus" DISPLAY="$display" CTIMER_WINE_LANES="$count" \
          sh -c '. "$1"; wine_lane_count' sh "$lib" 2>&1)
  result=$?
  case $expected in
    error) [ "$result" = 2 ] && echo "$got" | grep -qF "CTIMER_WINE_LANES=$count" ||
             fail "lanes for $cpus processors, DISPLAY '$display', count '$count': status $result, '$got'" ;;
    *) [ "$result" = 0 ] && [ "$got" = "$expected" ] ||
         fail "lanes for $cpus processors, DISPLAY '$display', count '$count': '$got' (status $result), not $expected" ;;
  esac
done <<'CASES'
1   -   -   1
2   -   -   2
3   -   -   3
8   -   -   8
9   -   -   8
64  -   -   8
8   :5  -   1
8   :5  3   3
1   -   6   6
8   -   0   error
8   -   x2  error
8   -   -1  error
CASES

# A lane's prefix from a template (a stand-in, as complete as the lanes
# know one): the registry files and the user's folders are copies of their
# own, every other file is the template's; a lane made from an earlier
# template is made again, one from the current template is kept.
at=$tree/prefix
template=$at/wineprefix
mkdir -p "$template/drive_c/windows/system32" "$template/drive_c/users/me/AppData" "$at/lanes/1"
. "$lib"
for file in system.reg user.reg userdef.reg drive_c/windows/system32/user32.dll drive_c/windows/win.ini \
            drive_c/users/me/AppData/settings.ini; do
  echo "$file" >"$template/$file"
done
ln -s ../drive_c "$template/c:"
echo "$WINE_LANE_TEMPLATE_VERSION" >"$template/.ctimer-ready"
wine_lane_prefix "$at/lanes/1" || fail "no prefix from the template"
prefix=$at/lanes/1/prefix
while read -r file shared; do
  if [ ! -e "$prefix/$file" ]; then
    fail "$file is not in the lane's prefix"
  elif [ "$shared" = shared ] && [ ! "$prefix/$file" -ef "$template/$file" ]; then
    fail "$file is a copy, not the template's"
  elif [ "$shared" = own ] && [ "$prefix/$file" -ef "$template/$file" ]; then
    fail "$file, which Wine writes in place, is the template's"
  elif [ "$(cat "$prefix/$file")" != "$(cat "$template/$file")" ]; then
    fail "$file is not as in the template"
  fi
done <<'FILES'
system.reg                              own
user.reg                                own
userdef.reg                             own
drive_c/users/me/AppData/settings.ini   own
drive_c/windows/system32/user32.dll     shared
drive_c/windows/win.ini                 shared
.ctimer-ready                           shared
FILES
[ "$(readlink "$prefix/c:")" = ../drive_c ] || fail "the prefix's links are not the template's"
echo changed >"$prefix/user.reg"
wine_lane_prefix "$at/lanes/1"
[ "$(cat "$prefix/user.reg")" = changed ] || fail "a lane's prefix from the current template was made again"
rm "$template/.ctimer-ready"
echo "$WINE_LANE_TEMPLATE_VERSION" >"$template/.ctimer-ready"
wine_lane_prefix "$at/lanes/1"
[ "$(cat "$prefix/user.reg")" = user.reg ] && [ "$prefix/.ctimer-ready" -ef "$template/.ctimer-ready" ] ||
  fail "a lane's prefix from an earlier template was kept"

# The processors: sessions that start at once (holders of fd 7, as a
# session's processes are) claim processors of their own, the first free
# ones in order; with every one held a session claims none; a processor
# comes free when its holders end. Two of the processors this process may
# run on stand for the machine's.
at=$tree/cpus
mkdir "$at"
set -- $(wine_lane_cpus)
first=$1
second=${2:-$1}
claim() {
  taskset -c "$first,$second" sh -c '. "$1"; WINE_LANE_CPU_LOCKS=$2/cpu; wine_lane_claim
    read -r self _ </proc/self/stat
    echo "$cpu $(taskset -pc "$self" | sed "s/.*: //")" >"$3"; sleep "$4"' sh "$lib" "$at" "$at/$1" "$2" 7>&- &
}
claim one 2
until [ -s "$at/one" ]; do sleep 0.05; done
claim two 2
until [ -s "$at/two" ]; do sleep 0.05; done
claim three 0
wait
if [ "$first" != "$second" ]; then
  [ "$(cat "$at/one")" = "$first $first" ] || fail "the first session claimed '$(cat "$at/one")', not $first"
  [ "$(cat "$at/two")" = "$second $second" ] || fail "the second session claimed '$(cat "$at/two")', not $second"
  case $(cat "$at/three") in "- "*) ;; *) fail "a third session claimed '$(cat "$at/three")' of two processors" ;; esac
fi
claim four 0
wait
[ "$(cat "$at/four")" = "$first $first" ] || fail "a processor stayed claimed after its session: '$(cat "$at/four")'"

# The desktop sizes a run may ask for: a bad one ends the run with status 2
# before anything is made.
at=$tree/desktop
mkdir -p "$at/lanes/1"
for desktop in big 1920x 1920 x1080 0x768 1920x1080x2 1920x-1 "1920 1080"; do
  got=$(CTIMER_DESKTOP=$desktop sh -c '. "$1"; wine_lane_enter "$2"' sh "$lib" "$at/lanes/1" 2>&1)
  result=$?
  [ "$result" = 2 ] && echo "$got" | grep -qF "CTIMER_DESKTOP=$desktop" ||
    fail "CTIMER_DESKTOP='$desktop': status $result, '$got'"
done
[ ! -e "$at/wineprefix" ] && [ ! -e "$at/lanes/1/prefix" ] || fail "a run with a bad desktop made a prefix"

# The session, with stand-ins for Xvfb, wine and wineserver (standin/, which
# note what they are asked in $at/log): the first run starts it (its display,
# the desktop set on it, the keeper), later runs use it, a run that asks for
# another desktop size or that follows one that did not finish starts it
# afresh, a run's output and status reach its caller, and stopping the lane
# ends every process of the session.
at=$tree/session
standin=$(cd "$(dirname "$0")" && pwd)/standin
mkdir -p "$at/wineprefix/drive_c/users"
touch "$at/wineprefix/system.reg" "$at/wineprefix/user.reg"
echo "$WINE_LANE_TEMPLATE_VERSION" >"$at/wineprefix/.ctimer-ready"
# lanes ARGS...: runs the shell ARGS with the lane functions, the stand-ins,
# processor locks of the scratch tree's own and no DISPLAY.
lanes() {
  env -u DISPLAY PATH="$standin:$PATH" STANDIN="$at" WINE_LANE_CPU_LOCKS="$at/cpu" sh -c ". '$lib'; $*" 7>&-
}
# run STATUS [ENV...]: wine-run.sh's run of the stand-in program, which ends
# with STATUS, in lane 1.
run() {
  code=$1
  shift
  env -u DISPLAY "$@" PATH="$standin:$PATH" STANDIN="$at" WINE_LANE_CPU_LOCKS="$at/cpu" \
    "${lib%/*}/wine-run.sh" "$at" prog.exe "$code" 7>&-
}
# since MARK: the log's lines after the line MARK, on one line.
since() { awk -v mark="$1" 'found { printf "%s;", $0 } $0 == mark { found = 1 }' "$at/log"; }
# session DESKTOP: the log of a session started for a desktop of that size
# (after the end of an earlier one).
session() {
  echo "Xvfb;reg add HKCU\\Software\\Wine\\Explorer\\Desktops /v D$1 /d $1 /f on :42;reg add HKCU\\Software\\Wine\\Explorer /v Desktop /d D$1 /f on :42;keeper;"
}
# check MARK EXPECTED [ENV...]: a run after MARK in the log, whose log must be
# EXPECTED.
check() {
  mark=$1 expected=$2
  shift 2
  echo "$mark" >>"$at/log"
  run 0 "$@" >/dev/null
  [ "$(since "$mark")" = "$expected" ] || fail "$mark: $(since "$mark"), not $expected"
}
echo start >"$at/log"
out=$(run 3)
result=$?
[ "$out" = "output of prog.exe 3" ] && [ "$result" = 3 ] || fail "a run's output '$out' and status $result"
[ "$(since start)" = "$(session 1024x768)run prog.exe 3;" ] || fail "the first run: $(since start)"
check "a later run" "run prog.exe 0;"
check "another desktop size" "wineserver -k;$(session 1920x1080)run prog.exe 0;" CTIMER_DESKTOP=1920x1080
check "the first size again" "wineserver -k;$(session 1024x768)run prog.exe 0;"
: >"$at/lanes/1/unfinished"
check "after a run that did not finish" "wineserver -k;$(session 1024x768)run prog.exe 0;"
[ "$(lanes 'wine_lanes_running "$STANDIN"')" = 1 ] || fail "lane 1's session is not seen running"
lanes 'wine_lanes_stop "$STANDIN"'
for pid in $(cat "$at/xvfb.pids" "$at/wine.pids"); do
  case $(ps -o stat= -p "$pid" 2>/dev/null) in
    '' | Z*) ;;
    *) fail "process $pid of a session outlived its stop: $(ps -o args= -p "$pid")" ;;
  esac
done
[ ! -e "$at/lanes/1/session" ] || fail "the stopped lane's session is left: $(cat "$at/lanes/1/session")"
[ "$(lanes 'wine_lanes_running "$STANDIN"')" = none ] || fail "a stopped lane's session is seen running"

[ "$status" = 0 ] && echo "lanes: ctest's, named and lane 1 apart, one run a lane, the count, prefixes from the template, processors claimed apart, desktop sizes, the session"
exit $status
