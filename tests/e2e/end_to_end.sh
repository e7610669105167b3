#!/usr/bin/env bash
# End-to-end run of the installed-style program in a real X window (Xvfb), driven as a user
# would drive it: the splash closes by itself, seven scores are entered with mouse clicks on the
# spin buttons, the simulation of preventive measures is opened and two of its targets changed,
# the interpretation is opened, notes are typed, and both documents are printed to the default of
# the two printers of a private CUPS scheduler, whose two captured PDFs are then checked; both are
# saved as one PDF, which is opened again from "Abrir avaliação" (declined first, which changes
# nothing) and saved again, the examiner whole on every page. Screenshots are kept in the
# artefact folder. Where it clicks comes from the program's own layout, as LAYOUT_TOOL prints it
# from the real windows ("name x y" lines, in each window's client coordinates).
#
#   end_to_end.sh PROGRAM LAYOUT_TOOL ARTEFACT_DIR
set -euo pipefail

program=$(readlink -f "${1:?program}")
layout_tool=$(readlink -f "${2:?layout tool}")
artefacts=${3:?artefact folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
scheduler="$here/../support/cups_scheduler.sh"
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/*.png

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  stop_private_display
  "$scheduler" stop "$work/cups" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "end-to-end: $*" >&2
  # The program's own diagnostics (it never prints what the user entered).
  [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" | head -n 40 >&2
  describe_display >&2
  exit 1
}

# The controls' places and the splash's size, from the program's own layout.
load_layout "$layout_tool" "$work/layout"
place SplashForm.size
splash_size="$px $py"

# A name and a comment no file or terminal may hold afterwards.
token="E2E$(date +%s%N | tail -c 7)"
# A full name of 70 characters, as Brazilian names of five or six words run.
patient="MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA Wanderleia Pac $token"
patient=$(printf '%-70.70s' "$patient" | sed 's/ *$//')
while [ "${#patient}" -lt 70 ]; do patient="${patient}W"; done
comment="Comentario $token sobre o paciente"
# An examiner the report wraps, beside the diagram's labels.
examiner="Dra. Fernanda Araújo Lima - CRO-SP 123456"

# Private printer service: two printers, the first the default.
mkdir -p "$work/cups" "$work/home" "$work/tmp"
CUPS_SERVER=$("$scheduler" start "$work/cups" --queues odontorisco-captura,odontorisco-arquivo)
export CUPS_SERVER

# Private display.
start_private_display "$work"

shot() { import -window root "$artefacts/$1.png"; }

# Visible windows with the given size, as "id" lines.
windows_of_size() {  # width height
  local w=$1 h=$2
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ]; then echo "$id"; fi
  done
}


cd "$work"
started=$(date +%s%N)
HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb "$program" >"$work/stdout" 2>"$work/stderr" &
app_pid=$!

# The splash shows at once and closes itself about five seconds later.
for _ in $(seq 100); do
  [ -n "$(windows_of_size $splash_size)" ] && break
  sleep 0.05
done
[ -n "$(windows_of_size $splash_size)" ] || fail "the splash did not show"
shot 01-splash
for _ in $(seq 200); do
  [ -z "$(windows_of_size $splash_size)" ] && break
  sleep 0.05
done
[ -z "$(windows_of_size $splash_size)" ] || fail "the splash did not close by itself"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 4500 ] || fail "the splash closed after only ${elapsed_ms} ms"

main=$(wait_for_window 'Odontorisco - Avaliação do Risco de Cárie')
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X
wy=$Y
ww=$WIDTH
wh=$HEIGHT
sleep 0.3
shot 02-main-window
[ "$(green_pixels "$artefacts/02-main-window.png")" -lt 1000 ] || fail "a chart shows before any score"

# Seven scores: fields 1 to 6 stepped up from blank to 0 with the spin buttons' up arrows; the
# clinical judgement starts at 1.
for k in 1 2 3 4 5 6; do
  click_on "$wx" "$wy" "SpinButton$k.up"
done
# One more step on field 3 (diet contents) makes it 1.
click_on "$wx" "$wy" SpinButton3.up
# The chart replaces the notice once the seventh score is in (allow for a busy machine).
for _ in $(seq 40); do
  sleep 0.25
  shot 03-seven-scores
  [ "$(green_pixels "$artefacts/03-seven-scores.png")" -gt 5000 ] && break
done
[ "$(green_pixels "$artefacts/03-seven-scores.png")" -gt 5000 ] || fail "no chart after seven scores"

toolbar_button() {  # n of toolbar button SpeedButton<n>
  click_on "$wx" "$wy" "SpeedButton$1"
}

# Simulation of preventive measures: two targets changed from the keyboard, the "Meta" diagram
# follows, and closing it leaves the main window's chart as it was.
main_part="${ww}x${wh}+${wx}+${wy}"
main_green=$(green_pixels "$artefacts/03-seven-scores.png" "$main_part")
toolbar_button 11
simulation=$(wait_for_window '^Simulação das medidas preventivas$')
sleep 0.3
shot 03a-simulation
eval "$(xdotool getwindowgeometry --shell "$simulation")"
sx=$X
sy=$Y
place Simulation.PieFlytt2
goal_part="240x240+$((sx + px - 120))+$((sy + py - 120))"
goal_green=$(green_pixels "$artefacts/03a-simulation.png" "$goal_part")
click_on "$sx" "$sy" Simulation.SpinEdit3  # diet contents 1: one step down to 0
xdotool key Down
click_on "$sx" "$sy" Simulation.SpinEdit7  # fluoride programme not given: one step up to 0
xdotool key Up
xdotool mousemove 1270 1010
sleep 0.4
shot 03b-simulation-targets
[ "$(green_pixels "$artefacts/03b-simulation-targets.png" "$goal_part")" -gt $((goal_green + 500)) ] ||
  fail "the \"Meta\" diagram did not follow the targets"
xdotool key Escape
wait_until_gone '^Simulação das medidas preventivas$'
sleep 0.3
shot 03c-after-simulation
[ "$(green_pixels "$artefacts/03c-after-simulation.png" "$main_part")" = "$main_green" ] ||
  fail "closing the simulation changed the main window's chart"

# Interpretation.
toolbar_button 5
advice=$(wait_for_window 'Interpretação preliminar e medidas propostas')
sleep 0.3
shot 04-interpretation
xdotool key Return
wait_until_gone 'Interpretação preliminar e medidas propostas'

# Notes: the name field has the focus; the others follow by Tab, then the comment memo.
toolbar_button 8
notes=$(wait_for_window '^ Notas$')
sleep 0.3
xdotool type --delay 20 "$patient"
xdotool key Tab
xdotool type --delay 20 "ID-4711"
xdotool key Tab
xdotool type --delay 20 "22/12/2026"
xdotool key Tab
xdotool type --delay 20 "$examiner"
xdotool key Tab
xdotool type --delay 20 "$comment"
sleep 0.3
shot 05-notes
eval "$(xdotool getwindowgeometry --shell "$notes")"
click_on "$X" "$Y" PatientIdent.OKBtn
wait_until_gone '^ Notas$'
sleep 0.3
shot 06-main-with-notes

# The new-patient button asks first; Escape answers "Não" and the chart and notes stay.
toolbar_button 4
sleep 1
shot 06a-new-patient-question
xdotool key Escape
sleep 0.5
shot 06b-after-refusal
[ "$(green_pixels "$artefacts/06b-after-refusal.png" "$main_part")" = \
  "$(green_pixels "$artefacts/06-main-with-notes.png" "$main_part")" ] ||
  fail "refusing the new patient changed the chart"

# Print both documents (the dialog opens with its OK button focused, the default printer chosen
# and one copy).
toolbar_button 7
wait_for_window '^ Imprimir$' >/dev/null
sleep 0.3
shot 07-print-dialog
xdotool key Return
wait_until_gone '^ Imprimir$'

jobs=()
for _ in $(seq 300); do
  mapfile -t jobs < <(ls "$work/cups/out"/job-*.pdf 2>/dev/null | sort)
  [ "${#jobs[@]}" -ge 2 ] && break
  sleep 0.1
done
[ "${#jobs[@]}" -eq 2 ] || fail "expected two print jobs, got ${#jobs[@]}"
for job in "${jobs[@]}"; do
  grep -qx 'copies=1' "${job%.pdf}.job" || fail "$(basename "$job") was not asked for one copy"
done
report_text=$(pdftotext "${jobs[0]}" -)
printf '%s\n' "$report_text" >"$artefacts/report.txt"
advice_text=$(pdftotext "${jobs[1]}" -)
grep -q "$token" <<<"$report_text" || fail "the report does not name the patient"
grep -q "Comentario $token" <<<"$report_text" || fail "the report lacks the comment"
grep -q "Dieta, conteúdo" <<<"$report_text" || fail "the report lacks the score table"
grep -q "Interpretação preliminar e medidas propostas" <<<"$advice_text" ||
  fail "the interpretation document lacks its heading"
grep -q "$token" <<<"$advice_text" || fail "the interpretation does not name the patient"
for i in 0 1; do
  pdftoppm -r 50 -png "${jobs[$i]}" "$artefacts/08-printed-$((i + 1))"
done

# Save both documents as one PDF: the print dialog, then the save dialog, whose file name field
# has the focus; the file goes to a folder of its own, outside HOME and the temporary folder.
mkdir -p "$work/pdfs"
saved="$work/pdfs/relatorio-e2e.pdf"
toolbar_button 9
wait_for_window '^ Salvar como PDF$' >/dev/null
sleep 0.3
shot 08a-save-choices
xdotool key Return
wait_until_gone '^ Salvar como PDF$'
wait_for_window '^Salvar como PDF$' >/dev/null
sleep 0.5
shot 09-save-dialog
xdotool key ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return
wait_until_gone '^Salvar como PDF$'
for _ in $(seq 100); do
  [ -s "$saved" ] && break
  sleep 0.1
done
[ -s "$saved" ] || fail "the PDF was not saved"
[ "$(ls -A "$work/pdfs")" = "relatorio-e2e.pdf" ] || fail "a draft stayed beside the PDF"
pages=$(pdfinfo "$saved" | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || fail "the PDF has $pages pages, not the report's and the interpretation's"
pdf_text=$(pdftotext "$saved" -)
grep -q "$token" <<<"$pdf_text" || fail "the PDF does not name the patient"
# The whole name (pdftotext may break it where the page does): on the report's first page and on
# the interpretation's page.
for page in 1 "$pages"; do
  page_text=$(pdftotext -f "$page" -l "$page" "$saved" - | tr -s ' \n' '  ')
  grep -qF "$patient" <<<"$page_text" || fail "page $page of the PDF lacks the whole name"
done
grep -q "Comentario $token" <<<"$pdf_text" || fail "the PDF lacks the comment: the notes were lost"
grep -q "Comentários" <<<"$pdf_text" || fail "the PDF lacks the comments' heading"
grep -q "Interpretação preliminar e medidas propostas" <<<"$pdf_text" ||
  fail "the PDF lacks the interpretation"
pdftoppm -r 50 -png "$saved" "$artefacts/10-pdf"
sleep 0.3
shot 11-main-after-pdf

# Every page of the PDF that names the examiner names it whole (in the order the page draws its
# texts, a wrapped value's lines one after the other); the report's and the interpretation's.
examiner_whole_on_pages() {  # PDF
  local pages page text named=0
  pages=$(pdfinfo "$1" | sed -n 's/^Pages: *//p')
  for page in $(seq "$pages"); do
    text=$(pdftotext -raw -f "$page" -l "$page" "$1" - | tr -s ' \n' '  ')
    grep -q "Fernanda" <<<"$text" || continue
    grep -qF "$examiner" <<<"$text" || fail "page $page of $(basename "$1") lacks the whole examiner"
    named=$((named + 1))
  done
  [ "$named" -ge 2 ] || fail "$(basename "$1") names the examiner on $named pages"
}
examiner_whole_on_pages "$saved"

# Preview both documents, then close the preview with Escape: no job is printed.
toolbar_button 10
wait_for_window '^ Visualizar a impressão$' >/dev/null
sleep 0.3
xdotool key Return
wait_until_gone '^ Visualizar a impressão$'
wait_for_window '^Visualizar a impressão$' >/dev/null
sleep 1
shot 12-preview
xdotool key Escape
wait_until_gone '^Visualizar a impressão$'
sleep 0.5
shot 13-main-after-preview
mapfile -t jobs < <(ls "$work/cups/out"/job-*.pdf 2>/dev/null | sort)
[ "${#jobs[@]}" -eq 2 ] || fail "the preview printed: ${#jobs[@]} jobs"
[ -z "$(ls -A "$work/cups/out-odontorisco-arquivo")" ] || fail "a job went to the other printer"

# Open the saved PDF again: "Abrir avaliação", "Escolher PDF..." (Alt+P), the file typed into the
# file dialog, then "Abrir" (Enter) once the file is read.
open_saved_pdf() {
  local dialog
  toolbar_button 12
  dialog=$(wait_for_window '^Abrir avaliação$')
  sleep 0.3
  xdotool key alt+p
  wait_for_window '^Abrir avaliação salva$' >/dev/null
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 10 "$saved"
  xdotool key Return
  wait_until_gone '^Abrir avaliação salva$'
  # No window manager gives the keyboard back to the dialog under the file dialog.
  xdotool windowfocus --sync "$dialog"
  sleep 1
  shot "$1"
  xdotool key Return
  sleep 1
}
# The window below its toolbar (the toolbar keeps the focus of the last button clicked).
window_below_toolbar() {  # SCREENSHOT CROP
  convert "$1" -crop "${ww}x$((wh - 50))+${wx}+$((wy + 50))" +repage "$2"
}

# Declined: "Não" to the one question changes nothing, the summary and the chart included.
xdotool mousemove 1270 1010
sleep 0.3
shot 14-before-open
open_saved_pdf 15-open-dialog-read
shot 16-open-question
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Abrir avaliação$' >/dev/null 2>&1 && fail "the open dialog stayed"
xdotool mousemove 1270 1010
sleep 0.3
shot 17-after-declining
window_below_toolbar "$artefacts/14-before-open.png" "$work/before.png"
window_below_toolbar "$artefacts/17-after-declining.png" "$work/after.png"
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "declining to open changed the window ($differing pixels)"

# Accepted: "Sim" (Alt+S), then the patient read from the PDF, confirmed with Enter.
open_saved_pdf 18-open-dialog-read-again
xdotool key alt+s
wait_for_window '^Paciente do PDF$' >/dev/null
sleep 0.3
shot 19-patient-from-pdf
xdotool key Return
wait_until_gone '^Paciente do PDF$'
xdotool mousemove 1270 1010
sleep 0.5
shot 20-main-reopened
# The chart as saved (the toolbar's comparison button, green now, left out).
below_toolbar="${ww}x$((wh - 50))+${wx}+$((wy + 50))"
[ "$(green_pixels "$artefacts/20-main-reopened.png" "$below_toolbar")" = \
  "$(green_pixels "$artefacts/14-before-open.png" "$below_toolbar")" ] ||
  fail "the reopened assessment's chart is not the saved one's"

# Saved again: the examiner unchanged on every page, and in the file's metadata.
resaved="$work/pdfs/relatorio-e2e-reaberto.pdf"
toolbar_button 9
wait_for_window '^ Salvar como PDF$' >/dev/null
sleep 0.3
xdotool key Return
wait_until_gone '^ Salvar como PDF$'
wait_for_window '^Salvar como PDF$' >/dev/null
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 10 "$resaved"
xdotool key Return
wait_until_gone '^Salvar como PDF$'
for _ in $(seq 100); do
  [ -s "$resaved" ] && break
  sleep 0.1
done
[ -s "$resaved" ] || fail "the reopened assessment was not saved"
examiner_whole_on_pages "$resaved"
pdfinfo -meta "$resaved" | grep -qF "CRO-SP 123456" || fail "the PDF's metadata lacks the examiner"
pdftotext "$resaved" - | grep -q "$token" || fail "the PDF saved again does not name the patient"
pdftoppm -r 50 -png "$resaved" "$artefacts/21-pdf-saved-again"

# Exit through the toolbar.
toolbar_button 1
wait_for_exit "$app_pid"
app_pid=""

# Privacy: nothing of the patient in files the program could write, nor on its terminal.
if grep -rqs "$token" "$work/home" "$work/tmp" "$work/stdout" "$work/stderr"; then
  fail "the patient's name reached a file or the terminal"
fi
# Nor the PDF's folder or name in the toolkit's dialog settings or a list of recent files.
if grep -rqs -e "relatorio-e2e" -e "$work/pdfs" "$work/home" "$work/tmp"; then
  fail "the PDF's name or folder reached a file"
fi
echo "end-to-end: passed (splash closed after ${elapsed_ms} ms, screenshots in $artefacts)"
