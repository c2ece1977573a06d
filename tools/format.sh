#!/bin/sh
# Formats every tracked C++ source and header with clang-format-14 and the
# repository's .clang-format. Layout tables stay as written between
# "// clang-format off" and "// clang-format on".
# Usage: tools/format.sh            rewrite the files in place
#        tools/format.sh --check    list the files that would change, exit 1 if any
set -e
cd "$(dirname "$0")/.."
CF=clang-format-14
if ! command -v "$CF" >/dev/null 2>&1; then
  SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends clang-format-14
fi
if [ "$1" = "--check" ]; then
  bad=0
  for f in $(git ls-files '*.cpp' '*.h'); do
    if ! "$CF" --style=file "$f" | cmp -s "$f" -; then echo "$f"; bad=1; fi
  done
  exit $bad
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$CF" --style=file -i
