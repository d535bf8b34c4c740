#!/bin/sh
# with-xvfb.sh PROGRAM [ARGS...] - runs PROGRAM under an X server of its own.
# Xvfb picks a free display number itself (-displayfd) and reports it once
# it accepts clients, so tests run side by side without racing for one.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/arvendo-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT INT TERM
tries=0
until [ "$(wc -l <"$dir/display")" -ge 1 ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=:$(cat "$dir/display") "$@"
