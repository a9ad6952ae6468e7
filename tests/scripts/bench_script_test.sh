#!/usr/bin/env bash
# scripts/bench over stand-in programs that print what Google Benchmark
# prints: its figures and quartiles from the repetitions, each pair over its
# floor, a benchmark's error and a program's abort, each failing the run
# with its message and no figures of the aborted program.
set -euo pipefail
source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A copy of the script in a repository of its own, whose build does nothing.
repo=$tmp/repo
mkdir -p "$repo/scripts" "$repo/bench/support" "$repo/tree/bench"
cp "$source_dir/scripts/bench" "$repo/scripts/"
cp "$source_dir"/bench/support/*.awk "$repo/bench/support/"
printf '#!/bin/sh\n' >"$repo/scripts/build"
chmod +x "$repo/scripts/build"

# run NAME CPU_US [FIELDS [FAMILY]]: one repetition's record; FIELDS are
# further "key": value fields separated by ", ", which go one a line.
run() {
    local fields=${3//, /,$'\n'      }
    cat <<EOF
    {
      "name": "$1",
      "family_index": ${4:-0},
      "per_family_instance_index": 0,
      "run_name": "$1",
      "run_type": "iteration",
      "repetitions": 3,
      "iterations": 100,
      "real_time": $2,
      "cpu_time": $2,
      "time_unit": "us"${fields:+,
      $fields}
    },
EOF
}
# program NAME BODY: a stand-in program that prints BODY as its runs.
program() {
    touch "$repo/bench/$1.cpp"
    {
        printf '#!/bin/sh\ncat <<"EOF"\n{\n  "context": {\n    "caches": [\n      {\n'
        printf '        "type": "Data"\n      }\n    ]\n  },\n  "benchmarks": [\n'
        printf '%s\n' "$2"
        printf '  ]\n}\nEOF\n%s\n' "${3:-}"
    } >"$repo/tree/bench/$1"
    chmod +x "$repo/tree/bench/$1"
}

runs=""
for cpu in 40 30 20; do
    runs+=$(run BM_BlitFullScreen $cpu "" 0)$'\n'
    runs+=$(run BM_Thing/size:8 $((cpu * 3)) '"peak_kb": 7' 1)$'\n'
    runs+=$(run BM_ThingOverFloor/size:8 1 \
        '"over_floor": 1.5, "over_floor_q1": 1.25, "over_floor_q3": 1.75' 2)$'\n'
done
program good "$runs"
"$repo/scripts/bench" tree >"$tmp/out" 2>"$tmp/err" || fail "a good run failed: $(cat "$tmp/err")"
expect() {
    grep -Eq "$1" "$tmp/out" || fail "no line like '$1' in: $(cat "$tmp/out")"
}
# The median and the quartiles of 20, 30 and 40 µs, and three times the blit.
expect '^good +BM_BlitFullScreen +30000\.0 +25000\.0 +35000\.0 +1\.000'
expect '^good +BM_Thing/size:8 +90000\.0 +75000\.0 +105000\.0 +3\.000  peak_kb=7$'
expect '^good +BM_Thing/size:8 +1\.500 +1\.250 +1\.750$'
! grep -q OverFloor "$tmp/out" || fail "the pairs' own timings are shown: $(cat "$tmp/out")"

# A benchmark's error fails the run with its message, whatever the order.
program erring "$(run BM_BlitFullScreen 30 "" 0)
$(run BM_Broken 0 '"error_occurred": true, "error_message": "the floor draws another picture"' 1)"
# An abort, after some runs were printed, fails with what it said.
program aborting "$(run BM_BlitFullScreen 30 "" 0)
$(run BM_Partial 99 "" 1)" 'echo "Counter named \"x\" was not in a run" >&2; kill -ABRT $$'
if "$repo/scripts/bench" tree >"$tmp/out" 2>"$tmp/err"; then
    fail "a run with an error and an abort succeeded"
fi
grep -q '^erring: BM_Broken: the floor draws another picture$' "$tmp/err" ||
    fail "no error message: $(cat "$tmp/err")"
grep -q '^aborting failed' "$tmp/err" || fail "the abort is not named: $(cat "$tmp/err")"
grep -q 'Counter named "x" was not in a run' "$tmp/err" ||
    fail "the abort's message is not shown: $(cat "$tmp/err")"
grep -q '^aborting ' "$tmp/out" && fail "the aborted program's figures are shown: $(cat "$tmp/out")"
expect '^good +BM_Thing/size:8 +90000\.0'
echo PASS
