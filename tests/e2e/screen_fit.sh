#!/usr/bin/env bash
# The program's windows on the screens and display scales users have: under a private Xvfb of
# 1024 x 768 and of 1366 x 768, at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, the splash, the main window
# and every dialog (about, help, notes, interpretation, print, simulation, save as PDF, preview, the
# record's passphrase and recovery key, Pacientes, the new-patient and the exit questions) open
# inside the screen, and the main window keeps its whole layout, so every control is reachable.
# At scale 1 on 1024 x 768 the main window keeps its stored place and size; on a 1920 x 1080 screen
# the display's scale stays where the window fits at it. The first run also
# passes the toolkit's own options on the command line, which the program must ignore, and the
# new-patient question must show an empty title. Screenshots are kept in the artefact folder.
#
# Where it clicks comes from the program's own layout (the layout tool), at the window's scale.
# The cases run at the same time, each with its own display, program and folders; each one's
# lines are printed when it ends, and the script fails when any case failed.
#
#   screen_fit.sh PROGRAM ARTEFACT_DIR LAYOUT_TOOL
set -euo pipefail

program=$(readlink -f "${1:?program}")
artefacts=${2:?artefact folder}
layout_tool=$(readlink -f "${3:?layout tool}")
here=$(cd "$(dirname "$0")" && pwd)
scheduler="$here/../support/cups_scheduler.sh"
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/fit-*.png

work=$(mktemp -d)
# The case that runs in this (sub)shell: its folder, program and display server.
case_name=""
case_dir=""
app_pid=""
xvfb_pid=""
stop_case() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null || true
  app_pid=""
  stop_private_display
}
cleanup() {
  "$scheduler" stop "$work/cups" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "screen fit ($case_name): $*" >&2
  [ -n "$case_dir" ] && [ -s "$case_dir/stderr" ] &&
    sed 's/^/  program: /' "$case_dir/stderr" | head -n 20 >&2
  describe_display >&2
  exit 1
}

# A stylesheet that would paint every widget magenta, were the toolkit to take it.
printf '* { background-color: rgb(255, 0, 255); }\n' >"$work/magenta.qss"
mkdir -p "$work/cups"
load_layout "$layout_tool" "$work/layout.txt"

# A private printer service with two printers, so that the print command shows its dialog with
# its list of printers.
CUPS_SERVER=$("$scheduler" start "$work/cups" --queues odontorisco-captura,odontorisco-arquivo)
export CUPS_SERVER

# Every visible window of the program lies inside the screen; prints how many there are.
all_inside() {  # what is open
  local count=0
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$screen_w" ] ||
      [ $((Y + HEIGHT)) -gt "$screen_h" ]; then
      fail "$1: window '$(xdotool getwindowname "$id")' at $X,$Y ${WIDTH}x$HEIGHT leaves the ${screen_w}x$screen_h screen"
    fi
    count=$((count + 1))
  done
  echo "$count"
}

# A point of the main window given in its own layout's pixels, at the window's scale.
at() {  # x y
  echo "$(awk -v o="$wx" -v v="$1" -v s="$scale" 'BEGIN { printf "%d", o + v * s }')" \
    "$(awk -v o="$wy" -v v="$2" -v s="$scale" 'BEGIN { printf "%d", o + v * s }')"
}

click() {  # control of the main window, as the layout tool names it
  place "$1"
  local sx sy
  read -r sx sy < <(at "$px" "$py")
  xdotool mousemove --sync "$sx" "$sy"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# Opens a dialog with its toolbar button, checks every window is inside the screen, then closes
# the dialog with the given key; with a name, keeps a screenshot of the dialog open under it.
check_dialog() {  # toolbar button, window name pattern, what, closing key[, screenshot name]
  click "$1"
  wait_for_window "$2" >/dev/null
  sleep 0.3
  [ -z "${5:-}" ] || import -window root "$artefacts/fit-$screen-$factor-$5.png"
  [ "$(all_inside "$3")" -ge 2 ] || fail "$3: the main window or the dialog is missing"
  xdotool key "$4"
  wait_until_gone "$2"
}

# The same for a command that shows the print dialog first: Enter there, then its own window is
# checked and closed with Escape.
check_after_print_dialog() {  # toolbar button, choice dialog's title pattern, window name pattern, what
  click "$1"
  wait_for_window "$2" >/dev/null
  sleep 0.3
  xdotool key Return
  wait_until_gone "$2"
  shift
  wait_for_window "$2" >/dev/null
  sleep 0.5
  [ "$(all_inside "$3")" -ge 2 ] || fail "$3: the main window or the window is missing"
  xdotool key Escape
  wait_until_gone "$2"
}

# One case, run in a subshell of its own: its own folder, display and program, stopped when the
# subshell ends however it ends.
run_case() {  # WIDTHxHEIGHT scale [toolkit options...]
  local screen=$1 factor=$2
  shift 2
  case_name="$screen at $factor"
  case_dir="$work/case-$screen-$factor"
  mkdir -p "$case_dir/home" "$case_dir/tmp"
  trap stop_case EXIT
  screen_w=${screen%x*}
  screen_h=${screen#*x}
  start_private_display "$case_dir" "$screen"
  HOME="$case_dir/home" TMPDIR="$case_dir/tmp" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" \
    "$program" "$@" >"$case_dir/stdout" 2>"$case_dir/stderr" &
  app_pid=$!

  local main
  main=$(wait_for_window 'Odontorisco - Avaliação do Risco de Cárie')
  sleep 0.3
  all_inside "start-up, splash included" >/dev/null
  eval "$(xdotool getwindowgeometry --shell "$main")"
  wx=$X
  wy=$Y
  # The window's whole layout (899 x 651 at scale 1), not a cut-down one: every control of it is
  # on the screen.
  scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 899 }')
  awk -v w="$WIDTH" -v h="$HEIGHT" -v s="$scale" \
    'BEGIN { exit !(s >= 1 && (h - 651 * s) ^ 2 <= 4) }' ||
    fail "main window ${WIDTH}x$HEIGHT is not the whole layout at a scale of at least 1"
  # The display's scale where the program fits at it, else the largest scale below that fits
  # (the screen extent at scale 1, which holds the main window and the largest dialog), never
  # below 1.
  place ScreenExtent
  awk -v f="$factor" -v s="$scale" -v w="$screen_w" -v h="$screen_h" -v ew="$px" -v eh="$py" 'BEGIN {
      e = f
      if (w / ew < e) e = w / ew
      if (h / eh < e) e = h / eh
      if (e < 1) e = 1
      exit !((s - e) ^ 2 < 0.0001) }' || fail "the window opened at scale $scale"
  if [ "$screen" = 1024x768 ] && [ "$factor" = 1 ] &&
    [ "$X,$Y,$WIDTH,$HEIGHT" != "1,2,899,651" ]; then
    fail "at scale 1 the main window moved or changed size: $X,$Y ${WIDTH}x$HEIGHT"
  fi

  # The splash closes by itself; then the toolbar and the score column are free to click.
  for _ in $(seq 140); do
    [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -le 1 ] && break
    sleep 0.05
  done
  [ "$(all_inside "after the splash")" -eq 1 ] || fail "the splash did not close"
  import -window root "$artefacts/fit-$screen-$factor-main.png"
  if [ $# -gt 0 ] && [ "$(pixels_of_colour "$artefacts/fit-$screen-$factor-main.png" 'rgb(255,0,255)')" -gt 0 ]; then
    fail "the stylesheet given on the command line was applied"
  fi

  check_dialog SpeedButton2 '^ Sobre o Odontorisco$' about Escape
  check_dialog SpeedButton3 '^ Ajuda$' help Escape
  # The notes take a name (the name field has the focus) and are kept with Enter.
  click SpeedButton8
  wait_for_window '^ Notas$' >/dev/null
  sleep 0.3
  [ "$(all_inside notes)" -ge 2 ] || fail "notes: the main window or the dialog is missing"
  xdotool type --delay 20 "Paciente de teste"
  xdotool key Return
  wait_until_gone '^ Notas$'

  # Seven scores through the spin buttons' up arrows (factors 1 to 6 and the preset judgement).
  for k in 1 2 3 4 5 6; do
    click "SpinButton$k.up"
  done
  sleep 0.3
  import -window root "$case_dir/chart.png"
  [ "$(green_pixels "$case_dir/chart.png")" -gt 3000 ] || fail "no chart after seven scores"

  check_dialog SpeedButton5 'Interpretação preliminar e medidas propostas' interpretation Return
  check_dialog SpeedButton7 '^ Imprimir$' print Escape print
  check_dialog SpeedButton11 '^Simulação das medidas preventivas$' simulation Escape
  check_dialog SpeedButton12 '^Abrir avaliação$' "open an assessment" Escape open
  # Saving as PDF and the preview ask what to print first, then open their own window.
  check_after_print_dialog SpeedButton9 '^ Salvar como PDF$' '^Salvar como PDF$' "save as PDF"
  # Without a default printer the preview's title adds that it shows A4.
  check_after_print_dialog SpeedButton10 '^ Visualizar a impressão$' '^Visualizar a impressão' \
    preview

  # The record: protected on its first use (the passphrase's and the recovery key's windows),
  # then the Pacientes window, each inside the screen.
  click SpeedButton17
  wait_for_window '^Proteger o prontuário$' >/dev/null
  sleep 0.3
  [ "$(all_inside "the record's passphrase")" -ge 2 ] ||
    fail "the record's passphrase: the main window or the dialog is missing"
  xdotool type --delay 10 "cavalo azul do consultorio"
  xdotool key Tab
  xdotool type --delay 10 "cavalo azul do consultorio"
  xdotool key Return
  wait_for_window '^Chave de recuperação$' >/dev/null
  sleep 0.3
  [ "$(all_inside "the recovery key")" -ge 2 ] ||
    fail "the recovery key: the main window or the dialog is missing"
  # "Anotei a chave de recuperação" (the focus is on it), then Fechar.
  xdotool key space
  sleep 0.2
  xdotool key Return
  wait_until_gone '^Chave de recuperação$'
  wait_for_window '^Pacientes$' >/dev/null
  sleep 0.5
  import -window root "$artefacts/fit-$screen-$factor-patients.png"
  [ "$(all_inside patients)" -ge 2 ] || fail "patients: the main window or the window is missing"
  xdotool key Escape
  wait_until_gone '^Pacientes$'

  # Ctrl+N with scores and notes asks first, in a box whose title is blank, not the program's
  # name; Escape answers No and keeps the chart.
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key ctrl+n
  local question
  question=$(wait_for_window '^ $')
  sleep 0.3
  import -window root "$artefacts/fit-$screen-$factor-question.png"
  [ "$(all_inside question)" -ge 2 ] || fail "question: the main window or the box is missing"
  [ "$(xdotool getwindowname "$question")" = " " ] || fail "the question's title is not blank"
  xdotool key Escape
  wait_until_gone '^ $'
  import -window root "$case_dir/kept.png"
  [ "$(green_pixels "$case_dir/kept.png")" -gt 3000 ] || fail "No did not keep the scores"

  # Exit: with the scores entered it asks too, its own question; Alt+S answers Sim.
  click SpeedButton1
  wait_for_window '^ $' >/dev/null
  sleep 0.3
  import -window root "$artefacts/fit-$screen-$factor-exit.png"
  [ "$(all_inside "exit question")" -ge 2 ] || fail "exit question: the main window or the box is missing"
  xdotool key alt+s
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not exit"
  wait "$app_pid" || fail "the program exited with an error"
  app_pid=""
  stop_case
  echo "screen fit: $case_name: main window at $wx,$wy, scale $scale, every window inside"
}

# Every case at once, each in the background with its own log.
cases=("1024x768 1 -platform offscreen -stylesheet $work/magenta.qss -reverse")
for screen in 1024x768 1366x768; do
  for factor in 1 1.25 1.5 2; do
    [ "$screen" = 1024x768 ] && [ "$factor" = 1 ] && continue
    cases+=("$screen $factor")
  done
done
# A larger screen keeps the display's scale where the window fits at it, and fits it below.
cases+=("1920x1080 1.5" "1920x1080 2")

pids=()
for i in "${!cases[@]}"; do
  # shellcheck disable=SC2086 # a case is its words
  (run_case ${cases[$i]}) >"$work/case-$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!cases[@]}"; do
  wait "${pids[$i]}" || failed=$((failed + 1))
  cat "$work/case-$i.log"
done
[ "$failed" -eq 0 ] || { echo "screen fit: $failed of ${#cases[@]} cases failed" >&2; exit 1; }
echo "screen fit: passed"
