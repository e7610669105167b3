# Sourced by the scripts that drive the program in a private X display: starting the display,
# waiting for windows, and clicking the program's controls where its own layout says they are.
# The sourcing script defines fail MESSAGE (reports and exits) and stops "$xvfb_pid" at exit.

# Starts Xvfb with one 24-bit screen of WIDTHxHEIGHT (1280x1024 unless given) on a free display,
# its log and display number in DIR; waits until the display accepts a client; exports DISPLAY and
# sets xvfb_pid.
#
# -displayfd makes the server itself take the first display number whose lock file it can create,
# so two servers started at once never share a number, and each one removes only its own socket
# and lock when it ends. -noreset keeps the server from resetting whenever its last client
# disconnects: a reset drops every connection still being set up, so a program connecting while a
# polling xdotool or xdpyinfo disconnects would find no display ("não há uma tela gráfica
# disponível"), which happened under load when the program, after fitting its scale, connects a
# second time.
start_private_display() {  # DIR [WIDTHxHEIGHT]
  x_session_dir=$1
  rm -f "$1/display"
  exec 3>"$1/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${2:-1280x1024}x24" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 200); do
    [ -s "$1/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$1/display" ] || fail "Xvfb did not start$(describe_display)"
  export DISPLAY=":$(head -n1 "$1/display")"
  # The number is written once the server listens; a first client proves that it answers.
  for _ in $(seq 200); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "the display $DISPLAY does not answer$(describe_display)"
}

# Stops the private display's server and waits until it has ended, so that its socket and lock
# are gone before anything else runs.
stop_private_display() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# What a failure report adds about the private display: the server's log, whether it still runs,
# and the displays' sockets and lock files with the servers that hold them.
describe_display() {
  [ -n "${x_session_dir:-}" ] || return 0
  echo
  echo "  display ${DISPLAY:-(none)}, Xvfb pid ${xvfb_pid:-?}$(kill -0 "${xvfb_pid:-0}" 2>/dev/null && echo ' (running)' || echo ' (ended)')"
  [ -s "$x_session_dir/xvfb.log" ] && sed 's/^/  xvfb: /' "$x_session_dir/xvfb.log" | tail -n 20
  echo "  sockets: $(ls /tmp/.X11-unix 2>/dev/null | tr '\n' ' ')"
  local lock
  for lock in /tmp/.X*-lock; do
    [ -e "$lock" ] && echo "  $lock: pid $(tr -d ' ' <"$lock")"
  done
  return 0
}

# Reads the controls' places from the layout tool (built beside the program from the same
# sources): "name x y" lines, in the client coordinates of each control's window. FILE keeps
# them.
declare -A layout=()
load_layout() {  # TOOL FILE
  QT_QPA_PLATFORM=offscreen "$1" >"$2" 2>"$2.log" ||
    { cat "$2.log" >&2; fail "the layout tool failed"; }
  local name x y
  while read -r name x y; do
    layout[$name]="$x $y"
  done <"$2"
}

place() {  # name: sets px and py
  [ -n "${layout[$1]:-}" ] || fail "the layout tool does not name $1"
  read -r px py <<<"${layout[$1]}"
}

wait_for_window() {  # name pattern; prints the window id
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "window '$1' did not appear"
  echo "$id"
}

visible_of_size() {  # width height: whether a visible window has that size
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
  done
  return 1
}

# The splash shows at once and closes by itself (its size from the layout, load_layout first):
# waits for it to come and go, then for the main window, whose id it sets in main and whose
# place in wx and wy.
wait_past_splash() {
  place SplashForm.size
  local width=$px height=$py
  for _ in $(seq 100); do
    visible_of_size "$width" "$height" && break
    sleep 0.05
  done
  for _ in $(seq 400); do
    visible_of_size "$width" "$height" || break
    sleep 0.05
  done
  visible_of_size "$width" "$height" && fail "the splash did not close"
  main=$(wait_for_window 'Odontorisco - Avaliação do Risco de Cárie')
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$main")"
  wx=$X
  wy=$Y
}

wait_until_gone() {  # name pattern
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window '$1' did not close"
}

click_at() {  # screen x y
  xdotool mousemove --sync "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.4
}

click_on() {  # window-x window-y control: clicks the control of the window at that place
  place "$3"
  click_at $(($1 + px)) $(($2 + py))
}

# Waits up to five seconds for the program (a background job of the sourcing script) to end, and
# fails unless it ended with status 0.
wait_for_exit() {  # PID
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$1" 2>/dev/null; then fail "the program did not exit"; fi
  wait "$1" || fail "the program exited with an error"
}

pixels_of_colour() {  # screenshot colour [WxH+X+Y part]: pixels of the colour, e.g. 'rgb(0,0,0)'
  convert "$1" ${3:+-crop "$3" +repage} -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

green_pixels() {  # screenshot [WxH+X+Y part]: pixels of the chart's green
  pixels_of_colour "$1" 'rgb(100,169,50)' "${2:-}"
}

# Types TEXT into the focused field. xdotool types a letter outside the keyboard's map (an
# accented one) by mapping it onto a spare key for a moment, and a program slowed by load may read
# that key after the mapping is undone, so "João" would arrive as something else. A text with such
# letters is pasted through the clipboard instead (xclip serves it until the next copy).
type_text() {  # text
  if printf '%s' "$1" | LC_ALL=C grep -q '[^ -~]'; then
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+v
  else
    xdotool type --delay 15 "$1"
  fi
}
