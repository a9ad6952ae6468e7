#!/usr/bin/env bash
# SIGINT and SIGTERM end the host as after a quit, then by the signal itself:
# status 130 or 143 (never 139 for a crash inside a blit), no word of
# Allegro's own emergency exit. Headless and in a window, started in the
# background (where the shell has SIGINT ignored) and in the foreground.
set -euo pipefail
host=$1
. "$(dirname "$0")/window_session.sh"

# started MODE: waits until the host plays (its first picture in a window).
started() {
    if [ "$1" = window ]; then
        timeout 30 xdotool search --sync --onlyvisible --name '^Shardfall' >/dev/null ||
            fail "no window appeared"
    fi
    sleep 1
}

# expect_status STATUS WANTED WHAT
expect_status() {
    local rc=$1 want=$2 what=$3
    [ "$rc" = "$want" ] || fail "$what ended with status $rc, not $want"
    ! grep -q "Shutting down Allegro" "$tmp/err" || fail "$what went through Allegro's emergency exit"
    ! ls "$tmp"/core* >/dev/null 2>&1 || fail "$what left a core"
}

cd "$tmp"
ulimit -c unlimited
for mode in headless window; do
    flags=(--autoplay --frames 100000000)
    [ "$mode" = headless ] && flags+=(--headless)
    for signal in INT TERM; do
        want=$((128 + $(kill -l "$signal")))
        "$host" "${flags[@]}" >"$tmp/out" 2>"$tmp/err" &
        game=$!
        started "$mode"
        kill "-$signal" "$game"
        for _ in $(seq 100); do
            kill -0 "$game" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$game" 2>/dev/null && fail "SIG$signal did not end a $mode host in the background"
        rc=0
        wait "$game" || rc=$?
        game=
        expect_status "$rc" "$want" "SIG$signal to a $mode host in the background"
        echo "SIG$signal, $mode, background: $rc"

        rc=0
        timeout --preserve-status -s "$signal" 3 "$host" "${flags[@]}" >"$tmp/out" 2>"$tmp/err" ||
            rc=$?
        expect_status "$rc" "$want" "SIG$signal to a $mode host in the foreground"
        echo "SIG$signal, $mode, foreground: $rc"
    done
done
echo PASS
