#!/usr/bin/env bash
# The host in a real X window on a virtual display, played with real X events.
# Clicks are tapped, press and release sent at once as a touchpad's tap sends
# them, unless a case drags or holds. Shown here: the window's class and
# icon, its magenta corners transparent, and a warning when it is missing or
# damaged; the host's pointer on the start, pause and game-over screens; taps
# start the game and select and swap two gems into a run that scores; a drag
# swipes with swipe on and only selects with it off, also when its press,
# move and release all fall inside one frame, where two taps stay two clicks;
# the pointer drawn whole where it crosses from the game's frame into the
# strip, and none, with nothing lit, once it has left the window; the pause
# and game-over
# notices answer a tap; Esc and the close button ask before a game is lost,
# also on the pause notice, whose own Quit button asks too, tapped or held;
# pause and the quit question reached by clicks on the strip alone; option chips that stay in place as their values change.
# Screenshots of the start, pause, swap, quit and game-over screens are left
# in OUT.
set -euo pipefail
host=$1
data=$2
out=$3
close_request=$4
. "$(dirname "$0")/window_session.sh"

# Seed 42 deals a board where swapping cells (3, 1) and (3, 2) lines up three;
# seed 2928 deals one without a move, so that game is over at once.
# Where the host puts what these cases click, in its 640x512 window:
play=(320 446)        # start screen: Play
pause_chip=(560 496)  # strip: P pause, P play on, N new game
quit_chip=(620 496)   # strip: Esc quit
sound_chip=(458 496)  # strip: the right end of the third option, sound
swipe_option=(320 334) # start screen: the second option, swipe
left_button=(132 264) # notices: Play on, New game
quit_button=(302 264) # notices: Quit
cell() { echo $((25 + 48 * $1 + 24)); }

# launch ARGS...: starts the host and waits for its first picture: the window
# opens black before the mouse is installed and the game loaded, and a click
# then would be lost.
launch() {
    "$host" --frames 100000 "$@" >"$tmp/out" 2>"$tmp/err" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Shardfall') ||
        fail "no window appeared"
    for _ in $(seq 150); do
        [ "$(import -window "$window" -format %k info:)" -gt 1 ] && return 0
        sleep 0.2
    done
    fail "the window stayed blank"
}

tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# hold X Y: a held click, the button down for a while before it comes up.
hold() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mouseup 1
}

# pixel X Y: the window's colour there, as RRGGBB.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'; }

# pointer_shown X Y WHAT: with the mouse at (X, Y) a white arrow lies under
# it, and is gone once the mouse moves to the strip.
pointer_shown() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.4
    [ "$(pixel $(($1 + 3)) $(($2 + 10)))" = FFFFFF ] || fail "no pointer on $3"
    xdotool mousemove --window "$window" 300 505
    sleep 0.4
    [ "$(pixel $(($1 + 3)) $(($2 + 10)))" != FFFFFF ] || fail "the pointer on $3 stayed behind"
}

# notice_shown: the gold edge of a notice over the board.
notice_shown() { [ "$(pixel 37 132)" = F0C85A ]; }
notice_picture() { import -window "$window" -crop 360x170+37+132 +repage rgb:- | md5sum; }

# quit_asks CLICK WHAT: on the pause notice, with the pointer over its Quit
# button, CLICK (tap or hold) there asks the quit question and ends nothing.
quit_asks() {
    xdotool mousemove --window "$window" "${quit_button[@]}"
    sleep 0.3
    local paused
    paused=$(notice_picture)
    "$1" "${quit_button[@]}"
    sleep 0.5
    kill -0 "$game" 2>/dev/null || fail "$2 on the pause notice's Quit quit without asking"
    notice_shown && [ "$(notice_picture)" != "$paused" ] ||
        fail "$2 on the pause notice's Quit did not ask"
}

# icon_property FILE: the _NET_WM_ICON the window should carry for FILE,
# magenta standing for a transparent pixel.
icon_property() {
    convert "$1" -depth 8 rgb:- | od -An -tu1 -v |
        awk -v size="$(identify -format '%w,%h' "$1")" '
        { for (i = 1; i <= NF; i++) v[n++] = $i }
        END {
            out = size
            for (i = 0; i < n; i += 3) {
                if (v[i] == 255 && v[i + 1] == 0 && v[i + 2] == 255) {
                    out = out ",0"
                } else {
                    out = out sprintf(",%.0f", 4278190080 + v[i] * 65536 + v[i + 1] * 256 + v[i + 2])
                }
            }
            print out
        }'
}
window_icon() {
    xprop -id "$window" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON |
        sed 's/^_NET_WM_ICON //' | tr -d ' '
}
strip_picture() { import -window "$window" -crop 640x32+0+480 +repage rgb:- | md5sum; }

# drag X1 Y1 X2 Y2: press, move with the button held, release.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.15
    xdotool mousemove --window "$window" "$3" "$4"
    sleep 0.15
    xdotool mouseup 1
}

# at_once COMMAND...: xdotool's events, all found by the host at once: it is
# stopped while they are sent, so they fall inside one of its frames.
at_once() {
    kill -STOP "$game"
    xdotool "$@"
    kill -CONT "$game"
}

# flick X1 Y1 X2 Y2: a press, a move and a release inside one frame.
flick() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    at_once mousedown 1 mousemove --window "$window" "$3" "$4" mouseup 1
}

# leave: the pointer out of the window, into the display's far corner.
leave() {
    xdotool mousemove 799 599
    sleep 0.4
}

# look X Y: a 30x30 piece of the window from (X, Y).
look() { import -window "$window" -crop "30x30+$1+$2" +repage rgb:- | md5sum; }

# settle: waits until the board looks the same four times running.
settle() {
    local before= now still=0
    for _ in $(seq 150); do
        now=$(import -window "$window" -crop 384x384+25+25 +repage rgb:- | md5sum)
        if [ "$now" = "$before" ]; then
            still=$((still + 1))
            [ "$still" = 3 ] && return 0
        else
            still=0
        fi
        before=$now
        sleep 0.2
    done
    fail "the board never came to rest"
}

# finish WHAT: waits for the host to end cleanly and says how long it took
# since the start mark.
finish() {
    for _ in $(seq 200); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    local ended rc=0
    ended=$(date +%s%N)
    wait "$game" || rc=$?
    game=
    [ "$rc" = 0 ] || fail "the host exited with $rc after $1"
    echo "ended $(((ended - mark) / 1000000)) ms after $1"
}

# ask_quit [SHOT]: Esc pauses and asks; a tap on Quit ends the host.
ask_quit() {
    xdotool key Escape
    sleep 0.5
    kill -0 "$game" 2>/dev/null || fail "Esc quit without asking"
    [ -z "${1:-}" ] || import -window "$window" "$1"
    mark=$(date +%s%N)
    tap "${quit_button[@]}"
    finish "a tap on Quit"
}

# field NAME: a value from the summary line.
field() { sed -n "s/.*\b$1=\([0-9a-z]*\).*/\1/p" "$tmp/out"; }

echo "== taps: start, pause and play on, select and swap"
launch --seed 42 --screenshot "$tmp/last.bmp"
xprop -id "$window" WM_CLASS | grep -qF '"shardfall", "Shardfall"' ||
    fail "the window's class is $(xprop -id "$window" WM_CLASS)"
[ "$(window_icon)" = "$(icon_property "$data/icon.bmp")" ] ||
    fail "the window's icon is not the game's icon file"
pointer_shown 30 200 "the start screen"
import -window "$window" "$out/window_start.png"
tap "${play[@]}"
settle
xdotool key p
sleep 0.3
pointer_shown 53 150 "the pause notice"
xdotool mousemove --window "$window" 53 150
sleep 0.3
import -window "$window" "$out/window_pause.png"
tap "${left_button[@]}"
sleep 0.3
tap "$(cell 3)" "$(cell 1)"
sleep 0.3
tap "$(cell 3)" "$(cell 2)"
settle
import -window "$window" "$out/window_swap.png"
ask_quit "$out/window_quit.png"
[ "$(field score)" -gt 0 ] || fail "the tapped swap scored nothing"
grep -q "no sound device.*playing silently" "$tmp/err" || fail "no word of the missing sound device"
for shot in "$out/window_start.png" "$out/window_pause.png" "$out/window_swap.png" "$tmp/last.bmp"; do
    [ "$(identify -format '%wx%h' "$shot")" = 640x512 ] || fail "$shot is not the 640x512 window"
done

echo "== a drag swipes with swipe on"
launch --seed 42
tap "${play[@]}"
settle
drag "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
settle
xdotool key p
sleep 0.3
xdotool key Escape
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "Esc on the pause notice quit without asking"
mark=$(date +%s%N)
xdotool key Escape
finish "Esc on the quit question"
[ "$(field score)" -gt 0 ] || fail "the drag with swipe on did not swap"

echo "== swipe turned off by a tap on its option: a drag only selects"
launch --seed 42
tap "${swipe_option[@]}"
sleep 0.2
tap "${play[@]}"
settle
drag "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
sleep 0.5
ask_quit
[ "$(field score)" = 0 ] || fail "the drag swapped with swipe off"

echo "== with swipe off the drag selected: a tap on the neighbour swaps"
launch --seed 42 --option swipe=0
tap "${play[@]}"
settle
drag "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
sleep 0.3
tap "$(cell 3)" "$(cell 2)"
settle
ask_quit
[ "$(field score)" -gt 0 ] || fail "the drag did not select, or the tap did not swap"

# score_after SWIPE WAIT MOVE ARGS...: a game with swipe at SWIPE in which
# MOVE ARGS is made once the board has settled, then WAIT (settle for a swap;
# a selection's cursor never rests); leaves the game's score in score.
score_after() {
    launch --seed 42 --option "swipe=$1"
    local wait=$2
    shift 2
    tap "${play[@]}"
    settle
    "$@"
    "$wait"
    ask_quit
    score=$(field score)
}
briefly() { sleep 0.5; }
two_taps() {
    at_once mousemove --window "$window" "$1" "$2" click 1 \
        mousemove --window "$window" "$3" "$4" click 1
}

echo "== inside one frame: a flick swipes with swipe on, only selects with it off; two taps swap"
score_after 1 settle flick "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
[ "$score" -gt 0 ] || fail "a flick inside one frame did not swap with swipe on"
score_after 0 briefly flick "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
[ "$score" = 0 ] || fail "a flick inside one frame swapped with swipe off"
score_after 0 settle two_taps "$(cell 3)" "$(cell 1)" "$(cell 3)" "$(cell 2)"
[ "$score" -gt 0 ] || fail "two taps inside one frame did not select and swap"

echo "== the pointer: whole across the strip's edge; none once it has left the window"
launch --seed 42
xdotool mousemove --window "$window" "${play[@]}"
sleep 0.4
play_lit=$(pixel 235 428)
leave
[ "$(pixel 235 428)" != "$play_lit" ] || fail "Play stays lit after the pointer left the window"
[ "$(pixel $((play[0] + 3)) $((play[1] + 10)))" != FFFFFF ] ||
    fail "the start screen's pointer stayed behind when the real one left the window"
tap "${play[@]}"
settle
xdotool mousemove --window "$window" 490 300
sleep 0.4
strip_alone=$(look 490 481)
xdotool mousemove --window "$window" 490 478
sleep 0.4
[ "$(look 490 481)" != "$strip_alone" ] || fail "the pointer at the frame's bottom edge is cut off"
board_alone=$(look 200 200)
xdotool mousemove --window "$window" 200 200
sleep 0.4
[ "$(look 200 200)" != "$board_alone" ] || fail "no pointer on the board"
leave
[ "$(look 200 200)" = "$board_alone" ] || fail "the game's pointer stayed behind when the real one left"
xdotool mousemove --window "$window" "${quit_chip[@]}"
sleep 0.4
chip_lit=$(look $((quit_chip[0] - 15)) 484)
leave
[ "$(look $((quit_chip[0] - 15)) 484)" != "$chip_lit" ] ||
    fail "the quit chip stays lit after the pointer left the window"
# Keys go where the pointer is: back into the window.
xdotool mousemove --window "$window" 300 505
ask_quit

echo "== the game-over notice: a tap starts a new game"
launch --seed 2928
tap "${play[@]}"
settle
pointer_shown 53 150 "the game-over notice"
xdotool mousemove --window "$window" 53 150
sleep 0.3
import -window "$window" "$out/window_over.png"
tap "${left_button[@]}"
settle
ask_quit
[ "$(field games)" = 1 ] && [ "$(field ended)" = no ] || fail "no new game after the tap: $(cat "$tmp/out")"

echo "== the game-over notice: a tap quits"
launch --seed 2928
tap "${play[@]}"
settle
mark=$(date +%s%N)
tap "${quit_button[@]}"
finish "a tap on Quit"
[ "$(field ended)" = yes ] || fail "the game was not over: $(cat "$tmp/out")"

echo "== the close button asks during play and on the pause notice; asked again it quits"
launch --seed 42
tap "${play[@]}"
settle
"$close_request" "$window"
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the close button quit a game in play without asking"
notice_shown || fail "the close button showed no question"
tap "${left_button[@]}"
sleep 0.3
xdotool key p
sleep 0.3
"$close_request" "$window"
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the close button quit a paused game without asking"
mark=$(date +%s%N)
"$close_request" "$window"
finish "the close button on the quit question"
[ "$(field frames)" -lt 100000 ] || fail "the close button did not end the game"

echo "== the pause notice's Quit asks, from P and from its chip, tapped and held"
launch --seed 42
tap "${play[@]}"
settle
xdotool key p
sleep 0.3
quit_asks tap "a tap"
tap "${left_button[@]}"
sleep 0.3
! notice_shown || fail "Play on did not play on after the question"
tap "${pause_chip[@]}"
sleep 0.3
quit_asks hold "a held click"
mark=$(date +%s%N)
hold "${quit_button[@]}"
finish "a held click on the question's Quit"
[ "$(field frames)" -lt 100000 ] || fail "the question's Quit did not end the game"

echo "== by clicks alone: pause, play on, the quit question, Quit"
launch --seed 42
tap "${play[@]}"
settle
tap "${pause_chip[@]}"
sleep 0.3
notice_shown || fail "a tap on the pause chip did not pause"
tap "${pause_chip[@]}"
sleep 0.3
! notice_shown || fail "a tap on the play-on chip did not play on"
hold "${quit_chip[@]}"
sleep 0.5
notice_shown || fail "a tap on the quit chip did not ask"
kill -0 "$game" 2>/dev/null || fail "a tap on the quit chip quit without asking"
import -window "$window" "$out/window_quit_chip.png"
mark=$(date +%s%N)
tap "${quit_button[@]}"
finish "a tap on Quit after the quit chip"

echo "== the option chips keep their places: five taps on one spot cycle the sound"
launch --seed 42
tap "${play[@]}"
settle
xdotool mousemove --window "$window" "${sound_chip[@]}"
sleep 0.3
before=$(strip_picture)
tap "${sound_chip[@]}"
sleep 0.3
[ "$(strip_picture)" != "$before" ] || fail "a tap on the sound chip changed nothing"
for _ in 1 2 3 4; do
    tap "${sound_chip[@]}"
    sleep 0.3
done
[ "$(strip_picture)" = "$before" ] || fail "five taps on one spot did not bring the sound back"
ask_quit

echo "== the icon: magenta corners stay transparent; a missing or damaged one is warned of"
cp -r "$data" "$tmp/data"
convert "$data/icon.bmp" -fill magenta -draw 'point 0,0' -draw 'point 31,31' "BMP3:$tmp/data/icon.bmp"
launch --seed 42 --data "$tmp/data"
[ "$(pixel 288 20)" = 101428 ] || fail "the start screen draws the icon's corner opaque"
tap "${play[@]}"
[ "$(window_icon)" = "$(icon_property "$tmp/data/icon.bmp")" ] ||
    fail "the icon's magenta corners are not transparent"
[ "$(window_icon | cut -d, -f3)" = 0 ] || fail "the icon's corner is drawn opaque"
ask_quit
rm "$tmp/data/icon.bmp"
launch --seed 42 --data "$tmp/data"
tap "${play[@]}"
ask_quit
grep -qF "warning: the window has no icon: icon.bmp: missing" "$tmp/err" ||
    fail "no warning of the missing icon"
printf 'BM not a picture' >"$tmp/data/icon.bmp"
launch --seed 42 --data "$tmp/data"
tap "${play[@]}"
ask_quit
grep -qF "warning: the window has no icon: icon.bmp: " "$tmp/err" ||
    fail "no warning of the damaged icon"
echo PASS
