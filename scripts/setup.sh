#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with, when any is missing.
# (The form loader of qt6-tools-dev needs libqt6opengl6-dev, which Debian does not pull in.)
# Sourced by run.sh and test.sh; quick when everything is already there.
set -euo pipefail

OSTREVANE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-tools-dev libqt6opengl6-dev designer-qt6 qt6-l10n-tools qt6-translations-l10n
  fonts-roboto-unhinted
  libbenchmark-dev libmuparser-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick
  dbus-daemon
  doxygen dpkg-dev lintian desktop-file-utils appstream
)

ostrevane_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ostrevane_install_missing "${OSTREVANE_PACKAGES[@]}"
