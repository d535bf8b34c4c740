#!/usr/bin/env bash
# Fuzzes the file readers with clang and libFuzzer (address and undefined-
# behaviour sanitizers), building only the fuzz targets and what they link
# in ./build-fuzz.
#
#   scripts/fuzz.sh          the test command's pass: replays every seed
#                            corpus, then a fixed number of inputs from a
#                            fixed seed; the same result on every run, and
#                            bounded in all by ARVENDO_FUZZ_RUNS inputs
#                            spread over the targets (fuzz/CMakeLists.txt)
#   scripts/fuzz.sh --long [SECONDS]
#                            random inputs for SECONDS (default 300) per
#                            target; inputs that reach new code join the
#                            target's corpus in fuzz/, crashes are kept in
#                            build-fuzz/fuzz/ and listed at the end
set -euo pipefail
cd "$(dirname "$0")/.."
long=0
seconds=300
if [ "${1:-}" = --long ]; then
    long=1
    seconds=${2:-300}
fi

# Line tables are all a sanitizer report needs; -O1 is the usual fuzzing
# trade between compile time and speed. No precompiled headers: with clang
# CMake compiles them from a source that names the clone's folder, so a
# second clone would miss the compiler cache for the header and for every
# source that uses it.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DARVENDO_SPLIT_DWARF=OFF -DARVENDO_PRECOMPILED_HEADERS=OFF \
    -DARVENDO_FUZZ_ENGINE=ON -DARVENDO_BUILD_TESTS=OFF -DARVENDO_BUILD_BENCH=OFF >/dev/null
targets=$(cut -f1 build-fuzz/fuzz/targets.txt)
[ -n "$targets" ] || { echo "no fuzz targets found"; exit 1; }
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $targets

if [ "$long" = 0 ]; then
    ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)" -R '^fuzz_'
    exit 0
fi

export QT_QPA_PLATFORM=offscreen
status=0
while IFS=$'\t' read -r name exe corpus; do
    work="build-fuzz/fuzz/long/$name"
    mkdir -p "$work"
    echo "== $name: $seconds s"
    "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/fuzz/$name-" "$work" "$corpus" || status=1
    # Only the inputs that add coverage join the corpus.
    "$exe" -merge=1 "$corpus" "$work" 2>&1 | grep -E 'MERGE-OUTER: [0-9]+ new files' || true
done <build-fuzz/fuzz/targets.txt
found=$(ls build-fuzz/fuzz/fuzz_*-* 2>/dev/null || true)
if [ -n "$found" ]; then
    echo "Inputs that failed (fix the reader, then add them to the corpus):"
    echo "$found"
    status=1
fi
exit "$status"
