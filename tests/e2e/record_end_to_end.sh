#!/usr/bin/env bash
# End-to-end run of the patient's record in a real X window (Xvfb, 1366 x 768), as a new user
# (HOME in a temporary folder): three patients of two visits each, scored in the main window's
# fields, named in the notes and stored with Guardar (the record protected by a new passphrase on
# its first use, the recovery key shown once, each patient made from the notes on its first
# visit, the question before its second); then the Pacientes window, one patient found by typing
# a part of the name without its accent, the patient's visits and trend shown, the two visits
# compared; the program closed without a question. The record then holds three patients and six
# visits, and nothing of a patient in plain text. Screenshots are kept in the artefact folder.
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
  [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" | head -n 40 >&2
  describe_display >&2
  exit 1
}

load_layout "$layout_tool" "$work/layout"
mkdir -p "$work/home" "$work/tmp"
start_private_display "$work" 1366x768
shot() { import -window root "$artefacts/$1.png"; }

cd "$work"
HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb "$program" >"$work/stdout" 2>"$work/stderr" &
app_pid=$!
# The splash shows at once and closes by itself; the main window is then the one to click.
visible_of_size() {  # width height: whether a visible window has that size
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
  done
  return 1
}
place SplashForm.size
splash_size="$px $py"
for _ in $(seq 100); do
  visible_of_size $splash_size && break
  sleep 0.05
done
for _ in $(seq 400); do
  visible_of_size $splash_size || break
  sleep 0.05
done
visible_of_size $splash_size && fail "the splash did not close"
main=$(wait_for_window 'Odontorisco - Avaliação do Risco de Cárie')
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X
wy=$Y

passphrase="cavalo azul do consultório de teste"
first_store=1

# A window that comes after the passphrase's key is derived (Argon2id over 256 MiB), which a busy
# machine may take many seconds for.
wait_long() {  # name pattern
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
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
  xdotool type --delay 15 "$1"
  xdotool key Tab
  xdotool type --delay 15 "$2"
  xdotool key Tab
  xdotool type --delay 15 "$3"
  xdotool key Tab
  xdotool type --delay 15 "Dra. Examinadora Fictícia"
  xdotool key Return
  wait_until_gone '^ Notas$'
  click_on "$wx" "$wy" SpeedButton16
  if [ "$first_store" = 1 ]; then
    wait_for_window '^Proteger o prontuário$' >/dev/null
    sleep 0.3
    shot 01-new-passphrase
    xdotool type --delay 10 "$passphrase"
    xdotool key Tab
    xdotool type --delay 10 "$passphrase"
    xdotool key Return
    wait_long '^Chave de recuperação$'
    sleep 0.5
    shot 02-recovery-key
    # "Anotei a chave de recuperação", then Fechar.
    xdotool key space
    sleep 0.3
    xdotool key Return
    wait_until_gone '^Chave de recuperação$'
    first_store=0
  fi
  if [ -n "$5" ]; then
    wait_long '^Novo paciente$'
    sleep 0.3
    shot "$6-new-patient"
    xdotool type --delay 10 "$5"
    xdotool key Return
    wait_until_gone '^Novo paciente$'
  else
    # "Guardar como nova avaliação de ...?" (a box of blank title): Sim.
    wait_long '^ $'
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
click_on "$px0" "$py0" Patients.CloseButton
wait_until_gone '^Pacientes$'

# Out of the program: nothing unsaved, no question.
click_on "$wx" "$wy" SpeedButton1
wait_for_exit "$app_pid"
app_pid=""

record=$(find "$work/home" -name prontuario.db | head -n1)
[ -n "$record" ] || fail "no record was made in the user's data folder"
[ "$(stat -c %a "$record")" = 600 ] || fail "the record is not private to the user"
patients_stored=$(sqlite3 "$record" 'SELECT count(*) FROM patients')
visits_stored=$(sqlite3 "$record" 'SELECT count(*) FROM visits')
[ "$patients_stored" = 3 ] || fail "the record holds $patients_stored patients, not 3"
[ "$visits_stored" = 6 ] || fail "the record holds $visits_stored visits, not 6"
for text in "João" "Fictício" "Inventada" "F-101" "Examinadora"; do
  if grep -rlF "$text" "$work/home" "$work/tmp" >/dev/null 2>&1; then
    fail "a file holds the patients' text \"$text\" in plain"
  fi
done
echo "record end-to-end: three patients, six visits stored; the screenshots in $artefacts"
