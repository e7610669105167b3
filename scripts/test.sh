#!/usr/bin/env bash
# Sets up a fresh machine, builds and runs every test. Exits non-zero when a test fails
# or when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
