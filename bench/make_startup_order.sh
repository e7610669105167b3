#!/usr/bin/env bash
# Writes app/StartupOrder.txt: the functions of the program that run from its start to its first
# frame, which the link puts first in the program's code (see the root CMakeLists.txt). Run it
# after changing what start-up does, on a Release build with the benchmarks:
#
#     bench/make_startup_order.sh [BUILD_DIR]        # default: build
#
# The program starts under callgrind in a private Xvfb display, with the start-up benchmark's
# probe preloaded: it ends the program once the main window's first frame is out. The names are
# the linker's (not demangled), one a line, sorted, so that a change reads as a plain diff.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/odontorisco
probe=$build/bench/libbench_startup_probe.so
for file in "$program" "$probe"; do
  [ -e "$file" ] || { echo "missing: $file (a Release build with the benchmarks)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# env starts the program with the probe (callgrind follows it there); a process the program
# starts on the way writes a profile of its own, so the program's is the one naming it.
BENCH_STARTUP_WINDOW=Form1 xvfb-run -a -s "-screen 0 1280x1024x24" \
  valgrind --tool=callgrind --demangle=no --trace-children=yes \
  --callgrind-out-file="$work/profile.%p" env LD_PRELOAD="$probe" "$program" \
  >"$work/output.txt" 2>&1
grep -q '^painted' "$work/output.txt" || {
  echo "the program did not reach its first frame:" >&2
  cat "$work/output.txt" >&2
  exit 1
}
profile=$(grep -l "^cmd: .*$program" "$work"/profile.* | head -n 1)

# callgrind_annotate lists every function that ran, as "cost (share) file:name [object]".
callgrind_annotate --threshold=100 "$profile" |
  awk -v object="[$program]" '$NF == object { name = $(NF - 1); sub(/^.*:/, "", name); if (name ~ /^[A-Za-z_][A-Za-z0-9_.$]*$/) print name }' |
  LC_ALL=C sort -u >"$work/order.txt"
[ -s "$work/order.txt" ] || { echo "no function of the program in the profile" >&2; exit 1; }
mv "$work/order.txt" "$root/app/StartupOrder.txt"
echo "app/StartupOrder.txt: $(wc -l <"$root/app/StartupOrder.txt") functions"
