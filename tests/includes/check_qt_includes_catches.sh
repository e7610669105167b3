#!/usr/bin/env bash
# The toolkit include check fails on a missing include: a copy of the tree where a test uses
# QTest without including it, one where a header uses a class it includes no header for, and one
# where a source has a class only through a project header other than its own must each be
# refused, while the copy itself passes, and so does a source that names a class in comments and
# strings only, gets QRectF from <QRect> and QWidget from its own header's base class.
#
#   check_qt_includes_catches.sh SOURCE_ROOT [QT_INCLUDE_DIR]
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
qt=${2:-/usr/include/x86_64-linux-gnu/qt6}
check="$(dirname "$0")/check_qt_includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$root" && tar cf - app batch platform chart report model advice training common tests bench) |
    tar xf - -C "$work/tree"
}

copy
"$check" "$work/tree" "$qt" >/dev/null || { echo "the unchanged tree was refused" >&2; exit 1; }

# Runs the check on the changed copy; expects a refusal naming the file and the class.
refused() {  # what, file, class
  if "$check" "$work/tree" "$qt" >"$work/out" 2>&1; then
    echo "not refused: $1" >&2
    exit 1
  fi
  grep -q "$2:[0-9]*: uses $3 " "$work/out" || {
    echo "the refusal of $1 does not name $3 in $2:" >&2
    cat "$work/out" >&2
    exit 1
  }
  echo "refused: $1"
}

copy
grep -q '^#include <QTest>$' "$work/tree/tests/app/SplashTest.cpp"
sed -i '/^#include <QTest>$/d' "$work/tree/tests/app/SplashTest.cpp"
refused "a test using QTest without including it" tests/app/SplashTest.cpp QTest

copy
printf '%s\n' 'inline QLocale PanelLocale() { return QLocale::c(); }' >>"$work/tree/app/controls/Panel.h"
refused "a header using QLocale without including it" app/controls/Panel.h QLocale

copy
cat >"$work/tree/app/controls/Planted.cpp" <<'EOF'
#include "app/controls/AdjustmentBox.h"

QString PlantedCaption() { return QString(); }
EOF
refused "a source with QString only through another source's header" app/controls/Planted.cpp QString

copy
cat >"$work/tree/app/controls/Planted.h" <<'EOF'
#pragma once

#include <QRect>

#include "app/controls/Panel.h"

class TPlanted : public TPanel {};
EOF
cat >"$work/tree/app/controls/Planted.cpp" <<'EOF'
#include "app/controls/Planted.h"

// Not QLocale: a comment, "QLocale" in a string, and the character 'Q'.
const char* const kPlanted = "QLocale /* QDate */";
const char kPlantedLetter = 'Q';
QRectF PlantedFrame(const QWidget& widget) { return QRectF(widget.rect()); }
EOF
"$check" "$work/tree" "$qt" >"$work/out" 2>&1 || {
  echo "refused a source that includes what it uses:" >&2
  cat "$work/out" >&2
  exit 1
}
echo "passed: names in comments and strings, QRectF by <QRect>, QWidget by the own header's base"
