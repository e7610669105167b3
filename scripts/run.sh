#!/usr/bin/env bash
# Sets up a fresh machine with what the program needs, builds the program and its modules (not
# the tests or the benchmarks) into ${BUILD_DIR:-build}, as scripts/build.sh --program does, and
# starts Odontorisco from there.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR=$BUILD_DIR ./scripts/build.sh --program
exec "$BUILD_DIR/app/odontorisco"
