#!/bin/sh
# Builds the release and writes dist/ctimer-VERSION-win32.zip:
#   scripts/package.sh [--build-dir DIR] [--dist-dir DIR]
#
# ctimer.dll and cthost.exe are built optimised and stripped (preset release,
# in build/release unless --build-dir gives another tree); the zip holds them,
# the examples and INSTALL.txt in one folder ctimer-VERSION-win32/. VERSION is
# the project's version. Two runs from one commit give the same bytes: the PE
# files carry no time stamp or build path, and the zip has its files in a
# fixed order with fixed dates and modes.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build/release
dist=$root/dist
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) [ $# -ge 2 ] || { echo "package.sh: --build-dir needs a directory" >&2; exit 2; }
                 build=$2; shift 2 ;;
    --dist-dir) [ $# -ge 2 ] || { echo "package.sh: --dist-dir needs a directory" >&2; exit 2; }
                dist=$2; shift 2 ;;
    *) echo "usage: scripts/package.sh [--build-dir DIR] [--dist-dir DIR]" >&2; exit 2 ;;
  esac
done

scripts/setup.sh >&2
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" --target ctimer cthost -j8 >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package.sh: no project version in $build" >&2; exit 1; }
cmake "-DFILES=$build/bin/ctimer.dll|$build/bin/cthost.exe" -P cmake/check-pe-stamp.cmake >/dev/null

name=ctimer-$version-win32
stage=$build/package
rm -rf "$stage"
mkdir -p "$stage/$name/examples" "$dist"
cp "$build/bin/ctimer.dll" "$build/bin/cthost.exe" "$stage/$name/"
# The examples of the commit; every file of the folder outside a git checkout.
if examples=$(git ls-files -- host/examples 2>/dev/null) && [ -n "$examples" ]; then
  for file in $examples; do
    mkdir -p "$stage/$name/examples/$(dirname "${file#host/examples/}")"
    cp "$file" "$stage/$name/examples/${file#host/examples/}"
  done
else
  cp -R host/examples/. "$stage/$name/examples/"
fi
# Windows line ends for the text a user opens first.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' scripts/INSTALL.txt.in >"$stage/$name/INSTALL.txt"

zip=$dist/$name.zip
rm -f "$zip"
python3 scripts/zipdir.py "$zip" "$stage"
sha256sum "$zip"
