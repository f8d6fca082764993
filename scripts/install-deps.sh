#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing primzahl need.
# Only what is missing is installed; apt-get runs through sudo when we are not root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev
  libbenchmark-dev clang-format
  # fonts that match the design's metrics
  fonts-liberation2
  # a real X server and a way to drive it
  xvfb xdotool x11-utils imagemagick libx11-dev libxdamage-dev libxfixes-dev
  # a session bus for the start-up benchmark (dbus-run-session)
  dbus-daemon
  # checkers
  valgrind clang-14 libclang-rt-14-dev desktop-file-utils appstream lintian librsvg2-bin
  dpkg-dev file python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installiere fehlende Pakete: ${missing[*]}" >&2
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
