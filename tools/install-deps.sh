#!/usr/bin/env bash
# Installs the Debian packages Ondrevo needs to build, run and be tested,
# only those that are missing; as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang-format clang-tidy clang libclang-rt-dev
  qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-translations-l10n qt6-l10n-tools
  qt6-base-private-dev
  googletest libgtest-dev libbenchmark-dev libicu-dev libxcb1-dev
  fonts-liberation2 fontconfig
  xvfb xauth xdotool imagemagick
  dbus at-spi2-core python3-pyatspi
  libpoppler-qt6-dev qt6-image-formats-plugins
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
  python3
  dpkg-dev file binutils lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
export DEBIAN_FRONTEND=noninteractive
run apt-get update -qq
run apt-get install -y -qq --no-install-recommends "${missing[@]}"
