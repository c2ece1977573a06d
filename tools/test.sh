#!/bin/sh
# Installs what is missing, builds marlinapp and runs the whole test suite.
# Usage: tools/test.sh [build-dir] [extra cmake options...]
set -e
cd "$(dirname "$0")/.."
tools/deps.sh
BUILD=${1:-build}; [ $# -gt 0 ] && shift
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD"
PGDIR=$(mktemp -d /tmp/marlin-chatdb-XXXXXX)
trap 'tools/chatdb.sh stop "$PGDIR"; rm -rf "$PGDIR"' EXIT
CHATDB=$(tools/chatdb.sh start "$PGDIR") || { echo "the chat test database did not start" >&2; exit 1; }
eval "$CHATDB"
# Here the chat tests must run, never be skipped.
export MARLIN_CHAT_REQUIRED=1
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
