#!/usr/bin/env bash
# Installs what is missing, builds and starts Trelix (an optional document path may follow).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${TRELIX_BUILD_DIR:-$root/build}/trelix" "$@"
