#!/bin/sh
# Mutation testing of the instrument, from a clean clone: installs what is
# missing, then runs tools/mutate/mutate.py with the given arguments (see
# tools/mutate/README.md). Not part of scripts/test.sh: it takes long.
set -eu
cd "$(dirname "$0")/../.."
scripts/setup.sh
exec python3 tools/mutate/mutate.py "$@"
