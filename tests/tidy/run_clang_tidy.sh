#!/usr/bin/env bash
# Runs clang-tidy, as the repository's .clang-tidy says, over every C++ source of the program that
# the build compiles (the build's compile_commands.json), and through them over the project's
# headers; with TIDY_SCOPE=all over the tests and benchmarks too. Generated sources inside the
# build folder are left out. Fails when any file has a finding (the configuration makes every
# finding an error) or cannot be analysed. The files run in parallel, TIDY_JOBS at a time
# (default: every core).
#
#   run_clang_tidy.sh CLANG_TIDY SOURCE_DIR BUILD_DIR
set -euo pipefail
clang_tidy=${1:?clang-tidy program}
root=$(cd "${2:?source folder}" && pwd)
build=$(cd "${3:?build folder}" && pwd)
jobs=${TIDY_JOBS:-$(nproc)}
fail() {
  echo "tidy: $*" >&2
  exit 1
}
database="$build/compile_commands.json"
[ -f "$database" ] || fail "no $database (configure with CMAKE_EXPORT_COMPILE_COMMANDS ON)"
[ -f "$root/.clang-tidy" ] || fail "no .clang-tidy in $root"

# CMake writes one "file" entry per compilation; a source compiled for several targets (the tests'
# Qt main) is checked once. CI checks the program's own folders, and through them their headers;
# TIDY_SCOPE=all adds the tests and the benchmarks (about twice the time).
product="app advice chart common model platform report"
case "${TIDY_SCOPE:-product}" in
  product) folders=$product ;;
  all) folders="$product tests bench" ;;
  *) fail "TIDY_SCOPE is product or all, not ${TIDY_SCOPE}" ;;
esac
files=()
while IFS= read -r file; do
  case "$file" in
    "$build"/*) continue ;;
    "$root"/*.cpp) ;;
    *) continue ;;
  esac
  relative=${file#"$root"/}
  [[ " $folders " == *" ${relative%%/*} "* ]] && files+=("$file")
done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | sort -u)
[ "${#files[@]}" -gt 0 ] || fail "no source of $root in $database"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# clang-tidy takes the header filter of the configuration it finds from the working folder, so
# it runs from the source folder wherever the test itself is started (an out-of-tree build).
cd "$root"
# Each file's report goes to its own log, so that parallel runs do not interleave.
export clang_tidy build logs
printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -I{} sh -c '
  log="$logs/$(printf "%s" "$1" | tr / _).log"
  "$clang_tidy" -p "$build" --quiet "$1" >"$log" 2>&1 || mv "$log" "$log.failed"
' _ {} || true

failed=("$logs"/*.failed)
if [ -e "${failed[0]}" ]; then
  # clang-tidy's counts of the warnings it suppressed in other people's headers say nothing here.
  grep -hvE '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' "${failed[@]}" >&2 || true
  fail "${#failed[@]} of ${#files[@]} files have findings (run: $clang_tidy -p $build FILE)"
fi
echo "tidy: ${#files[@]} files without findings"
