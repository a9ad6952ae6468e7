#!/usr/bin/env bash
# The icon is the one file the host reads itself, through Allegro's BMP
# reader, which the sanitizers cannot see into: a window host under memcheck
# reads a transparent-cornered icon, one of tens of thousands of colours at
# the largest size, one cut short and one that is no picture, and plays its
# frames with no invalid access or lost block.
set -euo pipefail
host=$1
data=$2
valgrind=$6
. "$(dirname "$0")/window_session.sh"

cp -r "$data" "$tmp/data"
# icon CASE: writes the icon of CASE into the copy of the data folder.
icon() {
    case $1 in
    transparent) convert "$data/icon.bmp" -fill magenta -draw 'point 0,0' "BMP3:$tmp/data/icon.bmp" ;;
    many-colours) convert -seed 7 -size 640x480 plasma: "BMP3:$tmp/data/icon.bmp" ;;
    cut-short) head -c 100 "$data/icon.bmp" >"$tmp/data/icon.bmp" ;;
    no-picture) printf 'BM not a picture' >"$tmp/data/icon.bmp" ;;
    esac
}
for case in transparent many-colours cut-short no-picture; do
    icon "$case"
    rc=0
    "$valgrind" --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite --quiet \
        "$host" --autoplay --frames 20 --data "$tmp/data" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = 0 ] || fail "the $case icon: exit $rc"
    echo "$case icon: $(grep -c . "$tmp/err") lines of warning"
done
echo PASS
