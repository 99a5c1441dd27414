#!/bin/sh
# Shows that the release zip is reproducible: builds it twice, each time from
# a fresh copy of the files git tracks (as they are in the working tree), at
# two paths of different lengths, each in a fresh build tree, and compares the
# two zips byte for byte.
#   scripts/check-reproducible.sh [WORK_DIR]     (default build/reproducible)
# Exit status 0 when the zips are identical, 1 when they differ.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
work=${1:-$root/build/reproducible}
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

for tree in a second-tree; do
  mkdir -p "$work/$tree"
  git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$work/$tree"
  echo "building in $work/$tree (log: $work/$tree.log)"
  if ! "$work/$tree/scripts/package.sh" >"$work/$tree.log" 2>&1; then
    tail -20 "$work/$tree.log" >&2
    exit 1
  fi
done

first=$(ls "$work"/a/dist/*.zip)
second=$(ls "$work"/second-tree/dist/*.zip)
sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
  echo "identical: $(basename "$first")"
  exit 0
fi
echo "the two zips differ; their entries:" >&2
unzip -v "$first" | sed -n '/^--------/,$p' >"$work/a.list"
unzip -v "$second" | sed -n '/^--------/,$p' >"$work/second-tree.list"
diff "$work/a.list" "$work/second-tree.list" >&2 || true
exit 1
