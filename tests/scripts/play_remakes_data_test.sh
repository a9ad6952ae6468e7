#!/usr/bin/env bash
# scripts/play makes the data folder again, quietly, when the folder or any of
# its files is gone, and the game then plays. It works on the build tree that
# runs it, so it must run alone there (RUN_SERIAL); whatever happens, the
# folder is built whole again on the way out.
set -euo pipefail
source_dir=$1
tree=$2
data=$3
trap 'cmake --build "$tree" --target shardfall_data >/dev/null' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

listing() { (cd "$data" && find . -type f | sort); }
whole=$(listing)
[ -n "$whole" ] || fail "no data folder at $data to begin with"

# The whole folder, and one file of each kind.
for gone in "" gfx/jewel3.tga sfx/jewel_drop.wav fonts icon.bmp; do
    rm -r "${data:?}${gone:+/$gone}"
    if ! output=$(PLAY_BUILD_DIR=$tree "$source_dir/scripts/play" --headless --autoplay \
        --seed 4 --frames 20 2>&1); then
        fail "scripts/play after deleting ${gone:-the folder}: $output"
    fi
    grep -q '^frames=20 ' <<<"$output" || fail "no game after deleting ${gone:-the folder}: $output"
    [ "$(wc -l <<<"$output")" = 1 ] || fail "more than the summary after deleting ${gone:-the folder}: $output"
    [ "$(listing)" = "$whole" ] || fail "the data folder is not whole after deleting ${gone:-the folder}"
done
echo PASS
