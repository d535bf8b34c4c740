#!/usr/bin/env bash
# Times the README's test command, phase by phase, on two fresh clones of one
# commit: the first with an empty compiler cache (cold), the second, in
# another folder, right after it with the cache the first one filled (warm),
# as CI does after a developer's build. Records wall and CPU (user + sys)
# time of each phase and the load average around it, since on a shared
# machine wall time alone is noise.
#
#   scripts/build-times.sh [--runs cold,warm] [--nice N] [COMMIT] [RESULTS_FILE]
#
# COMMIT defaults to HEAD. The clones, their cache and the logs go to a new
# folder under ${TMPDIR:-/tmp}; the table is printed and, with RESULTS_FILE,
# appended to it. The developer's own ccache settings are left out (an empty
# configuration file) so that the figures show what the project sets itself.
# --runs picks the runs (warm alone still makes the cold clone first, to
# fill the cache, but does not time it); --nice runs every phase under
# `nice -n N`, for a machine that other work shares.
set -euo pipefail
runs=cold,warm
nice_level=
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --nice) nice_level=$2; shift 2 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
# The repository is the one the script lives in, or, for a copy kept
# outside it (so that editing the tree does not change a run), the current one.
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel 2>/dev/null || git rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
results=${2:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/arvendo-times.XXXXXX")

export CCACHE_DIR="$work/ccache"
export CCACHE_CONFIGPATH="$work/ccache.conf"
mkdir -p "$CCACHE_DIR"
: >"$CCACHE_CONFIGPATH"

load() { cut -d' ' -f1 /proc/loadavg; }

table="$work/table.md"
{
    echo
    echo "Commit ${commit:0:7}, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores${nice_level:+, every phase under nice -n $nice_level}"
    echo
    echo "| run | phase | wall s | CPU s (user+sys) | load before / after | ccache hits / misses |"
    echo "|---|---|---|---|---|---|"
} >"$table"

# phase RUN NAME COMMAND... - runs COMMAND in the clone, appends a table row
# when RUN is one of the timed runs.
phase() {
    local run=$1 name=$2
    shift 2
    ccache -z >/dev/null
    local t="$work/$run-$name.time" before
    before=$(load)
    local prefix=()
    [ -z "$nice_level" ] || prefix=(nice -n "$nice_level")
    if ! "${prefix[@]}" /usr/bin/time -f '%e %U %S' -o "$t" "$@" >"$work/$run-$name.log" 2>&1; then
        echo "$run/$name failed, see $work/$run-$name.log" >&2
        tail -n 30 "$work/$run-$name.log" >&2
        exit 1
    fi
    case ",$runs," in *",$run,"*) ;; *) return 0 ;; esac
    local hits misses
    hits=$(ccache --print-stats | awk '$1 ~ /^(direct_cache_hit|preprocessed_cache_hit)$/ {s += $2} END {print s + 0}')
    misses=$(ccache --print-stats | awk '$1 == "cache_miss" {print $2 + 0}')
    read -r wall user sys <"$t"
    awk -v r="$run" -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" -v lb="$before" -v la="$(load)" \
        -v h="$hits" -v m="${misses:-0}" \
        'BEGIN {printf "| %s | %s | %.0f | %.0f | %s / %s | %s / %s |\n", r, n, w, u + s, lb, la, h, m}' >>"$table"
    echo "$wall $user $sys" >>"$work/$run.sum"
    cat "$table"
}

for run in cold warm; do
    case ",$runs," in *",warm,"*) ;; *) [ "$run" = cold ] || break ;; esac
    git clone -q --no-checkout "$repo" "$work/$run"
    git -C "$work/$run" checkout -q --detach "$commit"
    cd "$work/$run"
    # The phases of scripts/test.sh, in its order.
    phase "$run" setup scripts/setup.sh
    phase "$run" fuzz scripts/fuzz.sh
    phase "$run" tests bash -c 'cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600'
    if [ -f "$work/$run.sum" ]; then
        awk -v run="$run" '{w += $1; c += $2 + $3} END {printf "| %s | **total** | **%.0f** | **%.0f** | | |\n", run, w, c}' \
            "$work/$run.sum" >>"$table"
    fi
    cd "$work"
    # Leave the built tree for inspection but not the disk space of two.
    [ "$run" = cold ] && rm -rf "$work/cold/build" "$work/cold/build-fuzz"
done

cat "$table"
[ -z "$results" ] || cat "$table" >>"$results"
echo "logs: $work"
