#!/bin/sh
# Builds the libFuzzer harnesses of tests/fuzz with clang (address and
# undefined-behaviour sanitizers) and runs each for a while from its seed
# corpus. A crash, sanitizer report or broken property fails the run.
# Usage: tools/fuzz.sh [seconds per harness, default 20] [build dir, default build-fuzz]
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
BUILD=${2:-build-fuzz}
PKGS="clang libclang-rt-14-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMARLIN_FUZZ=ON -DMARLIN_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target fuzz
WORK=$(mktemp -d /tmp/marlin-fuzz-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(pwd)/tools/lsan.supp QT_QPA_PLATFORM=offscreen
pids=""
for dir in tests/fuzz/corpus/*/; do
  name=$(basename "$dir")
  mkdir -p "$WORK/$name/corpus" "$WORK/$name/found"
  cp "$dir"* "$WORK/$name/corpus/"
  # The corpus grows in the copy; findings land in found/.
  (cd "$WORK/$name/found" && "$OLDPWD/$BUILD/tests/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" \
     -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
     "$WORK/$name/corpus" >"$WORK/$name.log" 2>&1; echo $? >"$WORK/$name.rc") &
  pids="$pids $!"
done
wait $pids
passed=0; failed=0
for dir in tests/fuzz/corpus/*/; do
  name=$(basename "$dir")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$WORK/$name.log" | grep -o '[0-9]*$' || true)
  if [ "$(cat "$WORK/$name.rc")" = 0 ]; then
    passed=$((passed + 1)); echo "fuzz_$name: ${runs:-?} inputs, no finding"
  else
    failed=$((failed + 1)); echo "fuzz_$name: FAILED"; tail -n 60 "$WORK/$name.log"
    ls "$WORK/$name/found"
  fi
done
echo "fuzz harnesses: $passed without a finding, $failed with one"
[ "$failed" -eq 0 ]
