#!/usr/bin/env bash
# SIGINT and SIGTERM end the host as after a quit, then by the signal itself:
# status 130 or 143 (never 139 for a crash inside a blit), no word of
# Allegro's own emergency exit, and the summary line written out first, to a
# pipe or a file. Headless and in a window, started in the background (where
# the shell has SIGINT ignored, its output a pipe) and in the foreground (its
# output a file). A summary that cannot be written is an error that says why,
# at the end of a run and on a signal.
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

# expect_summary WHAT: the summary line reached the output.
expect_summary() {
    grep -q '^frames=[1-9][0-9]* score=' "$tmp/out" || fail "$1 lost the summary: '$(cat "$tmp/out")'"
}

# expect_unwritten STATUS WANTED REASON WHAT: the summary could not be written,
# which the host says with REASON.
expect_unwritten() {
    expect_status "$1" "$2" "$4"
    grep -qF "shardfall-host: cannot write to standard output: $3" "$tmp/err" ||
        fail "$4 did not say why the summary was not written: $(cat "$tmp/err")"
}

mkfifo "$tmp/pipe"

cd "$tmp"
ulimit -c unlimited
for mode in headless window; do
    flags=(--autoplay --frames 100000000)
    [ "$mode" = headless ] && flags+=(--headless)
    for signal in INT TERM; do
        want=$((128 + $(kill -l "$signal")))
        cat "$tmp/pipe" >"$tmp/out" &
        reader=$!
        "$host" "${flags[@]}" >"$tmp/pipe" 2>"$tmp/err" &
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
        wait "$reader"
        expect_status "$rc" "$want" "SIG$signal to a $mode host in the background"
        expect_summary "SIG$signal to a $mode host in the background"
        echo "SIG$signal, $mode, background: $rc, $(cat "$tmp/out")"

        rc=0
        timeout --preserve-status -s "$signal" 3 "$host" "${flags[@]}" >"$tmp/out" 2>"$tmp/err" ||
            rc=$?
        expect_status "$rc" "$want" "SIG$signal to a $mode host in the foreground"
        expect_summary "SIG$signal to a $mode host in the foreground"
        echo "SIG$signal, $mode, foreground: $rc, $(cat "$tmp/out")"

        rc=0
        timeout --preserve-status -s "$signal" 3 "$host" "${flags[@]}" >/dev/full 2>"$tmp/err" ||
            rc=$?
        expect_unwritten "$rc" "$want" "No space left on device" "SIG$signal to a $mode host on a full disk"
    done
done

# Without a signal: status 6, the reason, and the game played out all the same.
rc=0
"$host" --headless --autoplay --frames 100 >/dev/full 2>"$tmp/err" || rc=$?
expect_unwritten "$rc" 6 "No space left on device" "a headless host on a full disk"
rc=0
"$host" --headless --autoplay --frames 100 >&- 2>"$tmp/err" || rc=$?
expect_unwritten "$rc" 6 "it is closed" "a headless host with its output closed"
# A host with nothing to say minds no closed output.
rc=0
timeout --preserve-status -s TERM 3 "$host" >&- 2>"$tmp/err" || rc=$?
expect_status "$rc" 143 "SIGTERM to a window with its output closed"
! grep -q "cannot write" "$tmp/err" || fail "a window with nothing to say minded its closed output"
rc=0
"$host" --help >/dev/full 2>"$tmp/err" || rc=$?
expect_unwritten "$rc" 6 "No space left on device" "help on a full disk"
echo PASS
