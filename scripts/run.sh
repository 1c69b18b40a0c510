#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests or benchmarks) and
# starts it; an optional document path may follow, relative to the current folder.
# A built program newer than every source, build and data file is started at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRELIX_BUILD_DIR:-$root/build}"
bin="$build/trelix"

# Prints the first source or build file newer than the program, if any.
newer_source() {
  find "$root" \( -path "$root/.git" -o -path "$build" -o -path "$root/build*" -o -path "$root/tests" \
    -o -path "$root/bench" \) -prune -o \
    -type f -newer "$bin" \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.cmake' \) \
    -print -quit
}
# True when a shipped data file is missing from the build tree or newer than its copy there.
stale_data() {
  local f
  while IFS= read -r -d '' f; do
    [ "$f" -nt "$build/${f#"$root/data/"}" ] && return 0
  done < <(find "$root/data" -type f -print0)
  return 1
}

if [ ! -x "$bin" ] || [ -n "$(newer_source)" ] || stale_data; then
  "$root/scripts/setup.sh"
  TRELIX_BUILD_TARGETS=trelix "$root/scripts/build.sh"
  touch -c "$bin"  # built from these sources, even where nothing needed linking again
fi
exec "$bin" "$@"
