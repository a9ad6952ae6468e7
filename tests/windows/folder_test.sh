#!/usr/bin/env bash
# The Windows folder plays wherever it is copied, from the files beside its
# host; and a data folder named in Cyrillic, Japanese or accented letters,
# given on the command line, is the one the game plays from.
set -euo pipefail
wine=$1
folder=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Wine hands a program its arguments from the locale's encoding.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# play DIR [host options...]: a short headless game by the host copied to DIR,
# with everything it and Wine say.
play() {
    local dir=$1
    shift
    "$wine" "$dir/shardfall-host.exe" --headless --autoplay --seed 4 --frames 600 "$@" 2>&1
}
summary_of() { grep -a '^frames=' <<<"$1" || true; }

copy="$tmp/Spiele für alle/Shardfall"
mkdir -p "$(dirname "$copy")"
cp -r "$folder" "$copy"
output=$(play "$copy") || fail "the copied folder did not play: $output"
summary=$(summary_of "$output")
grep -q '^frames=600 ' <<<"$summary" || fail "the copied folder played: $output"
echo "$summary"

for name in "данные игры" "ゲームのデータ" "données à côté"; do
    mv "$copy/data" "$tmp/$name"
    output=$(play "$copy" --data "$tmp/$name") || fail "no game from '$name': $output"
    [ "$(summary_of "$output")" = "$summary" ] || fail "from '$name' the game played: $output"
    # Without its own data beside it, the host names the folder it was given.
    output=$(play "$copy" --data "$tmp/$name-gone") && fail "played from a missing folder"
    grep -qF "$name-gone" <<<"$output" || fail "the missing folder's name is lost: $output"
    mv "$tmp/$name" "$copy/data"
done
# A game file that is not a DLL is refused in words that name it.
printf 'not a library' >"$tmp/not a game.dll"
output=$(play "$copy" --plugin "$tmp/not a game.dll") && fail "played a file that is not a DLL"
grep -qF "cannot load the game" <<<"$output" || fail "no word of the game file: $output"
! grep -qF "%1" <<<"$output" || fail "the system's message kept its placeholder: $output"
[ "$(grep -oF "not a game.dll" <<<"$output" | wc -l)" -ge 2 ] ||
    fail "the system's message does not name the file: $output"
echo "$output" | grep -F "cannot load the game"
echo PASS
