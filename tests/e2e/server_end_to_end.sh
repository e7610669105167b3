#!/usr/bin/env bash
# Two chairs of one clinic on its server, in a real X display (Xvfb, 1366 x 768), each a process
# of the real program with a new user's HOME of its own whose settings name a private PostgreSQL
# server (support/private_postgres.sh, on a Unix socket): chair A stores a visit of a new patient
# (the server's password asked, the record protected by a new passphrase, the recovery key shown
# once); chair B opens Pacientes (the server's password, then the record's passphrase) and finds
# that patient; chair A stores a visit of a second patient while B runs; B's Pacientes, shown
# again, lists the second patient too (the list is read anew each time the window is shown, not
# while it stays open), and B looks at that patient, which the access log on the server records.
# Screenshots are kept in the artefact folder.
#
#   server_end_to_end.sh PROGRAM LAYOUT_TOOL ARTEFACT_DIR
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
# The server's folder where its owner reaches it (as root: the user nobody, through /tmp).
pg=$(mktemp -d /tmp/odontorisco-pg-XXXXXX)
chmod 755 "$pg"
pg_started=0
pid_a=""
pid_b=""
export xvfb_pid=""
cleanup() {
  [ -n "$pid_a" ] && kill "$pid_a" 2>/dev/null || true
  [ -n "$pid_b" ] && kill "$pid_b" 2>/dev/null || true
  stop_private_display
  [ "$pg_started" = 1 ] && bash "$here/../support/private_postgres.sh" stop "$pg" || true
  rm -rf "$work" "$pg"
}
trap cleanup EXIT

fail() {
  echo "server end-to-end: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$artefacts/failure.png" 2>/dev/null || true
  local chair
  for chair in a b; do
    [ -s "$work/$chair.stderr" ] && sed "s/^/  chair $chair: /" "$work/$chair.stderr" | head -n 40 >&2
  done
  describe_display >&2
  exit 1
}

sql() {  # statement: its result, tuples only
  bash "$here/../support/private_postgres.sh" psql "$pg" odontorisco -At -c "$1"
}

port=$(bash "$here/../support/private_postgres.sh" start "$pg" --no-fsync) ||
  fail "the private server did not start"
pg_started=1

load_layout "$layout_tool" "$work/layout"
start_private_display "$work" 1366x768
shot() { import -window root "$artefacts/$1.png"; }

# Each chair's settings: the record on the private server, as "Servidor do prontuário" keeps it.
for chair in a b; do
  mkdir -p "$work/$chair/home/.config/odontorisco" "$work/$chair/tmp"
  cat >"$work/$chair/home/.config/odontorisco/prontuario.ini" <<INI
[General]
lugar=servidor

[servidor]
host=$pg
porta=$port
banco=odontorisco
usuario=postgres
INI
done

# The windows of one chair's process whose title matches; the first one's id.
window_of() {  # pid name-pattern
  local id=""
  for _ in $(seq 600); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "window '$2' of process $1 did not appear"
  echo "$id"
}

# Starts a chair's program; its main window's id, once the splash has closed.
start_chair() {  # chair
  cd "$work/$1"
  HOME="$work/$1/home" TMPDIR="$work/$1/tmp" QT_QPA_PLATFORM=xcb "$program" \
    >"$work/$1.stdout" 2>"$work/$1.stderr" &
  echo $! >"$work/$1.pid"
  cd "$work"
}

main_window_of() {  # pid: the main window's id, once the splash has closed
  window_of "$1" 'Odontorisco - Avaliação do Risco de Cárie' >/dev/null
  for _ in $(seq 400); do
    [ "$(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null | wc -l)" -le 1 ] && break
    sleep 0.05
  done
  sleep 0.3
  window_of "$1" 'Odontorisco - Avaliação do Risco de Cárie'
}

# Two programs share the display, which has no window manager: the window typed into is given
# the keyboard, with the pointer on it, before the keys are sent.
focus() {  # pid name-pattern: the window's id
  local id
  id=$(window_of "$1" "$2")
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool windowraise "$id" mousemove --sync $((X + WIDTH / 2)) $((Y + 8)) windowfocus --sync "$id"
  sleep 0.2
  echo "$id"
}

front() {  # window id: raised and under the pointer, its place in wx and wy
  xdotool windowraise "$1"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wx=$X
  wy=$Y
}

# Letters of the keyboard's own map only (see record_end_to_end.sh).
passphrase="cavalo azul do consultorio de teste"
server_password="qualquer senha"

# One visit of a new patient stored with Guardar in the chair's main window.
store_new_patient() {  # pid name ident date scores birth first-store(0/1) shot-prefix
  local k
  for k in $(seq 10); do
    click_on "$wx" "$wy" "MaskEdit$k"
    xdotool type "${5:k-1:1}"
  done
  click_on "$wx" "$wy" SpeedButton8
  window_of "$1" '^ Notas$' >/dev/null
  sleep 0.3
  type_text "$2"
  xdotool key Tab
  type_text "$3"
  xdotool key Tab
  type_text "$4"
  xdotool key Tab
  type_text "Dra. Examinadora Fictícia"
  xdotool key Return
  wait_until_gone '^ Notas$'
  click_on "$wx" "$wy" SpeedButton16
  if [ "$7" = 1 ]; then
    window_of "$1" '^Senha do servidor$' >/dev/null
    sleep 0.3
    shot "$8-server-password"
    xdotool type --delay 10 "$server_password"
    xdotool key Return
    window_of "$1" '^Proteger o prontuário$' >/dev/null
    sleep 0.3
    xdotool type --delay 10 "$passphrase"
    xdotool key Tab
    xdotool type --delay 10 "$passphrase"
    xdotool key Return
    window_of "$1" '^Chave de recuperação$' >/dev/null
    sleep 0.5
    shot "$8-recovery-key"
    xdotool key space
    sleep 0.3
    xdotool key Return
    wait_until_gone '^Chave de recuperação$'
  fi
  window_of "$1" '^Novo paciente$' >/dev/null
  sleep 0.3
  xdotool type --delay 10 "$6"
  xdotool key Return
  wait_until_gone '^Novo paciente$'
  sleep 0.5
  shot "$8-stored"
  click_on "$wx" "$wy" SpeedButton4
  sleep 0.3
}

# Chair A: the first visit, the record made on the server.
start_chair a
pid_a=$(cat "$work/a.pid")
main_a=$(main_window_of "$pid_a")
front "$main_a"
store_new_patient "$pid_a" "João Fictício Exemplo" "F-101" "10/03/2026" "2132120  1" "03/04/2016" \
  1 01-chair-a
visits=$(sql "SELECT count(*) FROM visits" 2>&1) || true
[ "$visits" = 1 ] || fail "chair A's visit is not on the server ($visits)"

# Chair B: Pacientes, the server's password and the record's passphrase asked; João listed.
start_chair b
pid_b=$(cat "$work/b.pid")
main_b=$(main_window_of "$pid_b")
front "$main_b"
click_on "$wx" "$wy" SpeedButton17
focus "$pid_b" '^Senha do servidor$' >/dev/null
xdotool type --delay 10 "$server_password"
xdotool key Return
focus "$pid_b" '^Prontuário protegido$' >/dev/null
shot 02-chair-b-unlock
xdotool type --delay 10 "$passphrase"
xdotool key Return
patients=$(focus "$pid_b" '^Pacientes$')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$patients")"
px0=$X
py0=$Y
shot 03-chair-b-patients-one
# Its settings: where the record lives.
click_on "$px0" "$py0" Patients.SettingsButton
focus "$pid_b" '^Ajustes do prontuário$' >/dev/null
sleep 0.3
shot 04-chair-b-settings
xdotool key Escape
wait_until_gone '^Ajustes do prontuário$'
click_on "$px0" "$py0" Patients.CloseButton
wait_until_gone '^Pacientes$'

# Chair A, B still running: a second patient.
front "$main_a"
store_new_patient "$pid_a" "Maria Inventada Souza" "F-102" "11/03/2026" "2222222  1" "21/07/2014" \
  0 05-chair-a
[ "$(sql 'SELECT count(*) FROM patients')" = 2 ] || fail "chair A's second patient is not stored"

# Chair B: Pacientes shown again lists Maria too; "maria" finds her and shows her visit.
front "$main_b"
click_on "$wx" "$wy" SpeedButton17
focus "$pid_b" '^Pacientes$' >/dev/null
sleep 0.5
shot 06-chair-b-patients-two
xdotool type --delay 80 "maria"
sleep 0.5
xdotool key Tab Down
sleep 0.8
shot 07-chair-b-maria
click_on "$px0" "$py0" Patients.CloseButton
wait_until_gone '^Pacientes$'

# B looked at Maria, whom only A stored: the server's access log says so (3: a patient opened).
maria=$(sql "SELECT key FROM patients ORDER BY stored_at DESC LIMIT 1")
looked=$(sql "SELECT count(*) FROM access_log WHERE what = 3 AND patient = $maria")
[ "$looked" -ge 1 ] || fail "chair B did not find the patient chair A stored after B opened"

for chair in a b; do
  pid=$(cat "$work/$chair.pid")
  main=$([ "$chair" = a ] && echo "$main_a" || echo "$main_b")
  front "$main"
  click_on "$wx" "$wy" SpeedButton1
  wait_for_exit "$pid"
  [ "$chair" = a ] && pid_a="" || pid_b=""
done
[ -z "$(find "$work" -name prontuario.db)" ] || fail "a chair made a local record"
echo "server end-to-end: chair B listed the patient chair A stored; the screenshots in $artefacts"
