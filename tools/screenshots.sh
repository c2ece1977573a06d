#!/bin/sh
# Renders the README's screenshots into docs/screenshots under Xvfb.
# Usage: tools/screenshots.sh [shot names...]
set -e
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target marlin_screenshots
xvfb-run -a -s "-screen 0 1280x800x24" build/marlin_screenshots docs/screenshots "$@"
