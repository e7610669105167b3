#!/usr/bin/env bash
# Checks that every symbol of the program's own code that a module of the program leaves
# undefined (the platform layer, which the printing module uses from the program) is one the
# program exports; otherwise loading the module would fail when the user first prints.
# Usage: check_module_symbols.sh PROGRAM MODULE
set -euo pipefail
program=$1
module=$2
needed=$(nm -D --undefined-only "$module" | awk '$2 ~ /8platform/ { print $2 }' | sort -u)
exported=$(nm -D --defined-only "$program" | awk '{ print $3 }' | sort -u)
missing=$(comm -23 <(echo "$needed") <(echo "$exported"))
if [ -n "$missing" ]; then
  echo "$(basename "$module") needs what $(basename "$program") does not export:"
  echo "$missing"
  exit 1
fi
[ -n "$needed" ] || { echo "$(basename "$module") takes nothing from the program: check the test"; exit 1; }
echo "$(basename "$module"): $(echo "$needed" | wc -l) symbols, all exported"
