#!/usr/bin/env bash
# The headless host on a copy of the data folder holding one hostile file of
# each kind, under memcheck: each run ends by itself, says the data could not
# load, and memcheck sees no invalid access or lost block.
# Usage: hostile_host_test.sh HOST DATA_DIR VALGRIND
set -euo pipefail
host=$1
data=$2
valgrind=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }

# bmp BITS COMPRESSION STREAM...: an 8 x 4 BMP with a zero palette and the
# given pixel bytes (octal or hex escapes for printf).
bmp() {
    local bits=$1 compression=$2
    shift 2
    printf 'BM'; le32 0; le32 0; le32 1078
    le32 40; le32 8; le32 4; le16 1; le16 "$bits"; le32 "$compression"
    le32 0; le32 0; le32 0; le32 256; le32 0
    head -c 1024 /dev/zero
    printf "$*"
}

# tga DESCRIPTOR: the header of a 4 x 2 run-length TGA of 32-bit pixels,
# lines from the top (28) or the bottom (08).
tga() {
    printf '\0\0\x0a\0\0\0\0\0\0\0\0\0'; le16 4; le16 2; printf '\x20'"\\x$1"
}

# case NAME FILE: put what stdin or the named action makes in place of FILE.
run() {
    local name=$1 file=$2
    local rc=0
    "$valgrind" --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
        --quiet "$host" --headless --frames 10 --data "$tmp/data" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = 1 ] || fail "$name in $file: exit $rc: $(head -c 2000 "$tmp/err")"
    grep -qF "could not load its data" "$tmp/err" || fail "$name: no message: $(cat "$tmp/err")"
    echo "$name ($file): exit $rc, $(head -n 1 "$tmp/err")"
}

fresh() {
    rm -rf "$tmp/data"
    cp -r "$data" "$tmp/data"
    rm -rf "$tmp/data/$1"
}

# hostile NAME FILE: writes stdin in place of FILE and runs the host.
hostile() {
    fresh "$2"
    cat >"$tmp/data/$2"
    run "$1" "$2"
}

convert "$data/gfx/jewel1.tga" -compress RLE "$tmp/rle.tga"
head -c 40 "$tmp/rle.tga" | hostile tga-cut-short gfx/jewel1.tga
{ tga 28; printf '\x84\1\2\3\4\x82\1\2\3\4'; } | hostile tga-run-across-lines gfx/jewel1.tga
{ tga 08; printf '\x05'; head -c 24 /dev/zero; printf '\x01'; head -c 8 /dev/zero; } |
    hostile tga-raw-packet-across-lines gfx/jewel1.tga
bmp 8 1 '\xc8\1\0\0\0\1' | hostile rle8-long-run gfx/gameboard_marble.bmp
bmp 8 1 '\0\x0a\1\2\3\4\5\6\7\10\11\12\0\0\0\1' | hostile rle8-absolute-past-line gfx/gameboard_marble.bmp
bmp 8 1 '\x08\1\x08\2\0\0\0\1' | hostile rle8-missing-end-of-line gfx/gameboard_marble.bmp
bmp 8 1 '\4\1\0\2\5\0\1\3\0\0\0\1' | hostile rle8-delta-outside gfx/gameboard_marble.bmp
bmp 8 1 '\x08\1\0\0' | hostile rle8-cut-short gfx/gameboard_marble.bmp
bmp 4 2 '\x09\x12\0\0\0\1' | hostile rle4-long-run gfx/gameboard_marble.bmp
{ head -c 40 "$data/sfx/button_click.wav"; le32 2; printf '\1\2data'; le32 2; printf '\3\4'; } |
    hostile wav-two-data-chunks sfx/button_click.wav
{ head -c 128 "$data/fonts/depthcharge.pcx"; head -c 100000 /dev/zero; } |
    hostile pcx-cut-short fonts/depthcharge.pcx

fresh gfx/gameboard_marble.bmp
mkdir "$tmp/data/gfx/gameboard_marble.bmp"
run directory gfx/gameboard_marble.bmp
fresh sfx/jewel_drop.wav
mkfifo "$tmp/data/sfx/jewel_drop.wav"
run named-pipe sfx/jewel_drop.wav
fresh fonts/designerblock.ttf
mkfifo "$tmp/data/fonts/designerblock.ttf"
run named-pipe fonts/designerblock.ttf
fresh gfx/jewel7.tga
truncate -s 6G "$tmp/data/gfx/jewel7.tga"
run sparse-6G gfx/jewel7.tga
echo PASS
