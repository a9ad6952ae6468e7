#!/usr/bin/env bash
# The window shows the icon the data folder holds, whatever its colours: a
# 640x480 picture of tens of thousands of colours with a magenta corner left
# out, read back both ways a window manager reads it (the WM_HINTS pixmap
# and mask, and _NET_WM_ICON) and found to be the same picture.
set -euo pipefail
host=$1
data=$2
icon_hints=$6
. "$(dirname "$0")/window_session.sh"

cp -r "$data" "$tmp/data"
convert -seed 7 -size 640x480 plasma: -fill magenta -draw 'rectangle 0,0 9,9' \
    "BMP3:$tmp/data/icon.bmp"
echo "icon of $(identify -format %k "$tmp/data/icon.bmp") colours"
"$host" --frames 100000 --data "$tmp/data" >"$tmp/out" 2>"$tmp/err" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Shardfall') ||
    fail "the window did not open"
# The icon is set once the window is open.
for _ in $(seq 150); do
    "$icon_hints" "$window" >"$tmp/hints" 2>&1 && break
    sleep 0.2
done
cat "$tmp/hints"
grep -qF "640x480 icon, 307100 pixels shown, the same both ways" "$tmp/hints" ||
    fail "the window's icon is not the picture"
grep -qF "no icon" "$tmp/err" && fail "the host warned of no icon"
echo PASS
