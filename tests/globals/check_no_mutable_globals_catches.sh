#!/usr/bin/env bash
# The mutable-globals check fails where it should, on a small tree of its own: its const tables,
# constexpr constants, const pointers to const and lazily built const cache pass, in the sources
# and, compiled, in the object file; a non-const static inside a function, a non-const variable
# in an anonymous and in a named namespace, a pointer to const that may be set again, a non-const
# static data member and a static inside a lambda at namespace scope must each be refused from the
# sources, and a variable a macro defines from the object file.
#
#   check_no_mutable_globals_catches.sh SOURCE_ROOT CXX AR
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
cxx=${2:?C++ compiler}
ar=${3:?archiver}
check="$(dirname "$0")/check_no_mutable_globals.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f "$root/model/RiskModel.h" ] || { echo "no model/ in $root" >&2; exit 1; }

fresh() {
  rm -rf "$work/tree" "$work/lib"
  mkdir -p "$work/tree/model" "$work/tree/app" "$work/lib"
  cat >"$work/tree/model/Tables.h" <<'EOF'
#pragma once

#include <vector>

namespace model {

struct Limits {
  static constexpr int kTop = 9;
  static int Top() { return kTop; }
  int current = 0;
};

inline constexpr int kBottom = 0;

const std::vector<int>& Squares();
int Sum(const std::vector<int>& values);

}  // namespace model
EOF
  cat >"$work/tree/model/Tables.cpp" <<'EOF'
#include "model/Tables.h"

#include <array>
#include <string>

namespace model {
namespace {

constexpr int kSize = 3;
const std::string kName = "tables";  // initialised at start-up, never changed
const char* const kCaption = "{ static int notAVariable; }";
constexpr std::array<const char*, 2> kWords = {"a", "b"};

}  // namespace

// Built on first use and kept, unchanged, until the program ends.
const std::vector<int>& Squares() {
  static const std::vector<int> squares = [] {
    std::vector<int> built;
    for (int i = 0; i < 10; ++i)
      built.push_back(i * i);
    return built;
  }();
  return squares;
}

int Sum(const std::vector<int>& values) {
  int total = 0;
  for (const int value : values)
    total += value;
  return total + kSize + static_cast<int>(kName.size() + kWords.size()) + (kCaption[0] == '{');
}

}  // namespace model
EOF
}

# Compiles the tree's model sources into a library, as the build does.
library() {
  for source in "$work/tree/model/"*.cpp; do
    "$cxx" -std=c++20 -O2 -I "$work/tree" -c "$source" -o "$work/lib/$(basename "$source").o"
  done
  "$ar" rcs "$work/lib/libmodel.a" "$work/lib/"*.o
}

fresh
library
"$check" "$work/tree" "$work/lib/libmodel.a" >"$work/out" 2>&1 || {
  echo "the unchanged tree was refused:" >&2
  cat "$work/out" >&2
  exit 1
}

# Appends the text on standard input to a file of a fresh tree and expects the check (with the
# libraries given after the file, if any) to refuse the variable named.
refused() {  # what, file, variable, check arguments...
  local what=$1 file=$2 variable=$3
  shift 3
  fresh
  cat >>"$work/tree/$file"
  [ "$#" -eq 0 ] || library
  if "$check" "$work/tree" "$@" >"$work/out" 2>&1; then
    echo "not refused: $what" >&2
    exit 1
  fi
  grep -q "^mutable globals: $file:.*\b$variable\b" "$work/out" || {
    echo "the refusal of $what does not name $variable in $file:" >&2
    cat "$work/out" >&2
    exit 1
  }
  echo "refused: $what"
}

refused "a non-const static inside a function" model/Tables.cpp calls <<'EOF'
int Calls() {
  static int calls = 0;
  return ++calls;
}
EOF
refused "a variable in an anonymous namespace" app/Session.cpp lastName <<'EOF'
#include <string>
namespace {
std::string lastName;
}
EOF
refused "a variable in a named namespace" model/Tables.cpp plantedTotal <<'EOF'
namespace model {
int plantedTotal = 0;
}
EOF
refused "a pointer to const that may be set again" app/Session.cpp currentCaption <<'EOF'
namespace {
const char* currentCaption = "caption";
}
EOF
refused "a non-const static data member" model/Tables.h cached <<'EOF'
struct Cache {
  static std::vector<int> cached;
};
EOF
refused "a static inside a lambda at namespace scope" app/Session.cpp next <<'EOF'
const auto kNext = [] {
  static int next = 0;
  return ++next;
};
EOF
refused "a variable a macro defines, in the object file" model/Tables.cpp hidden \
  "$work/lib/libmodel.a" <<'EOF'
#define MODEL_COUNTER(name) int name = 0
MODEL_COUNTER(hidden);
int Hidden() { return ++hidden; }
EOF
