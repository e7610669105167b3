#!/usr/bin/env bash
# Runs clang-tidy, as the repository's .clang-tidy says, over every C++ source of the program that
# the build compiles (the build's compile_commands.json), and through them over the project's
# headers; with TIDY_SCOPE=all over the tests and benchmarks too. Generated sources inside the
# build folder are left out. Fails when any file has a finding (the configuration makes every
# finding an error) or cannot be analysed. The files run in groups (TIDY_GROUP to a run, default
# 8), the runs in parallel, TIDY_JOBS at a time (default: every core).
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
product="app advice batch chart common model platform records report training"
case "${TIDY_SCOPE:-product}" in
  product) folders=$product ;;
  all) folders="$product tests bench" ;;
  *) fail "TIDY_SCOPE is product or all, not ${TIDY_SCOPE}" ;;
esac
# Each entry of the database as its file and its command without the file and the output, the
# command kept as the database spells it (JSON escapes included).
entries=()
while IFS= read -r line; do
  case "$line" in
    *'"command": "'*)
      command=${line#*'"command": "'}
      command=${command%'",'}
      command=$(printf '%s' "$command" | sed -E 's/ -o [^ ]+ / /; s/ -c [^ ]+$//')
      ;;
    *'"file": "'*)
      file=${line#*'"file": "'}
      file=${file%'"'*}
      case "$file" in
        "$build"/*) continue ;;
        "$root"/*.cpp) ;;
        *) continue ;;
      esac
      relative=${file#"$root"/}
      [[ " $folders " == *" ${relative%%/*} "* ]] && entries+=("$file"$'\t'"$command")
      ;;
  esac
done <"$database"
[ "${#entries[@]}" -gt 0 ] || fail "no source of $root in $database"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$logs/groups" "$logs/database" "$logs/alone"

# Sources compiled alike are checked a few to a run, included by one group source: a run spends
# most of its time on the toolkit's headers (about 3 s of a 5 s file), which a group parses once.
# Diagnostics in a grouped source show as in a header, so the group's header filter takes in the
# sources. A group that does not compile as one (two sources defining the same name) has its
# sources checked one by one. So have the tests and the benchmarks: some checks tell a test by
# its main file including GoogleTest (bugprone-unchecked-optional-access trusts its ASSERTs).
header_filter=$(sed -n "s/^HeaderFilterRegex: '\(.*\)'$/\1/p" "$root/.clang-tidy")
[[ "$header_filter" == *'\.h$' ]] || fail "HeaderFilterRegex in .clang-tidy does not end in \\.h\$"
header_filter="${header_filter%'\.h$'}\\.(h|cpp)\$"
group_size=${TIDY_GROUP:-8}
files=()
declare -A members commands checked
groups=()
while IFS=$'\t' read -r file command; do
  [ -z "${checked[$file]:-}" ] || continue  # compiled for several targets: checked once
  checked[$file]=1
  files+=("$file")
  case "${file#"$root"/}" in
    tests/* | bench/*)
      printf '%s\n' "$file" >>"$logs/alone/tests-and-benchmarks"
      continue
      ;;
  esac
  key=$(printf '%s' "$command" | md5sum | cut -c1-12)
  commands[$key]=$command
  members[$key]+="$file"$'\n'
done < <(printf '%s\n' "${entries[@]}" | sort -u)
{
  echo "["
  sep=""
  for key in $(printf '%s\n' "${!members[@]}" | sort); do
    n=0
    part=0
    while IFS= read -r file; do
      [ -n "$file" ] || continue
      if [ $((n % group_size)) -eq 0 ]; then
        part=$((part + 1))
        group="$logs/groups/$key-$part.cpp"
        groups+=("$group")
        printf '%s{"directory": "%s", "command": "%s -c %s", "file": "%s"}\n' \
          "$sep" "$build" "${commands[$key]}" "$group" "$group"
        sep=","
      fi
      printf '#include "%s"  // NOLINT(bugprone-suspicious-include)\n' "$file" >>"$group"
      n=$((n + 1))
    done <<<"${members[$key]}"
  done
  echo "]"
} >"$logs/database/compile_commands.json"

# clang-tidy takes the configuration it finds from a source's folder upwards, which for a group
# source (in a temporary folder) is none: the repository's is named. It runs from the source
# folder wherever the test itself is started (an out-of-tree build).
cd "$root"
# Each run's report goes to its own log, so that parallel runs do not interleave.
config="$root/.clang-tidy"
export clang_tidy build logs header_filter config
printf '%s\0' "${groups[@]}" | xargs -0 -P "$jobs" -I{} sh -c '
  log="$logs/$(basename "$1").log"
  "$clang_tidy" -p "$logs/database" --config-file="$config" --header-filter="$header_filter" \
    --quiet "$1" >"$log" 2>&1 && exit 0
  if grep -q "clang-diagnostic-error" "$log"; then
    # Checked again one by one, each with its own command from the build.
    rm "$log"
    sed -n "s/^#include \"\(.*\)\".*/\1/p" "$1" >"$logs/alone/$(basename "$1")"
  else
    mv "$log" "$log.failed"
  fi
' _ {} || true
lists=("$logs"/alone/*)
if [ -e "${lists[0]}" ]; then
  cat "${lists[@]}" | tr '\n' '\0' | xargs -0 -P "$jobs" -I{} sh -c '
    log="$logs/$(printf "%s" "$1" | tr / _).log"
    "$clang_tidy" -p "$build" --quiet "$1" >"$log" 2>&1 || mv "$log" "$log.failed"
  ' _ {} || true
  echo "tidy: $(cat "${lists[@]}" | wc -l) files checked one by one (tests, or a group not compiling as one)"
fi

failed=("$logs"/*.failed)
if [ -e "${failed[0]}" ]; then
  # clang-tidy's counts of the warnings it suppressed in other people's headers say nothing here.
  grep -hvE '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' "${failed[@]}" >&2 || true
  fail "findings in ${#failed[@]} runs over ${#files[@]} files (run: $clang_tidy -p $build FILE)"
fi
echo "tidy: ${#files[@]} files without findings"
