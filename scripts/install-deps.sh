#!/usr/bin/env bash
# Installs the Debian packages Odontorisco needs: with --program only those to build and run the
# program (scripts/run.sh), otherwise those the tests, benchmarks and checks add too
# (scripts/test.sh). This is the only list of packages in the project. Does nothing when all are
# present.
set -euo pipefail

# To build the program and its modules and to run it. The scripts build with Ninja, a plain
# `cmake -S . -B build` with make; lld lays out the program's start-up code (see the top
# CMakeLists.txt); the fonts are also read at build time, when the splash's title picture is drawn;
# libsodium seals the patient's record; the record is a SQLite file, through Qt SQL's driver
# (and SQLite's own library for its copies); Qt's PostgreSQL driver reaches the clinic's server
# (and its client library watches the connection),
# and qtkeychain keeps its password in the desktop's keyring when the user asks.
PROGRAM_PACKAGES=(
  g++ lld cmake make ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libpoppler-qt6-dev libfontconfig-dev
  fonts-liberation2 libsodium-dev
  libqt6sql6-sqlite libsqlite3-dev
  libqt6sql6-psql libpq-dev qtkeychain-qt6-dev
)

# What the tests, the benchmarks and the checks add: the test and benchmark libraries, the X
# server and the tools that drive and photograph it (xclip reads what the program copied), a
# private CUPS scheduler and the PDF tools that read its output, qpdf (which checks a saved PDF's
# structure and joins PDFs), the Debian package's tools, the format, tidy and spelling checks,
# callgrind for the start-up order list (bench/make_startup_order.sh), sqlite3, with which the
# record's end-to-end run counts the rows it stored, and a private PostgreSQL server, with openssl
# for its test certificate.
TEST_PACKAGES=(
  dpkg-dev file valgrind
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool xclip imagemagick
  cups cups-client cups-bsd poppler-utils qpdf
  clang-format clang-tidy-19 locales desktop-file-utils appstream
  hunspell hunspell-pt-br
  sqlite3 postgresql openssl
)

case "${1:-}" in
  --program) PACKAGES=("${PROGRAM_PACKAGES[@]}") ;;
  "") PACKAGES=("${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [--program]" >&2
    exit 2
    ;;
esac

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
