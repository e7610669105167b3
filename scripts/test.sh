#!/usr/bin/env bash
# Sets up a fresh machine, builds and runs every test: once in the release build
# ${BUILD_DIR:-build}, once more under AddressSanitizer and UndefinedBehaviorSanitizer in
# ${SANITIZE_BUILD_DIR:-<release build folder>-sanitize}. Both builds treat compiler warnings as
# errors. Exits non-zero when a test fails or when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SANITIZE_BUILD_DIR=${SANITIZE_BUILD_DIR:-${BUILD_DIR%/}-sanitize}

BUILD_DIR=$BUILD_DIR ./scripts/build.sh -DODONTORISCO_WERROR=ON -DODONTORISCO_BUILD_TESTS=ON \
  -DODONTORISCO_BUILD_BENCH=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j"$(nproc)"

BUILD_DIR=$SANITIZE_BUILD_DIR BUILD_TYPE=RelWithDebInfo ./scripts/build.sh -DODONTORISCO_WERROR=ON \
  -DODONTORISCO_SANITIZE=ON -DODONTORISCO_BUILD_TESTS=ON -DODONTORISCO_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure --no-tests=error -j"$(nproc)"
