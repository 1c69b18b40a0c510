#!/usr/bin/env bash
# Installs the Debian packages Trelix needs to build and test, only when missing.
set -euo pipefail
pkgs=(g++ cmake make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libsuitesparse-dev libopenblas0-serial fonts-dejavu-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # A busy machine may hold the package manager's lock: wait for it (10 minutes at most).
  lock=(-o DPkg::Lock::Timeout=600)
  $SUDO apt-get "${lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq "${missing[@]}"
fi
