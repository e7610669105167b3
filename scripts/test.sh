#!/usr/bin/env bash
# Sets up a fresh machine, builds and runs every test: once in the release build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero when a test fails or
# when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"

BUILD_DIR=build-sanitize BUILD_TYPE=RelWithDebInfo ./scripts/build.sh \
  -DODONTORISCO_SANITIZE=ON -DODONTORISCO_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$(nproc)"
