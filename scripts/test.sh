#!/usr/bin/env bash
# Sets everything up, fuzzes the file readers (their corpora, then a fixed,
# repeatable number of inputs), then runs every test offscreen through CTest.
# scripts/build-times.sh times these phases.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/fuzz.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
