#!/usr/bin/env bash
# The host refuses a data folder that lacks a file, naming it, and refuses bad
# command lines, each with its own exit code and a message that says why.
set -euo pipefail
host=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect CODE TEXT ARGS...: the host exits with CODE and says TEXT on stderr.
expect() {
    local code=$1 text=$2
    shift 2
    local rc=0
    "$host" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = "$code" ] || fail "'$*' exited $rc, not $code: $(cat "$tmp/err")"
    grep -qF -- "$text" "$tmp/err" || fail "'$*' did not say '$text': $(cat "$tmp/err")"
}

# One file from each group the game loads: fonts, images, samples. jewel_drop.wav
# is never played, yet the game needs it all the same.
for missing in fonts/designerblock.ttf gfx/jewel7.tga sfx/jewel_drop.wav; do
    rm -rf "$tmp/data"
    cp -r "$data" "$tmp/data"
    rm "$tmp/data/$missing"
    expect 1 "missing: $missing" --headless --frames 10 --data "$tmp/data"
    [ "$(grep -c 'missing:' "$tmp/err")" = 1 ] || fail "more than $missing reported missing"
    grep -qF "  gfx/gameboard_marble.bmp" "$tmp/err" || fail "the list of files is incomplete"
done

expect 2 "unknown argument '--fast'" --headless --fast
expect 2 "--frames needs a whole number" --headless --frames many
expect 2 "has no option 'speed'; its options are: shadows, swipe, sound" --headless --option speed=2
expect 2 "has no choice '30%'; choose one of: off, 25%, 50%, 75%, 100%" --headless --option sound=30%
expect 3 "cannot load the game $tmp/none.so" --headless --plugin "$tmp/none.so"

# A choice by name or by number is accepted.
"$host" --headless --frames 10 --option "swipe=click only" --option sound=0 >/dev/null ||
    fail "options given by name and number were refused"
echo PASS
