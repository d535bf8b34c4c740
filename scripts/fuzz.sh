#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-
# behaviour sanitizers) in ./build-fuzz and fuzzes each for a few seconds
# from its seed corpus. Called by scripts/test.sh before the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DARVENDO_FUZZ_ENGINE=ON -DARVENDO_BUILD_BENCH=OFF >/dev/null
targets=$(ctest --test-dir build-fuzz -N -R '^fuzz_' | sed -n 's/.*Test *#[0-9]*: \(fuzz_[a-z0-9_]*\).*/\1/p')
[ -n "$targets" ] || { echo "no fuzz targets found"; exit 1; }
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $targets
ctest --test-dir build-fuzz --output-on-failure -R '^fuzz_'
