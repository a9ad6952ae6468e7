#!/usr/bin/env bash
# The bot in a real window reads the board from frames in the window's pixel
# format and plays there as it does headless: it moves and scores. And a run
# without Allegro's sound settings, so Allegro looks for a sound card: ALSA's
# own lines stay out of the output, and the host's one line says there is none.
set -euo pipefail
host=$1
. "$(dirname "$0")/window_session.sh"

"$host" --autoplay --seed 4 --frames 900 >"$tmp/out" 2>"$tmp/err" || fail "the host failed"
cat "$tmp/out"
field() { sed -n "s/.*\b$1=\([0-9a-z]*\).*/\1/p" "$tmp/out"; }
[ "$(field frames)" = 900 ] || fail "ran $(field frames) frames, not 900"
[ "$(field moves)" -ge 5 ] || fail "only $(field moves) moves in 900 frames in a window"
[ "$(field score)" -gt 0 ] || fail "the bot scored nothing in a window"

# ALSA's allocations are lost when Allegro unloads its sound module at exit,
# which the sanitizers' leak check would report as the host's.
rm "$HOME/.allegrorc"
ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 "$host" --autoplay --frames 10 >"$tmp/out" 2>"$tmp/err" ||
    fail "the host failed looking for a sound card"
if grep -q "^ALSA" "$tmp/err"; then
    fail "ALSA's lines reached the output"
fi
if ! { [ -e /dev/snd ] && aplay -l >/dev/null 2>&1; }; then
    grep -q "^shardfall-host: no sound device" "$tmp/err" || fail "no word of the missing sound device"
fi
echo PASS
