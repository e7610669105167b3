#!/usr/bin/env bash
# The layering check fails on a forbidden include: a copy of the tree where the chart's geometry
# includes a report header, one where a room of app/ includes a room above it, and one where the
# model includes Qt must each be refused, while the copy itself passes.
#
#   check_includes_catches.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
check="$(dirname "$0")/check_includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$root" && tar cf - common model records advice training platform chart report batch app) | tar xf - -C "$work/tree"
}

copy
"$check" "$work/tree" >/dev/null || { echo "the unchanged tree was refused" >&2; exit 1; }

refused() {  # what, file, line to append
  copy
  printf '%s\n' "$3" >>"$work/tree/$2"
  if "$check" "$work/tree" >"$work/out" 2>&1; then
    echo "not refused: $1" >&2
    exit 1
  fi
  grep -q "${2}" "$work/out" || { echo "the refusal of $1 does not name $2" >&2; exit 1; }
  echo "refused: $1"
}

refused "chart including report" chart/PieGeometry.cpp '#include "report/PageScale.h"'
refused "a control including the main window" app/controls/Panel.cpp '#include "app/window/My_pie.h"'
refused "the model including Qt" model/RiskModel.cpp '#include <QString>'
refused "platform including the model" platform/Canvas.cpp '#include "model/RiskModel.h"'
refused "the batch path including the window" batch/Csv.cpp '#include "app/window/My_pie.h"'
refused "the documents including the batch path" report/PageScale.cpp '#include "batch/Csv.h"'
refused "the record's index including Qt" records/PatientIndex.cpp '#include <QString>'
refused "the record including the window" records/Identifiers.h '#include "app/window/My_pie.h"'
refused "the training cases including Qt" training/Kappa.cpp '#include <QString>'
refused "the training cases including the advice" training/Kappa.cpp '#include "advice/ChanceBracket.h"'
