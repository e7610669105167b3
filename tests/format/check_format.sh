#!/usr/bin/env bash
# Checks, without changing anything, that every C++ source and header of the project is formatted
# as the repository's .clang-format says. The files are those git tracks or would track (new ones
# not yet added, never ignored ones such as build folders), in any folder; outside a git checkout
# every *.cpp and *.h below the source folder except the build folders.
#
#   check_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=${1:?clang-format program}
root=$(cd "${2:?source folder}" && pwd)
fail() {
  echo "format: $*" >&2
  exit 1
}
[ -f "$root/.clang-format" ] || fail "no .clang-format in $root"
cd "$root"

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")  # not a tracked file deleted in the working tree
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -zu)
else
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(find . -mindepth 1 -type d \( -name '.*' -o -path './build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
[ "${#files[@]}" -gt 0 ] || fail "no C++ files found below $root"

"$clang_format" --style=file --dry-run -Werror "${files[@]}" ||
  fail "not formatted as .clang-format says (fix with: clang-format -i FILE...)"
echo "format: ${#files[@]} files formatted as .clang-format says"
