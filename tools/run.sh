#!/bin/sh
# Installs what is missing, builds marlinapp and starts it in the working
# folder run/ (which holds data/ and the settings files).
set -e
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLIN_BENCH=OFF >/dev/null
cmake --build build --target marlinapp
mkdir -p run/data/zxqh
cd run && exec ../build/marlinapp
