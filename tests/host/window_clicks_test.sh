#!/usr/bin/env bash
# The host in a real X window on a virtual display: a click starts the game,
# clicks on two neighbouring gems swap them into a run, Esc quits. Screenshots
# of the start screen and of the board after the swap are left in OUT.
set -euo pipefail
host=$1
out=$3
tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$tmp/err" ] && cat "$tmp/err" >&2
    exit 1
}

# A display of our own, numbered by the server.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$tmp/display")

# Allegro told to use no sound card: the machine without a sound device, and
# without the configuration cache that ALSA leaves behind when it looks for one.
export HOME=$tmp
printf '[sound]\ndigi_card = 0\n' >"$HOME/.allegrorc"

# Seed 42 deals a board where swapping cells (3, 1) and (3, 2) lines up three.
"$host" --seed 42 --frames 3000 --screenshot "$tmp/last.bmp" >"$tmp/out" 2>"$tmp/err" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shardfall') ||
    fail "no window appeared"
sleep 0.5

# Real pointer events, with the button held long enough for a frame to see it.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.25
    xdotool mouseup 1
    sleep 0.25
}
cell() { echo $((25 + 48 * $1 + 24)); }

import -window "$window" "$out/window_start.png"
click 320 240
sleep 4 # the opening drop, with room for a busy machine
click "$(cell 3)" "$(cell 1)"
click "$(cell 3)" "$(cell 2)"
sleep 0.6
import -window "$window" "$out/window_swap.png"
xdotool key Escape
rc=0
wait "$game" || rc=$?
game=
[ "$rc" = 0 ] || fail "the host exited with $rc"

summary=$(cat "$tmp/out")
echo "$summary"
score=$(sed -n 's/.*\bscore=\([0-9]*\).*/\1/p' <<<"$summary")
frames=$(sed -n 's/.*\bframes=\([0-9]*\).*/\1/p' <<<"$summary")
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "the clicked swap scored nothing"
[ "$frames" -lt 3000 ] || fail "Esc did not quit"
grep -q "no sound device.*playing silently" "$tmp/err" || fail "no word of the missing sound device"
for shot in "$out/window_start.png" "$out/window_swap.png" "$tmp/last.bmp"; do
    [ "$(identify -format '%wx%h' "$shot")" = 640x480 ] || fail "$shot is not a 640x480 picture"
done
echo PASS
