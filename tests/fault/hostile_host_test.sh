#!/usr/bin/env bash
# The host on a copy of the data folder holding one hostile file of each
# kind: headless with the bot under memcheck, and in a window on a display of
# its own.  Each run ends by itself before any window opens, names the file
# with the reason the game's checks give, and memcheck sees no invalid access
# or lost block.  A hostile icon costs only the icon: the window opens
# without one, saying why, and nothing blocks on a pipe in its place.
# Usage: hostile_host_test.sh HOST DATA_DIR VALGRIND
set -euo pipefail
host=$1
data=$2
valgrind=$3
# The scratch folder, fail, and a display of our own with no sound card.
. "$(dirname "$0")/../host/window_session.sh"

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

# run NAME FILE [REASON]: the host headless under memcheck and in the
# window, each refusing the data folder for FILE, with REASON when given.
run() {
    local name=$1 file=$2 reason=${3:-}
    local rc=0
    "$valgrind" --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
        --quiet "$host" --headless --autoplay --frames 10 --data "$tmp/data" >"$tmp/out" \
        2>"$tmp/err" || rc=$?
    [ "$rc" = 1 ] || fail "$name in $file: exit $rc: $(head -c 2000 "$tmp/err")"
    grep -qF "  $file: $reason" "$tmp/err" || fail "$name: $file not named: $(cat "$tmp/err")"
    rc=0
    timeout 60 "$host" --frames 10 --data "$tmp/data" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = 1 ] || fail "$name in $file, windowed: exit $rc: $(head -c 2000 "$tmp/err")"
    grep -qF "  $file: $reason" "$tmp/err" || fail "$name: $file not named in the window"
    echo "$name ($file): $(grep -F "  $file: " "$tmp/err")"
}

# icon NAME REASON: the host in a window plays with the icon in place, warning
# why there is none.
icon() {
    local name=$1 reason=$2
    local rc=0
    timeout 60 "$host" --autoplay --frames 10 --data "$tmp/data" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = 0 ] || fail "icon $name: exit $rc: $(head -c 2000 "$tmp/err")"
    grep -qF "the window has no icon: icon.bmp: $reason" "$tmp/err" ||
        fail "icon $name: no warning: $(cat "$tmp/err")"
    echo "icon $name: $(grep -F "icon.bmp" "$tmp/err")"
}

fresh() {
    rm -rf "$tmp/data"
    cp -r "$data" "$tmp/data"
    rm -rf "$tmp/data/$1"
}

# hostile NAME FILE REASON: writes stdin in place of FILE and runs the host.
hostile() {
    fresh "$2"
    cat >"$tmp/data/$2"
    run "$1" "$2" "$3"
}

past_line="a run of the image runs past its line"
ends="the file ends inside the image"
convert "$data/gfx/jewel1.tga" -compress RLE "$tmp/rle.tga"
head -c 40 "$tmp/rle.tga" | hostile tga-cut-short gfx/jewel1.tga "$ends"
{ tga 28; printf '\x84\1\2\3\4\x82\1\2\3\4'; } | hostile tga-run-across-lines gfx/jewel3.tga "$past_line"
{ tga 08; printf '\x05'; head -c 24 /dev/zero; printf '\x01'; head -c 8 /dev/zero; } |
    hostile tga-raw-packet-across-lines gfx/jewel1.tga "$past_line"
{ printf '\0\1\1\0\0\xff\xff\x18\0\0\0\0'; le16 4; le16 2; printf '\x08\x20'; } |
    hostile tga-65535-colours gfx/jewel5.tga "a colour map Allegro cannot read"
{ printf '\0\0\x0a\0\0\0\0\0\0\0\0\0'; le16 16000; le16 16000; printf '\x20\x28\xff\1\2\3\4'; } |
    hostile tga-16000-square gfx/cursor_frame1.tga "the image is larger than the game can show"
bmp 8 1 '\xc8\1\0\0\0\1' | hostile rle8-long-run gfx/gameboard_marble.bmp "$past_line"
bmp 8 1 '\0\x0a\1\2\3\4\5\6\7\10\11\12\0\0\0\1' |
    hostile rle8-absolute-past-line gfx/gameboard_marble.bmp "$past_line"
bmp 8 1 '\x08\1\x08\2\0\0\0\1' | hostile rle8-missing-end-of-line gfx/gameboard_marble.bmp "$past_line"
bmp 8 1 '\4\1\0\2\5\0\1\3\0\0\0\1' | hostile rle8-delta-outside gfx/gameboard_marble.bmp \
    "a jump of the image leaves it"
bmp 8 1 '\x08\1\0\0' | hostile rle8-cut-short gfx/gameboard_marble.bmp "$ends"
bmp 4 2 '\x09\x12\0\0\0\1' | hostile rle4-long-run gfx/gameboard_marble.bmp "$past_line"
{ head -c 40 "$data/sfx/button_click.wav"; le32 2; printf '\1\2data'; le32 2; printf '\3\4'; } |
    hostile wav-two-data-chunks sfx/button_click.wav "two chunks of sound data"
{ head -c 128 "$data/fonts/depthcharge.pcx"; head -c 100000 /dev/zero; } |
    hostile pcx-cut-short fonts/depthcharge.pcx "the file ends inside the image"

printf 'not a font at all' | hostile ttf-not-a-font fonts/designerblock.ttf \
    "not a font the text layer can read"

fresh gfx/gameboard_marble.bmp
mkdir "$tmp/data/gfx/gameboard_marble.bmp"
run directory gfx/gameboard_marble.bmp "not a file"
fresh sfx/jewel_drop.wav
mkfifo "$tmp/data/sfx/jewel_drop.wav"
run named-pipe sfx/jewel_drop.wav "not a file"
fresh fonts/designerblock.ttf
mkfifo "$tmp/data/fonts/designerblock.ttf"
run named-pipe fonts/designerblock.ttf "not a file"
fresh gfx/jewel7.tga
truncate -s 6G "$tmp/data/gfx/jewel7.tga"
run sparse-6G gfx/jewel7.tga "an image type Allegro cannot read"

fresh icon.bmp
bmp 8 1 '\0\x0a\1\2\3\4\5\6\7\10\11\12\0\0\0\1' >"$tmp/data/icon.bmp"
icon rle8-absolute-past-line "$past_line"
fresh icon.bmp
mkfifo "$tmp/data/icon.bmp"
icon named-pipe "not a file"
fresh icon.bmp
mkdir "$tmp/data/icon.bmp"
icon directory "not a file"
fresh icon.bmp
icon missing "missing"
echo PASS
