#!/bin/sh
# An output whose writes fail (RLIMIT_FSIZE: a write past the limit fails
# with EFBIG, SIGXFSZ ignored) leaves its file as it was and no temporary
# file, and says so, naming the file: once with a write failing on the way
# (the stream's error seen at the end: "a write failed", since the disk is
# not full), once with only the last flush failing (the system's words).
#   usage: failedwrite_test.sh WINE_RUN BUILD_DIR OUTPUTWRITER WORK_DIR
# WINE_RUN is cmake/wine-run.sh. The limit is set around the whole Wine run:
# it is well above what the Wine server writes of the prefix (its registry,
# under 2 MB), so the lane is not harmed.
set -u
[ $# -eq 4 ] || { echo "usage: failedwrite_test.sh WINE_RUN BUILD_DIR OUTPUTWRITER WORK_DIR" >&2; exit 2; }
run=$1 build=$2 writer=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 2

# The size of the shell's ulimit -f block, measured: 512 bytes or 1024.
block=$( (trap '' XFSZ; ulimit -f 1; head -c 4096 /dev/zero >block.probe 2>/dev/null; wc -c <block.probe) )
rm -f block.probe
[ "$block" = 512 ] || [ "$block" = 1024 ] || { echo "cannot measure the ulimit -f block: $block" >&2; exit 2; }
limit=$((8 * 1024 * 1024))

failures=0
# check NAME SIZE WRITES_FAILED: runs the writer for out.csv with SIZE bytes
# under the limit and checks what it leaves.
check() {
  printf 'before' >out.csv
  (
    trap '' XFSZ
    ulimit -f $((limit / block))
    "$run" "$build" "$writer" out.csv "$2" w >writer.out 2>writer.err
    echo $? >writer.status
  )
  status=$(cat writer.status)
  said=$(tr -d '\r' <writer.out)
  fault=$(tr -d '\r' <writer.err)
  left=$(ls -A | grep -v '^writer\.' | tr '\n' ' ')
  fail() { echo "$1: $2" >&2; failures=$((failures + 1)); }
  [ "$status" = 1 ] || fail "$1" "exit status $status, not 1"
  [ "$said" = "writes failed: $3" ] || fail "$1" "the writer said '$said', not 'writes failed: $3'"
  case $3:$fault in
    "yes:outputwriter: out.csv: the CSV file could not be written: a write failed") ;;
    "no:outputwriter: out.csv: the CSV file could not be written: "?*) ;;
    *) fail "$1" "the fault says '$fault'" ;;
  esac
  [ "$(cat out.csv)" = before ] || fail "$1" "out.csv holds $(wc -c <out.csv) bytes, not 'before'"
  [ "$left" = "out.csv " ] || fail "$1" "left in the folder: $left"
  echo "$1: $fault"
}

check "a write fails on the way" $((2 * limit)) yes
check "only the last flush fails" $((limit + 100)) no
[ $failures -eq 0 ] || exit 1
echo "failed writes leave the file as it was"
