#!/bin/sh
# Starts a throw-away PostgreSQL server on loopback for the chat tests and
# prints the ODBC connection string the tests read from MARLIN_CHAT_TEST_ODBC.
# Usage: eval "$(tools/chatdb.sh start <dir>)"   /   tools/chatdb.sh stop <dir>
set -e
cmd="$1"; dir="$2"
PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
# A free port unless one is asked for, so that a server left running elsewhere
# never stands in the way.
PORT=${MARLIN_CHAT_TEST_PORT:-$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$cmd" in
start)
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  if [ ! -f "$dir/PG_VERSION" ]; then
    pw="$dir.pw"
    echo marlin-test > "$pw"
    [ "$(id -u)" -eq 0 ] && chown postgres "$pw"
    as_pg "$PGBIN/initdb" -D "$dir" -A scram-sha-256 -U marlin --pwfile="$pw" >/dev/null
    rm -f "$pw"
  fi
  as_pg "$PGBIN/pg_ctl" -D "$dir" status >/dev/null 2>&1 ||
    as_pg "$PGBIN/pg_ctl" -D "$dir" -l "$dir/server.log" -w \
      -o "-p $PORT -k $dir -c listen_addresses=127.0.0.1" start >/dev/null
  PGPASSWORD=marlin-test "$PGBIN/psql" -q -h 127.0.0.1 -p $PORT -U marlin -d postgres \
    -tc "SELECT 1 FROM pg_database WHERE datname='chat'" | grep -q 1 ||
    PGPASSWORD=marlin-test "$PGBIN/psql" -q -h 127.0.0.1 -p $PORT -U marlin -d postgres -c "CREATE DATABASE chat" >/dev/null
  PGOPTIONS="--client-min-messages=warning" PGPASSWORD=marlin-test "$PGBIN/psql" -q -h 127.0.0.1 -p $PORT -U marlin -d chat \
    -c "CREATE SCHEMA IF NOT EXISTS dbo; ALTER ROLE marlin SET search_path = dbo, public" >/dev/null
  echo "export MARLIN_CHAT_TEST_ODBC='Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=$PORT;Database=chat;Uid=marlin;Pwd=marlin-test'"
  ;;
stop)
  as_pg "$PGBIN/pg_ctl" -D "$dir" -m fast stop >/dev/null || true
  ;;
esac
