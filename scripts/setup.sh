#!/bin/sh
# Installs what the build and the tests need on a fresh Debian machine.
# Safe to run again: it only installs what is missing.
set -eu

need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages="cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev \
libbenchmark-dev g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 \
xvfb xauth x11-utils libfreetype-dev fonts-dejavu-core pkg-config python3 \
iverilog time librsvg2-bin gtkwave python3-junitparser"

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  fresh=1
fi
for p in $packages; do
  have "$p" || need="$need $p"
done
[ -z "$need" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $need
