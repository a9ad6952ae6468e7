#!/usr/bin/env bash
# scripts/bench over the tree's own benchmark programs, shortened: several
# runs in a row, each with its benchmarks in another order, all finish with
# every program's figures; and the instructions of a figure and its floor.
set -euo pipefail
source_dir=$1
tree=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect() {
    grep -Eq "$1" "$tmp/out" || fail "no line like '$1' in: $(cat "$tmp/out")"
}

for run in 1 2 3; do
    BENCH_REPETITIONS=2 "$source_dir/scripts/bench" "$tree" --benchmark_min_time=0.01 \
        >"$tmp/out" 2>"$tmp/err" || fail "run $run failed: $(cat "$tmp/err")"
    for source in "$source_dir"/bench/*.cpp; do
        expect "^$(basename "$source" .cpp) +BM_BlitFullScreen .* 1\.000 "
    done
    for scene in scene:0/popups:0 scene:0/popups:10 scene:0/popups:50 scene:0/popups:200 \
        scene:1/popups:0 scene:2/popups:0; do
        expect "^frame +BM_Frame/$scene +[0-9.]+ +[0-9.]+ +[0-9.]+$"
    done
done

if command -v valgrind >/dev/null; then
    "$source_dir/scripts/bench" --instructions "$tree" \
        --benchmark_filter='BM_BlitFullScreen|BM_DrawWarm(Floor)?$' >"$tmp/out" 2>"$tmp/err" ||
        fail "the instructions failed: $(cat "$tmp/err")"
    expect '^text_draw +BM_BlitFullScreen +[0-9]+ +1\.000$'
    expect '^text_draw +BM_DrawWarm +[0-9]+ +[0-9]+\.[0-9]{3}$'
    expect '^text_draw +BM_DrawWarm +[0-9]+\.[0-9]{4}$'
fi
echo PASS
