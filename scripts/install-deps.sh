#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building, testing and
# running. Each name is a real package (not one another package provides), so
# that a second run finds everything installed and installs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  libsnmp-dev snmp snmpd snmpsim libssl-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  xvfb xauth
  locales
  # Japanese glyphs for the Shift-JIS page texts of the JWAC windows
  fonts-ipafont-gothic
  # FreeSans: the one face that draws the windows' 8-point dialog font
  fonts-freefont-ttf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma: the tests that numbers are read and written
# the same under it then run instead of being skipped.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
