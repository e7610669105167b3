#!/usr/bin/env bash
# Checks every project #include of each source folder (and of each room of app/) against the
# folders it may use, so that a forbidden include fails the test run. The pure folders (common,
# model, advice) may include no Qt header either.
#
#   check_includes.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)

# What each folder may include, itself included. Dependencies point one way: a folder uses only
# folders listed above it.
declare -A allowed=(
  [common]="common"
  [model]="common model"
  [records]="common model platform records"
  [advice]="common model advice"
  [training]="common model training"
  [platform]="common platform"
  [chart]="common platform chart"
  [report]="common platform chart report"
  [batch]="common model advice training platform report batch"
  [app/pictures]="common platform odontorisco app/pictures"
  [app/controls]="common model platform chart app/controls"
  [app/dialogs]="common model advice platform report odontorisco app/documents app/pictures app/controls app/dialogs"
  [app/session]="common model app/session"
  [app/documents]="common model advice platform report app/documents"
  [app/commands]="common model advice platform report batch app/session app/documents app/dialogs app/commands"
  [app/simulation]="common model advice platform chart report app/session app/documents app/controls app/dialogs app/commands app/simulation"
  [app/training]="common model training platform chart report batch app/session app/documents app/controls app/dialogs app/commands app/training"
  [app/records]="common model records platform chart report app/session app/documents app/controls app/dialogs app/commands app/simulation app/training app/records"
  [app/window]="common model advice training records platform chart report batch app/session app/documents app/pictures app/controls app/dialogs app/commands app/simulation app/training app/records app/window"
  [app/startup]="common model advice training records platform chart report batch odontorisco app/session app/documents app/pictures app/controls app/dialogs app/commands app/simulation app/training app/records app/window app/startup"
)
pure="common model advice training"
# The files of a folder that is not pure as a whole but whose listed files use the standard
# library only (the record's vault uses libsodium, and no Qt; the patient's copy as JSON and the
# store use Qt).
pure_files="records/Identifiers.cpp records/Identifiers.h records/Passphrase.cpp records/Passphrase.h
  records/PatientData.h records/PatientIndex.cpp records/PatientIndex.h records/Record.h
  records/Vault.cpp records/Vault.h records/Payloads.cpp records/Payloads.h records/Schema.cpp
  records/Schema.h records/VisitVersions.cpp records/VisitVersions.h
  records/UnlockWait.cpp records/UnlockWait.h records/ServerAddress.cpp records/ServerAddress.h"
pure_files=" ${pure_files//$'\n'/ } "

failures=0
complain() {
  echo "layering: $*" >&2
  failures=$((failures + 1))
}

# Sets part to the folder (for app/, the room) that an include path or a source file belongs to;
# without a subshell, as it runs for every include.
part_of() {  # path relative to the root
  case $1 in
    app/*/*) local rest=${1#app/}; part="app/${rest%%/*}" ;;
    */*) part="${1%%/*}" ;;
    *) part="" ;;
  esac
}

checked=0
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || { complain "$folder: no such folder"; continue; }
  while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    # A file of app/ that lies in no room (main.cpp) may use everything.
    part_of "$relative"
    [ "$part" = "$folder" ] || continue
    checked=$((checked + 1))
    line_number=0
    while IFS= read -r line; do
      line_number=$((line_number + 1))
      if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        included=${BASH_REMATCH[1]}
        part_of "$included"
        target=$part
        [ -n "$target" ] || { complain "$relative:$line_number: \"$included\" names no folder"; continue; }
        [[ " ${allowed[$folder]} " == *" $target "* ]] ||
          complain "$relative:$line_number: $folder may not include \"$included\""
      elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[^\>]*\> ]] &&
        { [[ " $pure " == *" $folder "* ]] || [[ $pure_files == *" $relative "* ]]; }; then
        complain "$relative:$line_number: $folder uses the standard library only, not <${BASH_REMATCH[1]}>"
      fi
    done <"$file"
  done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
done

[ "$checked" -gt 0 ] || { echo "layering: no source file found under $root" >&2; exit 1; }
if [ "$failures" -gt 0 ]; then
  echo "layering: $failures forbidden includes" >&2
  exit 1
fi
echo "layering: $checked files, every include allowed"
