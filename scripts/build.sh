#!/usr/bin/env bash
# Configures and builds Trelix in build/ (or $TRELIX_BUILD_DIR): everything, or
# only the targets named in $TRELIX_BUILD_TARGETS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRELIX_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for t in ${TRELIX_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
