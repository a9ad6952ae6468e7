#!/usr/bin/env bash
# The host refuses a data folder that lacks a file or holds one it cannot read,
# naming each, and refuses bad command lines, each with its own exit code and a
# message that says why. Every one of these is found before Allegro starts: the
# runs have no display, so a host that tried to open its window would fail
# with another code, and its message would not come first.
set -euo pipefail
host=$1
data=$2
null_plugin=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DISPLAY

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Who runs the host: this user, or another for the permission case.
run_as=()

# expect CODE TEXT ARGS...: the host exits with CODE and its first words on
# stderr are its own, saying TEXT.
expect() {
    local code=$1 text=$2
    shift 2
    local rc=0
    "${run_as[@]}" "$host" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = "$code" ] || fail "'$*' exited $rc, not $code: $(cat "$tmp/err")"
    grep -qF -- "$text" "$tmp/err" || fail "'$*' did not say '$text': $(cat "$tmp/err")"
    head -n 1 "$tmp/err" | grep -q '^shardfall-host: ' || fail "'$*' did not speak first: $(cat "$tmp/err")"
}

# fresh_data: a copy of the data folder to damage.
fresh_data() {
    rm -rf "$tmp/data"
    cp -r "$data" "$tmp/data"
}

# One file from each group the game loads: fonts, images, samples. jewel_drop.wav
# is never played, yet the game needs it all the same.
for missing in fonts/designerblock.ttf gfx/jewel7.tga sfx/jewel_drop.wav; do
    fresh_data
    rm "$tmp/data/$missing"
    expect 1 "$missing: missing" --frames 10 --data "$tmp/data"
    [ "$(grep -c ': ' "$tmp/err")" = 2 ] || fail "more than $missing was flagged"
    grep -qF "  gfx/gameboard_marble.bmp" "$tmp/err" || fail "the list of files is incomplete"
done

# Present but useless: each flagged for what is wrong with it, beside a missing one.
fresh_data
: >"$tmp/data/fonts/designerblock.ttf"
rm "$tmp/data/gfx/jewel1.tga"
mkdir "$tmp/data/gfx/jewel1.tga"
rm "$tmp/data/sfx/button_click.wav"
expect 1 "fonts/designerblock.ttf: empty" --frames 10 --data "$tmp/data"
grep -qF "gfx/jewel1.tga: not a file" "$tmp/err" || fail "a folder in a file's place was not flagged"
grep -qF "sfx/button_click.wav: missing" "$tmp/err" || fail "the missing file was not flagged"
grep -qF "3 of its data files" "$tmp/err" || fail "the count of bad files is wrong: $(cat "$tmp/err")"
# A folder that is not there is named as a folder, not as eighteen missing files.
expect 1 "the data folder $tmp/nowhere does not exist" --frames 10 --data "$tmp/nowhere"
grep -qF "must hold" "$tmp/err" && fail "a missing folder listed its files: $(cat "$tmp/err")"
# A file its reader may not open; root opens anything, so root runs the
# host as nobody for this case where it can.
fresh_data
chmod 000 "$tmp/data/sfx/jewel_drop.wav"
if [ "$(id -u)" = 0 ]; then
    chmod -R a+rX "$tmp"
    chmod 000 "$tmp/data/sfx/jewel_drop.wav"
    runuser -u nobody -- test -x "$host" 2>/dev/null && run_as=(runuser -u nobody --)
fi
if [ "$(id -u)" != 0 ] || [ ${#run_as[@]} -gt 0 ]; then
    expect 1 "sfx/jewel_drop.wav: cannot be read (permission)" --frames 10 --data "$tmp/data"
fi
run_as=()

expect 2 "unknown argument '--fast'" --headless --fast
expect 2 "--frames needs a whole number" --headless --frames many
expect 2 "has no option 'speed'; its options are: shadows, swipe, sound" --option speed=2
expect 2 "has no choice '30%'; choose one of: off, 25%, 50%, 75%, 100%" --option sound=30%
expect 2 "--screenshot needs a file ending in .bmp, .pcx or .tga, not '$tmp/last.png'" \
    --headless --screenshot "$tmp/last.png"
expect 3 "cannot load the game $tmp/none.so" --headless --plugin "$tmp/none.so"

# The screenshot's place is tried at the start, and the file is not left there
# when the host stops for another reason.
expect 5 "cannot save the screenshot $tmp/none/last.bmp: No such file or directory" \
    --headless --screenshot "$tmp/none/last.bmp"
mkdir "$tmp/folder.bmp"
expect 5 "cannot save the screenshot $tmp/folder.bmp: it is a folder" \
    --headless --screenshot "$tmp/folder.bmp"
# Only a regular file, or a new one, is opened: a pipe would wait for a reader
# and a device would swallow the picture, so each is refused at once.
mkfifo "$tmp/pipe.bmp"
ln -s /dev/null "$tmp/device.bmp"
ln -s "$tmp/nowhere.bmp" "$tmp/dangling.bmp"
for case in "pipe.bmp:it is a named pipe" "device.bmp:it is a device" \
    "dangling.bmp:it is a symbolic link to nothing"; do
    expect 5 "cannot save the screenshot $tmp/${case%%:*}: ${case#*:}" \
        --headless --screenshot "$tmp/${case%%:*}"
done
[ ! -e "$tmp/nowhere.bmp" ] || fail "the trial made the file a dangling link names"
# A place that goes away during play is a failure at the end, with its reason.
mkdir "$tmp/later"
rc=0
"$host" --headless --frames 2000 --screenshot "$tmp/later/last.bmp" >"$tmp/out" 2>"$tmp/err" &
sleep 0.5
rmdir "$tmp/later"
wait $! || rc=$?
[ "$rc" = 5 ] || fail "a screenshot lost at the end exited $rc, not 5: $(cat "$tmp/err")"
grep -qF "cannot save the screenshot $tmp/later/last.bmp: No such file or directory" "$tmp/err" ||
    fail "the lost screenshot's reason is missing: $(cat "$tmp/err")"
fresh_data
rm "$tmp/data/gfx/jewel7.tga"
expect 1 "gfx/jewel7.tga" --headless --screenshot "$tmp/new.bmp" --data "$tmp/data"
[ ! -e "$tmp/new.bmp" ] || fail "the screenshot's trial left a file behind"

# Numbers are digits alone, and a seed deals a game no other seed deals: srand
# takes 32 bits and treats 0 as 1.
for value in " 5" "5 " "+5" "-1" "5x" "" "9223372036854775808"; do
    expect 2 "--frames needs a whole number from 0 to 9223372036854775807, not '$value'" \
        --headless --frames "$value"
done
for value in 0 4294967296 " 7" "7 "; do
    expect 2 "--seed needs a whole number from 1 to 4294967295, not '$value'" \
        --headless --seed "$value"
done
"$host" --headless --frames 5 --seed 4294967295 >/dev/null || fail "the largest seed was refused"

# Help, short or long, needs no display and lists every option with its choices.
for flag in -h --help; do
    "$host" "$flag" >"$tmp/out" 2>"$tmp/err" || fail "$flag failed: $(cat "$tmp/err")"
    for line in "--option KEY=VALUE" "shadows  Draw shadows: no | yes (now yes)" \
        "swipe    Mouse control: click only | click&swipe" \
        "sound    Sound effects: off | 25% | 50% | 75% | 100%" "frames=F score=S ended=yes|no"; do
        grep -qF -- "$line" "$tmp/out" || fail "$flag does not show '$line': $(cat "$tmp/out")"
    done
done

# A choice by name or by number is accepted.
"$host" --headless --frames 10 --option "swipe=click only" --option sound=0 >/dev/null ||
    fail "options given by name and number were refused"

# A library whose GetPlugin makes no game: a clear refusal, and help that still
# shows the switches and says why the game's options are missing.
expect 3 "$null_plugin made no game: its GetPlugin returned null" --headless --plugin "$null_plugin"
"$host" --help --plugin "$null_plugin" >"$tmp/out" 2>"$tmp/err" || fail "help failed: $(cat "$tmp/err")"
grep -qF -- "--option KEY=VALUE" "$tmp/out" || fail "help without a game shows no switches"
grep -qF "GetPlugin returned null" "$tmp/err" || fail "help did not say the library made no game"
echo PASS
