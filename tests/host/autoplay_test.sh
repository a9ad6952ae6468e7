#!/usr/bin/env bash
# The bot plays headless from a fixed seed: it must make moves, score, see the
# first game end, start the next one, and the run must end cleanly.
set -euo pipefail
host=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Seed 4 deals a game that the bot finishes in under 4000 frames.
summary=$("$host" --headless --autoplay --seed 4 --frames 4000 --screenshot "$tmp/last.bmp")
echo "$summary"
field() { sed -n "s/.*\b$1=\([0-9a-z]*\).*/\1/p" <<<"$summary"; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ "$(field frames)" = 4000 ] || fail "ran $(field frames) frames, not 4000"
[ "$(field moves)" -ge 40 ] || fail "only $(field moves) moves in 4000 frames"
[ "$(field games)" -ge 1 ] || fail "the first game never ended"
[ "$(field score)" -gt 0 ] || fail "the second game scored nothing"
[ "$(field total)" -gt "$(field score)" ] || fail "the first game scored nothing"
[ "$(identify -format '%wx%h' "$tmp/last.bmp")" = 640x480 ] || fail "no 640x480 screenshot"

# The picture goes to the file named, '#' and all, beside a pipe that
# Allegro's own file routines would have taken for a datafile, and replaces
# what a longer file held there.
mkfifo "$tmp/shot"
head -c 5000000 /dev/zero >"$tmp/shot#1.tga"
"$host" --headless --frames 5 --screenshot "$tmp/shot#1.tga" >/dev/null || fail "no screenshot beside a pipe"
[ "$(identify -format '%wx%h' "$tmp/shot#1.tga")" = 640x480 ] || fail "the screenshot beside a pipe is not a picture"
[ "$(stat -c %s "$tmp/shot#1.tga")" -lt 5000000 ] || fail "the screenshot kept the old file's tail"

# The same seed plays the same game.
again=$("$host" --headless --autoplay --seed 4 --frames 4000)
[ "$again" = "$summary" ] || fail "seed 4 played differently the second time: $again"
echo PASS
