#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests or benchmarks) and
# starts it; an optional document path may follow, relative to the current folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
TRELIX_BUILD_TARGETS=trelix "$root/scripts/build.sh"
exec "${TRELIX_BUILD_DIR:-$root/build}/trelix" "$@"
