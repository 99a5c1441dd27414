#!/bin/sh
# The main job: builds ctimer.dll and the host simulator, then runs the host
# under Wine. With no arguments the host runs its built-in demonstration;
# any arguments are passed to cthost (see `scripts/run.sh --help`).
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target ctimer cthost >&2
build=$(pwd)/build/win32
status=0
cmake/wine-run.sh "$build" "$build/bin/cthost.exe" "$@" || status=$?
exit $status
