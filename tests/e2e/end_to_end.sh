#!/usr/bin/env bash
# End-to-end run of the installed-style program in a real X window (Xvfb), driven as a user
# would drive it: the splash closes by itself, seven scores are entered with mouse clicks on the
# spin buttons, the interpretation is opened, notes are typed, and both documents are printed to
# a private CUPS scheduler whose two captured PDFs are then checked. Screenshots are kept in the
# artefact folder.
#
#   end_to_end.sh PROGRAM ARTEFACT_DIR
set -euo pipefail

program=$(readlink -f "${1:?program}")
artefacts=${2:?artefact folder}
here=$(cd "$(dirname "$0")" && pwd)
scheduler="$here/../support/cups_scheduler.sh"
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/*.png

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  "$scheduler" stop "$work/cups" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "end-to-end: $*" >&2
  # The program's own diagnostics (it never prints what the user entered).
  [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" | head -n 40 >&2
  exit 1
}

# A name and a comment no file or terminal may hold afterwards.
token="E2E$(date +%s%N | tail -c 7)"
patient="Paciente $token"
comment="Comentario $token sobre o paciente"

# Private printer service.
mkdir -p "$work/cups" "$work/home" "$work/tmp"
CUPS_SERVER=$("$scheduler" start "$work/cups")
export CUPS_SERVER

# Private display.
start_xvfb 1280x1024

shot() { import -window root "$artefacts/$1.png"; }

# Visible windows with the given size, as "id" lines.
windows_of_size() {
  local w=$1 h=$2
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ]; then echo "$id"; fi
  done
}

click_at() {
  xdotool mousemove --sync "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.4
}

cd "$work"
started=$(date +%s%N)
HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb "$program" >"$work/stdout" 2>"$work/stderr" &
app_pid=$!

# The splash shows at once and closes itself about five seconds later.
for _ in $(seq 100); do
  [ -n "$(windows_of_size 618 595)" ] && break
  sleep 0.05
done
[ -n "$(windows_of_size 618 595)" ] || fail "the splash did not show"
shot 01-splash
for _ in $(seq 200); do
  [ -z "$(windows_of_size 618 595)" ] && break
  sleep 0.05
done
[ -z "$(windows_of_size 618 595)" ] || fail "the splash did not close by itself"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 4500 ] || fail "the splash closed after only ${elapsed_ms} ms"

main=$(wait_for_window 'Odontorisco - Avaliação do Risco de Cárie')
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X
wy=$Y
ww=$WIDTH
sleep 0.3
shot 02-main-window
[ "$(green_pixels "$artefacts/02-main-window.png")" -lt 1000 ] || fail "a chart shows before any score"

# Seven scores: fields 1 to 6 stepped up from blank to 0 with the spin buttons' up arrows; the
# clinical judgement starts at 1. Spin button k sits at (155, top k) in the right-hand panel.
tops=(16 63 109 156 202 249 295 342 388 435)
panel2_left=$((wx + ww - 235))
for k in 0 1 2 3 4 5; do
  click_at $((panel2_left + 155 + 12)) $((wy + 42 + ${tops[$k]} + 9))
done
# One more step on field 3 (diet contents) makes it 1.
click_at $((panel2_left + 155 + 12)) $((wy + 42 + ${tops[2]} + 9))
# The chart replaces the notice once the seventh score is in (allow for a busy machine).
for _ in $(seq 40); do
  sleep 0.25
  shot 03-seven-scores
  [ "$(green_pixels "$artefacts/03-seven-scores.png")" -gt 5000 ] && break
done
[ "$(green_pixels "$artefacts/03-seven-scores.png")" -gt 5000 ] || fail "no chart after seven scores"

toolbar_button() {  # left of a toolbar button
  click_at $((wx + $1 + 16)) $((wy + 5 + 16))
}

# Interpretation.
toolbar_button 162
advice=$(wait_for_window 'Interpretação preliminar e medidas propostas')
sleep 0.3
shot 04-interpretation
xdotool key Return
wait_until_gone 'Interpretação preliminar e medidas propostas'

# Notes: the name field has the focus; the others follow by Tab, then the comment memo.
toolbar_button 131
notes=$(wait_for_window '^ Notas$')
sleep 0.3
xdotool type --delay 20 "$patient"
xdotool key Tab
xdotool type --delay 20 "ID-4711"
xdotool key Tab
xdotool type --delay 20 "22/12/2026"
xdotool key Tab
xdotool type --delay 20 "Examinador de teste"
xdotool key Tab
xdotool type --delay 20 "$comment"
sleep 0.3
shot 05-notes
eval "$(xdotool getwindowgeometry --shell "$notes")"
click_at $((X + 235 + 51)) $((Y + 441 + 19))
wait_until_gone '^ Notas$'
sleep 0.3
shot 06-main-with-notes

# Print both documents (the dialog opens with its OK button focused).
toolbar_button 193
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

# Exit through the toolbar.
toolbar_button 7
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not exit"; fi
wait "$app_pid" || fail "the program exited with an error"
app_pid=""

# Privacy: nothing of the patient in files the program could write, nor on its terminal.
if grep -rqs "$token" "$work/home" "$work/tmp" "$work/stdout" "$work/stderr"; then
  fail "the patient's name reached a file or the terminal"
fi
echo "end-to-end: passed (splash closed after ${elapsed_ms} ms, screenshots in $artefacts)"
