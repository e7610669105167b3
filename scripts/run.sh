#!/usr/bin/env bash
# Sets up a fresh machine, builds into ${BUILD_DIR:-build} (as scripts/build.sh does) and starts
# Odontorisco from there.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR=$BUILD_DIR ./scripts/build.sh
exec "$BUILD_DIR/app/odontorisco"
