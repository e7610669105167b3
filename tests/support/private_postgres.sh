#!/usr/bin/env bash
# A private PostgreSQL server for the record's tests and benchmarks, confined to one folder; the
# system's own clusters are never contacted or changed.
#
#   private_postgres.sh start DIR [--tls] [--no-fsync]
#       DIR must exist and be empty. Makes a cluster in DIR/data (initdb, superuser "postgres",
#       local connections trusted), starts it listening on a Unix socket in DIR only (no TCP
#       port), waits until it answers and creates the database "odontorisco". With --tls it also
#       makes a certificate authority and a server certificate for 127.0.0.1 (DIR/tls/ca.crt; a
#       second, unrelated authority in DIR/tls/other-ca.crt) and listens on 127.0.0.1 too, on a
#       free port, TLS only, with passwords (scram-sha-256). --no-fsync trades durability for
#       speed (tests that do not stop the server). Prints the port; DIR/port keeps it.
#   private_postgres.sh stop DIR      stops the server (fast shutdown) and waits for it
#   private_postgres.sh kill DIR      stops it at once (immediate shutdown: no checkpoint)
#   private_postgres.sh restart DIR   starts a stopped server again, on the same socket and port
#   private_postgres.sh psql DIR [DATABASE] [PSQL ARGUMENTS...]
#       runs psql as the superuser on the socket (default database "odontorisco"), stopping at
#       the first error.
#
# initdb and the server refuse to run as root: as root, the cluster belongs to the unprivileged
# user "nobody" (DIR is handed to it) and both run as that user; as any other user they run as
# that user. The binaries are those of the newest PostgreSQL in /usr/lib/postgresql.
set -euo pipefail

command=${1:?start, stop, kill, restart or psql}
dir=$(cd "${2:?folder}" && pwd)
shift 2

bin=$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin -type d 2>/dev/null |
  sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "private_postgres: no PostgreSQL server in /usr/lib/postgresql (install postgresql)" >&2
  exit 1
fi

# Runs a command as the cluster's owner.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

port() {
  cat "$dir/port"
}

start_server() {
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null
}

start() {
  local tls=0 fsync=on
  while [ $# -gt 0 ]; do
    case "$1" in
      --tls) tls=1 ;;
      --no-fsync) fsync=off ;;
      *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
  done
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$dir"
    if ! setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -w "$dir"; then
      echo "private_postgres: user nobody cannot write to $dir (a folder on the way is closed)" >&2
      exit 1
    fi
  fi
  chmod 0755 "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth-local=trust --auth-host=reject \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
    cat "$dir/initdb.log" >&2
    exit 1
  }

  local listen="" hba="local all all trust"
  if [ "$tls" -eq 1 ]; then
    make_certificates
    listen=127.0.0.1
    hba+=$'\n'"hostssl all all 127.0.0.1/32 scram-sha-256"
  fi
  printf '%s\n' "$hba" | as_owner tee "$dir/data/pg_hba.conf" >/dev/null
  {
    echo "listen_addresses = '$listen'"
    echo "unix_socket_directories = '$dir'"
    echo "fsync = $fsync"
    echo "max_connections = 60"
    echo "shared_buffers = 32MB"
    echo "password_encryption = scram-sha-256"
    if [ "$tls" -eq 1 ]; then
      echo "ssl = on"
      echo "ssl_cert_file = '$dir/tls/server.crt'"
      echo "ssl_key_file = '$dir/tls/server.key'"
    fi
  } | as_owner tee -a "$dir/data/postgresql.conf" >/dev/null

  # Without TCP the port only names the socket; with it, a free one is tried until one binds.
  local tries=1
  [ "$tls" -eq 1 ] && tries=20
  for ((try = 1; try <= tries; try++)); do
    if [ "$tls" -eq 1 ]; then
      echo $((20000 + RANDOM % 40000)) >"$dir/port"
    else
      echo 5432 >"$dir/port"
    fi
    echo "port = $(port)" | as_owner tee "$dir/data/port.conf" >/dev/null
    grep -q "^include_if_exists = 'port.conf'" "$dir/data/postgresql.conf" ||
      echo "include_if_exists = 'port.conf'" | as_owner tee -a "$dir/data/postgresql.conf" >/dev/null
    if start_server; then
      "$bin/psql" -X -q -h "$dir" -p "$(port)" -U postgres -d postgres -v ON_ERROR_STOP=1 \
        -c "CREATE DATABASE odontorisco" >/dev/null
      port
      return 0
    fi
    grep -q "could not bind\|Address already in use" "$dir/server.log" 2>/dev/null || break
  done
  cat "$dir/server.log" >&2 2>/dev/null || true
  exit 1
}

# A certificate authority, the server's certificate for 127.0.0.1 signed by it, and a second
# authority that signed nothing here.
make_certificates() {
  mkdir -p "$dir/tls"
  (
    cd "$dir/tls"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Odontorisco test CA" \
      -keyout ca.key -out ca.crt 2>/dev/null
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Odontorisco other CA" \
      -keyout other-ca.key -out other-ca.crt 2>/dev/null
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" -keyout server.key \
      -out server.csr 2>/dev/null
    printf 'subjectAltName = IP:127.0.0.1\n' >server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 \
      -extfile server.ext -out server.crt 2>/dev/null
    rm -f ca.key other-ca.key server.csr server.ext ca.srl
    chmod 0644 ca.crt other-ca.crt server.crt
    chmod 0600 server.key
  )
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$dir/tls"
  fi
}

case "$command" in
  start) start "$@" ;;
  stop) as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true ;;
  kill) as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true ;;
  restart) start_server ;;
  psql)
    database=${1:-odontorisco}
    [ $# -gt 0 ] && shift
    exec "$bin/psql" -X -q -h "$dir" -p "$(port)" -U postgres -d "$database" \
      -v ON_ERROR_STOP=1 "$@"
    ;;
  *)
    echo "usage: $0 start|stop|kill|restart|psql DIR ..." >&2
    exit 2
    ;;
esac
