#!/usr/bin/env bash
# A data folder is opened by the name the user gave or refused with the
# reason, never swapped for a twin. Allegro's UTF-8 copy turns a byte that is
# no UTF-8 character into '^', and under a locale it does not take for UTF-8
# it turns each character past ASCII into one byte: each twin here holds a
# copy of the data that lacks a file, so a game that opened it would fail to
# load.
# And a folder too long for the game's bounded paths is refused for that,
# while one just short enough plays.
# Allegro's own file routines read the text before a path's last '#' as a
# datafile; the game and its text layer open their files themselves, so a
# folder X#1 plays whatever stands at X: a crafted datafile, a named pipe, a
# plain file or a folder. A folder that is a loop of links is named as a loop.
set -euo pipefail
host=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DISPLAY

fail() {
    echo "FAIL: $*" >&2
    [ -f "$tmp/err" ] && cat "$tmp/err" >&2
    exit 1
}

# copy_data FOLDER [incomplete]
copy_data() {
    mkdir -p "$(dirname "$1")"
    cp -r "$data" "$1"
    if [ "${2:-}" = incomplete ]; then
        rm "$1/gfx/jewel3.tga"
    fi
}

# plays LOCALE FOLDER: the host plays ten frames from FOLDER.
plays() {
    LC_ALL=$1 "$host" --headless --frames 10 --data "$2" >"$tmp/out" 2>"$tmp/err" ||
        fail "under $1 the host did not play from $(printf %q "$2")"
    grep -q "^frames=10 " "$tmp/out" || fail "no summary: $(cat "$tmp/out")"
}

# refused LOCALE FOLDER TEXT: the host refuses FOLDER with a reason saying
# TEXT, at once.
refused() {
    local rc=0
    LC_ALL=$1 timeout 20 "$host" --headless --frames 10 --data "$2" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [ "$rc" = 1 ] || fail "under $1 $(printf %q "$2") gave exit status $rc, not 1"
    grep -qF -- "$3" "$tmp/err" || fail "under $1 the refusal did not say '$3'"
}

latin1=$tmp/$'caf\xe9'
utf8=$tmp/$'caf\xc3\xa9'
copy_data "$latin1"
copy_data "$tmp/caf^" incomplete
for locale in C C.UTF-8; do
    refused "$locale" "$latin1" "the data folder's name is not valid UTF-8"
done
rm -rf "$tmp/caf^"
copy_data "$utf8"
rm -rf "$latin1"
copy_data "$latin1" incomplete
for locale in C C.UTF-8; do
    plays "$locale" "$utf8"
done

# long_path N: a folder path of N bytes, in folders of 200 bytes or fewer.
long_path() {
    local path=$tmp/long$1
    while [ "$((${#path} + 201))" -lt "$1" ]; do
        path=$path/$(printf 'd%.0s' $(seq 199))
    done
    path=$path/$(printf 'e%.0s' $(seq $(($1 - ${#path} - 1))))
    [ "${#path}" = "$1" ] || fail "the long path is ${#path} bytes, not $1"
    echo "$path"
}
# The longest file path, gfx/gameboard_marble.bmp, after the folder and two
# separators, and the final zero, fill the 1024 bytes from a 997-byte folder.
fits=$(long_path 997)
copy_data "$fits"
plays C.UTF-8 "$fits"
for length in 998 1000; do
    long=$(long_path "$length")
    copy_data "$long"
    refused C.UTF-8 "$long" \
        "the data folder's path is too long for the game: $((length + 1)) bytes with its last separator"
done
# A datafile whose one object has a 4000-byte name, where Allegro reads a
# name into 512 bytes.
{
    printf 'slh.ALL.\0\0\0\1propNAME\0\0\x0f\xa0'
    head -c 4000 /dev/zero | tr '\0' A
    printf 'DATA\0\0\0\4\0\0\0\4data'
} >"$tmp/X"
mkfifo "$tmp/pipe"
printf 'plain text' >"$tmp/plain"
mkdir "$tmp/folder"
for other in X pipe plain folder; do
    copy_data "$tmp/$other#1"
    plays C.UTF-8 "$tmp/$other#1"
    rm -rf "$tmp/$other#1"
done
ln -s "$tmp/loop" "$tmp/loop"
refused C.UTF-8 "$tmp/loop" "the data folder $tmp/loop is a loop of symbolic links"
echo PASS
