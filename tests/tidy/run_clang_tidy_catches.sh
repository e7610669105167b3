#!/usr/bin/env bash
# The tidy check fails where it should: in a small tree under the repository's .clang-tidy, with a
# compilation database of its own, a finding in a source, a finding in a project header and a
# source that does not compile must each be refused, while clean sources (also two that cannot be
# checked as one group) and findings in the build folder's generated sources and headers pass.
#
#   run_clang_tidy_catches.sh CLANG_TIDY SOURCE_ROOT
set -euo pipefail
clang_tidy=${1:?clang-tidy program}
root=$(cd "${2:?source root}" && pwd)
check="$(dirname "$0")/run_clang_tidy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/src"
build="$src/build"
mkdir -p "$src/model" "$build/model/model_autogen" "$build/generated/odontorisco"
cp "$root/.clang-tidy" "$src/"

cat >"$src/model/Clean.cpp" <<'EOF'
#include <string>
std::size_t Clean(const std::string& text) { return text.size(); }
EOF
cat >"$src/model/Moved.cpp" <<'EOF'
#include <string>
#include <utility>
std::size_t Moved(std::string text) {
  const std::string kept = std::move(text);
  return text.size() + kept.size();
}
EOF
cat >"$src/model/Copied.h" <<'EOF'
#include <string>
inline std::size_t Copied(const std::string text) { return text.size(); }
EOF
cat >"$src/model/IncludesCopied.cpp" <<'EOF'
#include "model/Copied.h"
EOF
cat >"$src/model/Broken.cpp" <<'EOF'
int Broken() { return undeclared; }
EOF
# Two clean sources that define the same file-local name: they cannot be checked as one group.
for name in A B; do
  cat >"$src/model/SameName$name.cpp" <<EOF
namespace {
int Helper() { return 1; }
}  // namespace
int Uses$name() { return Helper(); }
EOF
done
cp "$src/model/Moved.cpp" "$build/model/model_autogen/mocs_compilation.cpp"
cp "$src/model/Copied.h" "$build/generated/odontorisco/Copied.h"
cat >"$src/model/IncludesGenerated.cpp" <<'EOF'
#include "odontorisco/Copied.h"
EOF

# The database of the named sources (relative to the small tree), as CMake writes it.
database() {
  local sep=""
  echo "["
  for file in "$@"; do
    printf '%s{\n  "directory": "%s",\n  "command": "c++ -std=c++20 -I%s -I%s/generated -c %s",\n' \
      "$sep" "$build" "$src" "$build" "$src/$file"
    printf '  "file": "%s",\n  "output": "%s.o"\n}\n' "$src/$file" "$file"
    sep=","
  done
  echo "]"
}
run() {  # sources...
  database "$@" >"$build/compile_commands.json"
  "$check" "$clang_tidy" "$src" "$build" >"$work/out" 2>&1
}

run model/Clean.cpp model/IncludesGenerated.cpp build/model/model_autogen/mocs_compilation.cpp ||
  { cat "$work/out" >&2; echo "clean sources were refused" >&2; exit 1; }
grep -q "2 files without findings" "$work/out" ||
  { cat "$work/out" >&2; echo "the generated source was not left out" >&2; exit 1; }
echo "passed: clean sources, with the build folder's generated source and header left out"

run model/SameNameA.cpp model/SameNameB.cpp ||
  { cat "$work/out" >&2; echo "sources defining the same local name were refused" >&2; exit 1; }
grep -q "2 files checked one by one" "$work/out" ||
  { cat "$work/out" >&2; echo "the sources were not checked one by one" >&2; exit 1; }
echo "passed: two sources that do not compile as one group, checked one by one"

refused() {  # what, the text the refusal must show, sources...
  local what=$1 shows=$2
  shift 2
  if run "$@"; then
    cat "$work/out" >&2
    echo "not refused: $what" >&2
    exit 1
  fi
  grep -qF -- "$shows" "$work/out" ||
    { cat "$work/out" >&2; echo "the refusal of $what does not show $shows" >&2; exit 1; }
  echo "refused: $what"
}

refused "a use after move" "Moved.cpp:5:10: error: 'text' used after it was moved" \
  model/Clean.cpp model/Moved.cpp
refused "a finding in a project header" "Copied.h:2:45: error:" model/IncludesCopied.cpp
refused "a source that does not compile" "Broken.cpp:1:23: error:" model/Broken.cpp
