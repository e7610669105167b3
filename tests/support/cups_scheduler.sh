#!/usr/bin/env bash
# A private CUPS scheduler for the print tests, confined to one folder; the system's own CUPS is
# never contacted or changed.
#
#   cups_scheduler.sh start DIR [--no-default]
#       DIR must exist and be empty. Writes DIR/etc/cupsd.conf and cups-files.conf, a ServerBin in
#       DIR/bin whose backend/ holds the capture backend (filter/, daemon/ and the rest link to the
#       system's), starts cupsd listening on DIR/cups.sock and adds the raw queue
#       "odontorisco-captura", made the default, whose jobs land in DIR/out as job-NNNNN.pdf
#       (with --no-default no queue is added). Prints the socket path (use it as CUPS_SERVER).
#   cups_scheduler.sh remove DIR / add DIR
#       Deletes the queue (leaving the scheduler without a default printer) / adds it back as the
#       default.
#   cups_scheduler.sh reject DIR / accept DIR
#       Makes the queue refuse new jobs / accept them again.
#   cups_scheduler.sh stop DIR
#       Stops that scheduler (by the pid it recorded) and waits for it to exit.
#
# Works as root and as a normal user.
set -euo pipefail

command=${1:?start or stop}
dir=$(cd "${2:?folder}" && pwd)
queue=odontorisco-captura
system_bin=/usr/lib/cups

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
  fi
}

start() {
  local with_default=1
  [ "${1:-}" = "--no-default" ] && with_default=0
  mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin/backend" \
    "$dir/out"
  chmod 0755 "$dir" "$dir/bin" "$dir/bin/backend"
  chmod 1777 "$dir/out"
  for entry in "$system_bin"/*; do
    name=$(basename "$entry")
    [ "$name" = backend ] && continue
    ln -s "$entry" "$dir/bin/$name"
  done

  # The capture backend: copies the job's file (or its standard input) into the output folder.
  cat >"$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Captura de trabalhos de teste"'
  exit 0
fi
out=${DEVICE_URI#capture:}
name=$(printf 'job-%05d' "$1")
if [ -n "${6:-}" ]; then
  cp "$6" "$out/$name.part" || exit 1
else
  cat >"$out/$name.part" || exit 1
fi
chmod 0644 "$out/$name.part"
mv "$out/$name.part" "$out/$name.pdf"
BACKEND
  # Owner-only: as root the scheduler then runs it as root, as a user as that user.
  chmod 0700 "$dir/bin/backend/capture"

  local group
  group=$(id -gn)
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
ServerBin $dir/bin
DataDir /usr/share/cups
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice No
SystemGroup $group
CONF
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobFiles No
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"

  export CUPS_SERVER="$dir/cups.sock"
  for _ in $(seq 200); do
    if [ -S "$dir/cups.sock" ] && lpstat -r >/dev/null 2>&1; then break; fi
    if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
      echo "cupsd exited:" >&2
      cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.05
  done
  lpstat -r >/dev/null
  if [ "$with_default" = 1 ]; then add_queue; fi
  echo "$dir/cups.sock"
}

add_queue() {
  export CUPS_SERVER="$dir/cups.sock"
  lpadmin -p "$queue" -E -v "capture:$dir/out"
  lpadmin -d "$queue"
}

remove_queue() {
  export CUPS_SERVER="$dir/cups.sock"
  lpadmin -x "$queue"
}

case "$command" in
  start) shift 2; start "$@" ;;
  stop) stop ;;
  add) add_queue ;;
  remove) remove_queue ;;
  reject) CUPS_SERVER="$dir/cups.sock" cupsreject "$queue" ;;
  accept) CUPS_SERVER="$dir/cups.sock" cupsaccept "$queue" ;;
  *) echo "unknown command $command" >&2; exit 2 ;;
esac
