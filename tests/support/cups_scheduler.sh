#!/usr/bin/env bash
# A private CUPS scheduler for the print tests, confined to one folder; the system's own CUPS is
# never contacted or changed.
#
#   cups_scheduler.sh start DIR [--no-default] [--queues NAME[,NAME...]]
#       DIR must exist and be empty. Writes DIR/etc/cupsd.conf and cups-files.conf, a ServerBin in
#       DIR/bin whose backend/ holds the capture backend (filter/, daemon/ and the rest link to the
#       system's), starts cupsd listening on DIR/cups.sock and adds the raw queues named (by
#       default the one queue "odontorisco-captura"), the first made the default. The first
#       queue's jobs land in DIR/out, each further queue's in DIR/out-NAME, as job-NNNNN.pdf, each
#       beside job-NNNNN.job, which holds what the scheduler handed the device besides the file:
#       "printer=" the queue's name and "copies=" the copies it asked for, one a line (a queue
#       makes no copies of its own: a file arrives once, with its count). With --no-default no
#       queue is added (until `add`). Prints the socket path (use it as CUPS_SERVER).
#   cups_scheduler.sh remove DIR / add DIR
#       Deletes every queue (leaving the scheduler without any printer) / adds them back, the
#       first as the default.
#   cups_scheduler.sh reject DIR / accept DIR
#       Makes every queue refuse new jobs / accept them again.
#   cups_scheduler.sh stop DIR
#       Stops that scheduler (by the pid it recorded) and waits for it to exit.
#
# Works as root and as a normal user.
set -euo pipefail

command=${1:?start or stop}
dir=$(cd "${2:?folder}" && pwd)
system_bin=/usr/lib/cups

# The scheduler's queues, as start recorded them, the default first.
queues() {
  cat "$dir/queues"
}

# Where a queue's jobs land: the first queue's in out, the others' in out-NAME.
capture_folder() {  # queue
  if [ "$1" = "$(queues | head -n 1)" ]; then echo "$dir/out"; else echo "$dir/out-$1"; fi
}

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
  local with_default=1 names=odontorisco-captura
  while [ $# -gt 0 ]; do
    case "$1" in
      --no-default) with_default=0 ;;
      --queues) names=${2:?queue names}; shift ;;
      *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
  done
  tr ',' '\n' <<<"$names" | sed '/^$/d' >"$dir/queues"
  mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin/backend"
  chmod 0755 "$dir" "$dir/bin" "$dir/bin/backend"
  local name out
  while read -r name; do
    out=$(capture_folder "$name")
    mkdir -p "$out"
    chmod 1777 "$out"
  done < <(queues)
  for entry in "$system_bin"/*; do
    name=$(basename "$entry")
    [ "$name" = backend ] && continue
    ln -s "$entry" "$dir/bin/$name"
  done

  # The capture backend: copies the job's file (or its standard input) into the queue's output
  # folder, with the queue's name and the copies the scheduler asked the device for (argument 4)
  # written beside it first.
  cat >"$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Captura de trabalhos de teste"'
  exit 0
fi
out=${DEVICE_URI#capture:}
name=$(printf 'job-%05d' "$1")
printf 'printer=%s\ncopies=%s\n' "$PRINTER" "$4" >"$out/$name.job" || exit 1
chmod 0644 "$out/$name.job"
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
  if [ "$with_default" = 1 ]; then add_queues; fi
  echo "$dir/cups.sock"
}

add_queues() {
  export CUPS_SERVER="$dir/cups.sock"
  local name
  while read -r name; do
    lpadmin -p "$name" -E -v "capture:$(capture_folder "$name")"
  done < <(queues)
  lpadmin -d "$(queues | head -n 1)"
}

# Runs the command (lpadmin -x, cupsreject, cupsaccept) on every queue.
each_queue() {  # command...
  export CUPS_SERVER="$dir/cups.sock"
  local name
  while read -r name; do
    "$@" "$name"
  done < <(queues)
}

case "$command" in
  start) shift 2; start "$@" ;;
  stop) stop ;;
  add) add_queues ;;
  remove) each_queue lpadmin -x ;;
  reject) each_queue cupsreject ;;
  accept) each_queue cupsaccept ;;
  *) echo "unknown command $command" >&2; exit 2 ;;
esac
