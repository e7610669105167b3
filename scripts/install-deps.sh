#!/usr/bin/env bash
# Installs the Debian packages Odontorisco needs to build, test and run.
# This is the only list of packages in the project. Does nothing when all are present.
set -euo pipefail

PACKAGES=(
  g++ lld cmake make ninja-build pkg-config dpkg-dev file valgrind
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libpoppler-qt6-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  xvfb xauth x11-utils xdotool imagemagick
  cups cups-client cups-bsd poppler-utils
  clang-format clang-tidy-19 locales desktop-file-utils appstream
  hunspell hunspell-pt-br
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
