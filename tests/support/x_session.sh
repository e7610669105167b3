# Helpers for the scripts that drive the program in a private X display (sourced, not run).
# They expect a function fail MESSAGE and a folder $work of the caller.

# Starts Xvfb with one screen of the given size (WIDTHxHEIGHT) and exports its DISPLAY; the
# server's pid is left in xvfb_pid.
start_xvfb() {
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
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

wait_until_gone() {  # name pattern
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window '$1' did not close"
}

pixels_of_colour() {  # screenshot, colour such as 'rgb(100,169,50)'
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

green_pixels() {  # pixels of the chart's green in a screenshot
  pixels_of_colour "$1" 'rgb(100,169,50)'
}
