#!/usr/bin/env bash
# Sets up a fresh machine, builds and starts Odontorisco.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/app/odontorisco
