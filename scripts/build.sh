#!/usr/bin/env bash
# Installs what is missing, then configures and builds into ${BUILD_DIR:-build}.
# With --program first: installs only what the program needs and builds only the program and its
# modules, not the tests or the benchmarks. Other arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=()
targets=()
if [ "${1:-}" = --program ]; then
  shift
  deps=(--program)
  targets=(--target odontorisco odontorisco_pdf odontorisco_glyphs odontorisco_printing odontorisco_records odontorisco_keyring)
fi
./scripts/install-deps.sh "${deps[@]}"
BUILD_DIR=${BUILD_DIR:-build}
# A new build folder gets Ninja, which compiles a program's files while the libraries it links
# are still being built; a folder configured before keeps the generator it has.
generator=()
[ -f "$BUILD_DIR/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
