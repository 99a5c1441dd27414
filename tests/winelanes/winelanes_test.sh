#!/bin/sh
# How runs share a build tree's Wine lanes (cmake/winelanes.sh), in a scratch
# tree of its own and without Wine: runs at once take different lanes, a run
# that finds every lane busy waits and takes the first one to come free, a
# named lane holds one run at a time, and the number of lanes follows the
# processors, a DISPLAY and CTIMER_WINE_LANES.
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
# of NAME: the lane that NAME took.
of() { sed -n "s/^$1 \(.*\) took\$/\1/p" "$at/events"; }

# Two lanes, three runs: A and B at once, C while both are held. A lets go
# first; C must take A's lane, and only after A has left it.
at=$tree/pool
mkdir "$at"
hold A 0.5 CTIMER_WINE_LANES=2
hold B 3 CTIMER_WINE_LANES=2
until_event "A [12] took"; until_event "B [12] took"
a=$(of A) b=$(of B)
[ -n "$a" ] && [ -n "$b" ] && [ "$a" != "$b" ] || fail "runs at once share a lane: A in '$a', B in '$b'"
hold C 0 CTIMER_WINE_LANES=2
wait
c=$(of C)
[ "$c" = "$a" ] || fail "the waiting run took lane '$c', not the one that came free ('$a')"
[ "$(line "C .* took")" -gt "$(line "A .* left")" ] || fail "the waiting run took a lane while all were busy"
[ "$(line "C .* took")" -lt "$(line "B .* left")" ] || fail "the waiting run waited for the second lane too"

# A named lane: the second run waits for the first, whatever the count.
at=$tree/named
mkdir "$at"
hold D 0.5 CTIMER_WINE_LANE=run CTIMER_WINE_LANES=4
until_event "D run took"
hold E 0 CTIMER_WINE_LANE=run CTIMER_WINE_LANES=4
wait
[ "$(line "E run took")" -gt "$(line "D run left")" ] || fail "two runs in the named lane at once: $(tr "\n" ";" <"$at/events")"
[ "$(ls "$at/lanes")" = run ] || fail "named runs took lanes: $(ls "$at/lanes")"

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
2   -   -   1
3   -   -   1
4   -   -   2
8   -   -   4
9   -   -   4
64  -   -   4
8   :5  -   1
8   :5  3   3
1   -   6   6
8   -   0   error
8   -   x2  error
8   -   -1  error
CASES

[ "$status" = 0 ] && echo "lanes: runs at once apart, a waiting run in the first free lane, named lanes one run at a time, the count"
exit $status
