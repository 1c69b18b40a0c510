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
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
