#!/usr/bin/env bash
# End-to-end run of the patient's record in a real X window (Xvfb, 1366 x 768), as a new user
# (HOME in a temporary folder): three patients of two visits each, scored in the main window's
# fields, named in the notes and stored with Guardar (the record protected by a new passphrase on
# its first use, the recovery key shown once and copied from its window as a user would, each
# patient made from the notes on its first visit, the question before its second); then the
# Pacientes window, one patient found by typing a part of the name without its accent, the
# patient's visits and trend shown, the two visits compared; that patient's copy exported (the
# PDF and the JSON beside it), a backup written, a visit stored after it and the backup restored
# (the replaced file kept aside). Then the program started again three times: the record asks
# for its passphrase, refuses a wrong one and opens with the right one; opens with the recovery
# key and takes a new passphrase; refuses the old passphrase and opens with the new one. The
# record then holds three patients and six visits, and none of its files, the backup's or the
# replaced one's holds a patient's text in plain. Screenshots are kept in the artefact folder.
#
#   record_end_to_end.sh PROGRAM LAYOUT_TOOL ARTEFACT_DIR
set -euo pipefail

program=$(readlink -f "${1:?program}")
layout_tool=$(readlink -f "${2:?layout tool}")
artefacts=${3:?artefact folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/*.png

work=$(mktemp -d)
app_pid=""
export xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "record end-to-end: $*" >&2
  # What the screen showed when the run gave up.
  [ -n "${DISPLAY:-}" ] && import -window root "$artefacts/zz-failure.png" 2>/dev/null || true
  [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" | head -n 40 >&2
  describe_display >&2
  exit 1
}

load_layout "$layout_tool" "$work/layout"
mkdir -p "$work/home" "$work/tmp"
start_private_display "$work" 1366x768
shot() { import -window root "$artefacts/$1.png"; }

cd "$work"
# Starts the program as the same user, waits for its main window and sets wx, wy to its place.
start_program() {
  HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb "$program" >>"$work/stdout" \
    2>>"$work/stderr" &
  app_pid=$!
  wait_past_splash
}
# Out of the program through the toolbar: nothing unsaved, no question.
exit_program() {
  click_on "$wx" "$wy" SpeedButton1
  wait_for_exit "$app_pid"
  app_pid=""
}
start_program

# Letters of the keyboard's own map only: xdotool types a letter outside it (an accented one) by
# mapping it onto a spare key for a moment, and under load the program may read that key after the
# mapping is undone, so the passphrase would arrive other than typed.
passphrase="cavalo azul do consultorio de teste"
first_store=1

# A window that comes after the passphrase's key is derived (Argon2id over 256 MiB), which a busy
# machine may take many seconds for.
wait_long() {  # name pattern; prints the window id
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.05
  done
  fail "window '$1' did not appear"
}

# One visit: the scores typed into the fields, the notes, then Guardar.
store_visit() {  # name ident date scores(ten digits or blanks) birth-or-"" shot-prefix
  local k
  for k in $(seq 10); do
    click_on "$wx" "$wy" "MaskEdit$k"
    xdotool type "${4:k-1:1}"
  done
  click_on "$wx" "$wy" SpeedButton8
  wait_for_window '^ Notas$' >/dev/null
  sleep 0.3
  type_text "$1"
  xdotool key Tab
  type_text "$2"
  xdotool key Tab
  type_text "$3"
  xdotool key Tab
  type_text "Dra. Examinadora Fictícia"
  xdotool key Return
  wait_until_gone '^ Notas$'
  click_on "$wx" "$wy" SpeedButton16
  if [ "$first_store" = 1 ]; then
    # The passphrase typed into the dialog itself: under load the dialog may be shown a moment
    # before it holds the keyboard focus, and keys typed then would reach the main window.
    dialog=$(wait_for_window '^Proteger o prontuário$')
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.3
    shot 01-new-passphrase
    xdotool type --delay 10 "$passphrase"
    xdotool key Tab
    xdotool type --delay 10 "$passphrase"
    xdotool key Return
    key_window=$(wait_long '^Chave de recuperação$')
    sleep 0.5
    shot 02-recovery-key
    # The key copied as a user would: a click in its text, all of it selected and copied.
    eval "$(xdotool getwindowgeometry --shell "$key_window")"
    click_on "$X" "$Y" RecoveryKeyShown.RecoveryKey
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    recovery_key=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ "$recovery_key" =~ ^[0-9A-Z]{4}(-[0-9A-Z]{4}){5}$ ]] ||
      fail "the recovery key could not be copied from its window (got '$recovery_key')"
    # "Anotei a chave de recuperação", then Fechar.
    click_on "$X" "$Y" RecoveryKeyShown.WrittenDown
    xdotool key Return
    wait_until_gone '^Chave de recuperação$'
    first_store=0
  fi
  if [ -n "$5" ]; then
    wait_long '^Novo paciente$' >/dev/null
    sleep 0.3
    shot "$6-new-patient"
    xdotool type --delay 10 "$5"
    xdotool key Return
    wait_until_gone '^Novo paciente$'
  else
    # "Guardar como nova avaliação de ...?" (a box of blank title): Sim.
    wait_long '^ $' >/dev/null
    sleep 0.3
    shot "$6-question"
    xdotool key alt+s
    wait_until_gone '^ $'
  fi
  sleep 0.5
  shot "$6-stored"
  # A new patient: stored is saved, so nothing is asked.
  click_on "$wx" "$wy" SpeedButton4
  sleep 0.3
}

store_visit "João Fictício Exemplo" "F-101" "10/03/2025" "2132120  1" "03/04/2016" 03-joao-1
store_visit "João Fictício Exemplo" "F-101" "12/03/2026" "1121110  1" "" 04-joao-2
store_visit "Maria Inventada Souza" "F-102" "11/03/2025" "2222222  1" "21/07/2014" 05-maria-1
store_visit "Maria Inventada Souza" "F-102" "13/02/2026" "1111111  1" "" 06-maria-2
store_visit "Ana Teste de Oliveira" "F-103" "14/04/2025" "3132221  1" "30/09/2018" 07-ana-1
store_visit "Ana Teste de Oliveira" "F-103" "15/04/2026" "1021100  1" "" 08-ana-2

# Pacientes: "joao" finds João; the list's first line chosen shows the visits and the trend.
click_on "$wx" "$wy" SpeedButton17
patients=$(wait_for_window '^Pacientes$')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$patients")"
px0=$X
py0=$Y
shot 09-patients
xdotool type --delay 80 "joao"
sleep 0.5
shot 10-found-without-accent
xdotool key Tab Down
sleep 0.8
shot 11-history-and-trend
# Both visits chosen, then compared.
click_on "$px0" "$py0" Patients.VisitList
xdotool key ctrl+a
sleep 0.3
click_on "$px0" "$py0" Patients.CompareTwoButton
wait_for_window '^Comparação com a avaliação anterior$' >/dev/null
sleep 0.8
shot 12-two-visits-compared
xdotool key Escape
wait_until_gone '^Comparação com a avaliação anterior$'

# The toolkit's file dialog, its file name field focused: the whole path typed over the proposed
# name.
answer_file_dialog() {  # title pattern, path, shot
  wait_for_window "$1" >/dev/null
  sleep 0.5
  [ -n "${3:-}" ] && shot "$3"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_until_gone "$1"
}
# The program's message box of blank title (a question, or what was done): shown, then answered
# with the given key. Another box may follow at once, so this one is waited for by its window.
answer_box() {  # shot, key
  local box
  box=$(wait_long '^ $')
  sleep 0.3
  shot "$1"
  xdotool key "$2"
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^ $' 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.05
  done
  fail "the box of $1 did not close"
}
# The Pacientes window shown: px0, py0 its place.
at_patients() {  # window id
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$1")"
  px0=$X
  py0=$Y
}
# Visits stored, read from the record's plain key columns.
visits_in() {  # database file
  sqlite3 "$1" 'SELECT count(*) FROM visits'
}

# The patient's copy, outside the user's data folder: the PDF (each visit's report and the trend
# page) and the JSON of the same name beside it.
mkdir -p "$work/copies"
exported="$work/copies/prontuario-joao.pdf"
click_on "$px0" "$py0" Patients.ExportButton
answer_file_dialog '^Exportar o prontuário do paciente$' "$exported" 13-export-dialog
answer_box 14-exported Return
[ -s "$exported" ] || fail "the patient's PDF was not written"
[ -s "${exported%.pdf}.json" ] || fail "the patient's JSON was not written beside the PDF"
[ "$(pdfinfo "$exported" | sed -n 's/^Pages: *//p')" = 3 ] ||
  fail "the patient's PDF has not the two visits' reports and the trend page"
export_text=$(pdftotext "$exported" - | tr -s ' \n' '  ')
grep -qF "João Fictício Exemplo" <<<"$export_text" || fail "the patient's PDF lacks the name"
grep -qF "Evolução" <<<"$export_text" || fail "the patient's PDF lacks the trend page"
python3 -m json.tool --no-ensure-ascii "${exported%.pdf}.json" >"$work/export.json" ||
  fail "the patient's JSON does not parse"
grep -qF '"João Fictício Exemplo"' "$work/export.json" || fail "the patient's JSON lacks the name"
pdftoppm -r 40 -png "$exported" "$artefacts/15-export-page"

# A backup, checked by SQLite itself; it holds the six visits.
backup="$work/copies/copia-do-prontuario.db"
click_on "$px0" "$py0" Patients.BackupButton
answer_file_dialog '^Cópia de segurança do prontuário$' "$backup" 16-backup-dialog
answer_box 17-backed-up Return
[ -s "$backup" ] || fail "the backup was not written"
[ "$(sqlite3 "$backup" 'PRAGMA integrity_check')" = ok ] || fail "the backup is not whole"
[ "$(visits_in "$backup")" = 6 ] || fail "the backup holds $(visits_in "$backup") visits, not 6"
click_on "$px0" "$py0" Patients.CloseButton
wait_until_gone '^Pacientes$'

# A visit stored after the backup: seven in the record, and its log holds no patient's text.
store_visit "Ana Teste de Oliveira" "F-103" "20/10/2026" "1011100  1" "" 18-ana-3
record=$(find "$work/home" -name prontuario.db | head -n1)
[ -n "$record" ] || fail "no record was made in the user's data folder"
[ "$(visits_in "$record")" = 7 ] || fail "the record holds $(visits_in "$record") visits, not 7"

# No fixture's text in the record's files, the backup or (later) the file a restore replaced,
# searched as UTF-8 and ignoring case.
fixture_texts=("João" "Fictício" "Exemplo" "Maria" "Inventada" "Souza" "Oliveira" "F-101"
  "F-102" "F-103" "Examinadora" "03/04/2016" "21/07/2014")
no_fixture_text_in() {  # files
  local file text
  for file in "$@"; do
    [ -e "$file" ] || continue
    for text in "${fixture_texts[@]}"; do
      if LC_ALL=C.UTF-8 grep -a -q -i -F -- "$text" "$file"; then
        fail "$(basename "$file") holds the patients' text \"$text\" in plain"
      fi
    done
  done
}
no_fixture_text_in "$record" "$record-wal" "$backup"

# Restored from the backup: the visit stored after it is gone, the replaced file kept aside with
# it; the record closed for the restore asks for its passphrase again.
click_on "$wx" "$wy" SpeedButton17
at_patients "$(wait_for_window '^Pacientes$')"
click_on "$px0" "$py0" Patients.RestoreButton
answer_file_dialog '^Restaurar o prontuário de uma cópia$' "$backup" 19-restore-dialog
answer_box 20-restore-question alt+s
answer_box 21-restored Return
wait_long '^Prontuário protegido$' >/dev/null
sleep 0.3
shot 22-unlock-after-restore
xdotool type --delay 10 "$passphrase"
xdotool key Return
wait_until_gone '^Prontuário protegido$'
sleep 0.3
[ "$(visits_in "$record")" = 6 ] ||
  fail "after the restore the record holds $(visits_in "$record") visits, not 6"
aside=$(find "$(dirname "$record")" -name 'prontuario-substituido-*.db' | head -n1)
[ -n "$aside" ] || fail "the replaced record was not kept aside"
[ "$(visits_in "$aside")" = 7 ] || fail "the file kept aside holds $(visits_in "$aside") visits"
exit_program

# Whether the unlock dialog shows its dark red line that says what went wrong.
problem_shown() {  # window id
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$work/problem.png"
  [ "$(pixels_of_colour "$work/problem.png" 'rgb(160,16,16)' "${WIDTH}x${HEIGHT}+$X+$Y")" -gt 0 ]
}
# Types a passphrase the record refuses into the unlock dialog and waits for its message.
refused() {  # window id, passphrase, shot
  xdotool type --delay 10 "$2"
  xdotool key Return
  for _ in $(seq 300); do
    problem_shown "$1" && break
    sleep 0.1
  done
  problem_shown "$1" || fail "a wrong passphrase was not told"
  xdotool search --onlyvisible --name '^Pacientes$' >/dev/null 2>&1 &&
    fail "a wrong passphrase opened the record"
  shot "$3"
}
# The Pacientes window after unlocking: a patient found.
find_patient() {  # typed, shot
  at_patients "$(wait_long '^Pacientes$')"
  xdotool type --delay 80 "$1"
  sleep 0.5
  shot "$2"
  click_on "$px0" "$py0" Patients.CloseButton
  wait_until_gone '^Pacientes$'
}

# Started again: the record asks for its passphrase, a wrong one is refused, the right one opens.
start_program
click_on "$wx" "$wy" SpeedButton17
unlock=$(wait_long '^Prontuário protegido$')
sleep 0.3
shot 23-unlock-asks
refused "$unlock" "senha errada de teste" 24-wrong-passphrase
xdotool type --delay 10 "$passphrase"
xdotool key Return
find_patient "oliv" 25-unlocked-found
exit_program

# Started again: opened with the recovery key copied on the first run, then a new passphrase.
new_passphrase="girafa verde da sala de espera"
start_program
click_on "$wx" "$wy" SpeedButton17
wait_long '^Prontuário protegido$' >/dev/null
sleep 0.3
# From the passphrase field to "Usar a chave de recuperação": Cancelar, Abrir, Trocar a senha.
xdotool key Tab Tab Tab Tab
sleep 0.3
shot 26-recovery-chosen
xdotool key space
wait_for_window '^Chave de recuperação$' >/dev/null
sleep 0.3
xdotool type --delay 10 "$recovery_key"
shot 27-recovery-key-typed
xdotool key Return
wait_long '^Nova senha do prontuário$' >/dev/null
sleep 0.3
shot 28-new-passphrase-after-recovery
xdotool type --delay 10 "$new_passphrase"
xdotool key Tab
xdotool type --delay 10 "$new_passphrase"
xdotool key Return
answer_box 29-passphrase-changed Return
find_patient "maria" 30-recovered-found
exit_program

# Started again: the old passphrase is refused, the new one opens.
start_program
click_on "$wx" "$wy" SpeedButton17
unlock=$(wait_long '^Prontuário protegido$')
sleep 0.3
refused "$unlock" "$passphrase" 31-old-passphrase-refused
xdotool type --delay 10 "$new_passphrase"
xdotool key Return
find_patient "F-101" 32-new-passphrase-found
exit_program

[ "$(stat -c %a "$record")" = 600 ] || fail "the record is not private to the user"
patients_stored=$(sqlite3 "$record" 'SELECT count(*) FROM patients')
[ "$patients_stored" = 3 ] || fail "the record holds $patients_stored patients, not 3"
[ "$(visits_in "$record")" = 6 ] || fail "the record holds $(visits_in "$record") visits, not 6"
no_fixture_text_in "$record" "$record-wal" "$backup" "$aside" "$aside-wal"
for text in "João" "Fictício" "Inventada" "F-101" "Examinadora"; do
  if grep -rlF "$text" "$work/home" "$work/tmp" "$work/stdout" "$work/stderr" >/dev/null 2>&1; then
    fail "a file or the terminal holds the patients' text \"$text\" in plain"
  fi
done
echo "record end-to-end: three patients, six visits, exported, backed up, restored, unlocked" \
  "by passphrase and recovery key; the screenshots in $artefacts"
