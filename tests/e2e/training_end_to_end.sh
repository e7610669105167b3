#!/usr/bin/env bash
# End-to-end run of the training cases in a real X window (Xvfb, 1366 x 768), driven as a student
# and then a teacher would drive it: "Casos para treino" opened from the toolbar, two cases chosen
# in the list and scored by typing digits into the main window's score fields, each checked with
# "Conferir" and saved with "Salvar resposta" through the save dialog; then "Resultado da turma"
# of a folder holding those two answers and two other students' answer files, saved as PDF
# through the save dialog, and the PDF's text checked. Screenshots are kept in the artefact
# folder. Where it clicks comes from the program's own layout, as LAYOUT_TOOL prints it.
#
#   training_end_to_end.sh PROGRAM LAYOUT_TOOL ARTEFACT_DIR
set -euo pipefail

program=$(readlink -f "${1:?program}")
layout_tool=$(readlink -f "${2:?layout tool}")
artefacts=${3:?artefact folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/*.png "$artefacts"/*.txt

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
  echo "training end-to-end: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" | head -n 40 >&2
  describe_display >&2
  exit 1
}

load_layout "$layout_tool" "$work/layout"
student="Estudante E2E"
answers="$work/respostas"
mkdir -p "$work/home" "$work/tmp" "$answers" "$work/pdfs"
# The two other students of the class.
cp "$here"/fixtures/turma/*.resposta "$answers/"

start_private_display "$work" 1366x768
shot() { import -window root "$artefacts/$1.png"; }

cd "$work"
HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb "$program" >"$work/stdout" 2>"$work/stderr" &
app_pid=$!
wait_past_splash

# The student: the training window beside the main window.
click_on "$wx" "$wy" SpeedButton15
cases=$(wait_for_window '^Casos para treino$')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$cases")"
cx=$X
cy=$Y
[ "$cx" -ge $((wx + 800)) ] || fail "the training window is not beside the main window (x $cx)"
shot 01-training-cases
click_on "$cx" "$cy" TrainingCases.StudentName
xdotool type --delay 20 "$student"

# Scores typed into the main window's fields, a digit each.
type_scores() {  # ten digits
  local k
  for k in $(seq 10); do
    click_on "$wx" "$wy" "MaskEdit$k"
    xdotool type "${1:k-1:1}"
  done
  sleep 0.3
}

do_case() {  # row-keys shot-prefix scores file-name
  click_on "$cx" "$cy" TrainingCases.CaseList
  xdotool key Home
  [ "$1" = 0 ] || xdotool key --repeat "$1" Down
  sleep 0.3
  type_scores "$3"
  shot "$2-scored"
  click_on "$cx" "$cy" TrainingCases.CheckBtn
  wait_for_window '^Conferir a resposta$' >/dev/null
  sleep 0.5
  shot "$2-conferir"
  xdotool key Escape
  wait_until_gone '^Conferir a resposta$'
  click_on "$cx" "$cy" TrainingCases.SaveBtn
  wait_for_window '^Salvar resposta$' >/dev/null
  sleep 0.5
  shot "$2-save-dialog"
  xdotool key ctrl+a
  xdotool type --delay 10 "$answers/$4"
  xdotool key Return
  wait_until_gone '^Salvar resposta$'
  for _ in $(seq 100); do
    [ -s "$answers/$4" ] && break
    sleep 0.1
  done
  [ -s "$answers/$4" ] || fail "the answer $4 was not saved"
  sleep 0.3
  shot "$2-saved"
}

# caso01 (reference 0 0 1 1 1 1 0 0 0 1) with one score one off; caso02 (3 0 3 3 3 3 2 0 1 2) the
# same.
do_case 0 02-case1 0111110001 caso01-e2e.resposta
do_case 1 03-case2 3033322012 caso02-e2e.resposta
grep -qx "Escores: 0 1 1 1 1 1 0 0 0 1" "$answers/caso01-e2e.resposta" ||
  fail "the first answer does not hold the typed scores"
grep -qx "Escores: 3 0 3 3 3 2 2 0 1 2" "$answers/caso02-e2e.resposta" ||
  fail "the second answer does not hold the typed scores"
grep -qx "Estudante: $student" "$answers/caso02-e2e.resposta" ||
  fail "the second answer does not name the student"

# The teacher: the class result of the folder, saved as PDF.
click_on "$cx" "$cy" TrainingCases.ClassResultBtn
wait_for_window '^Pasta das respostas da turma$' >/dev/null
sleep 0.5
shot 04-folder-dialog
xdotool key ctrl+a
xdotool type --delay 10 "$answers"
xdotool key Return
sleep 0.5
# The dialog may open the folder typed rather than choose it: Return again chooses it.
if xdotool search --onlyvisible --name '^Pasta das respostas da turma$' >/dev/null 2>&1; then
  xdotool key Return
fi
wait_until_gone '^Pasta das respostas da turma$'
result=$(wait_for_window '^Resultado da turma$')
sleep 0.5
shot 05-class-result
eval "$(xdotool getwindowgeometry --shell "$result")"
saved="$work/pdfs/turma-e2e.pdf"
click_on "$X" "$Y" ClassResult.SavePdfBtn
wait_for_window '^Salvar como PDF$' >/dev/null
sleep 0.5
shot 06-save-pdf-dialog
xdotool key ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return
wait_until_gone '^Salvar como PDF$'
for _ in $(seq 100); do
  [ -s "$saved" ] && break
  sleep 0.1
done
[ -s "$saved" ] || fail "the class result was not saved as PDF"
pdf_text=$(pdftotext -layout "$saved" -)
printf '%s\n' "$pdf_text" >"$artefacts/class-result.txt"
grep -q "Resultado da calibração" <<<"$pdf_text" || fail "the PDF lacks its title"
for who in "$student" "Estudante B" "Estudante C"; do
  grep -q "$who" <<<"$pdf_text" || fail "the PDF does not name $who"
done
# The student's 18 exact scores of 20, the fixture's perfect student and the one who scored all
# ones and twos.
grep -E "$student +2 +18 de 20" <<<"$pdf_text" >/dev/null || fail "the student's row is not 18 de 20"
grep -E "Estudante B +2 +20 de 20" <<<"$pdf_text" >/dev/null || fail "Estudante B is not 20 de 20"
grep -q "Fatores mais errados" <<<"$pdf_text" || fail "the PDF lacks the factors most missed"
pdftoppm -r 60 -png "$saved" "$artefacts/07-pdf"
xdotool key Escape
wait_until_gone '^Resultado da turma$'
sleep 0.3
shot 08-after-class-result

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
# The student's name reached only the files the user chose to save.
if grep -rqs "E2E" "$work/home" "$work/tmp" "$work/stdout" "$work/stderr"; then
  fail "the student's name reached a file or the terminal"
fi
echo "training end-to-end: passed (screenshots in $artefacts)"
