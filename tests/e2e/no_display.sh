#!/usr/bin/env bash
# Without a display the program says so in one plain line on the standard error and ends with
# status 1, whatever the toolkit would have said, and whatever options of the toolkit are on its
# command line (the program takes none: "-platform offscreen" must not make it start).
#
#   no_display.sh PROGRAM
set -euo pipefail

program=$(readlink -f "${1:?program}")
expected="Odontorisco não pode ser iniciado: não há uma tela gráfica disponível."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number with no server behind it.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# A bare environment: no display of any kind; the sanitizers' options pass through.
base=(PATH="$PATH" HOME="$work" LANG=C.UTF-8)
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!name-}" ] && base+=("$name=${!name}")
done

check() {  # what; then the environment assignments and arguments for the program
  local what=$1
  shift
  local status=0
  env -i "${base[@]}" "$@" >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?
  if [ "$status" -ne 1 ]; then
    echo "no display ($what): exit status $status, not 1" >&2
    sed 's/^/  stderr: /' "$work/stderr" >&2
    exit 1
  fi
  if [ "$(cat "$work/stderr")" != "$expected" ] || [ -s "$work/stdout" ]; then
    echo "no display ($what): the program said something else:" >&2
    sed 's/^/  stderr: /' "$work/stderr" >&2
    sed 's/^/  stdout: /' "$work/stdout" >&2
    exit 1
  fi
  echo "no display ($what): one line, status 1"
}

check "nothing set" timeout 30 "$program"
check "a display without a server" DISPLAY=":$free_display" timeout 30 "$program"
check "the X11 platform asked for" QT_QPA_PLATFORM=xcb DISPLAY=":$free_display" timeout 30 "$program"
check "a Wayland session without a compositor" XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY=odontorisco-none timeout 30 "$program"
check "the toolkit's -platform option" timeout 30 "$program" -platform offscreen
check "the toolkit's other options" DISPLAY=":$free_display" timeout 30 "$program" \
  -reverse -stylesheet /dev/null -display ":$free_display"
echo "no display: passed"
