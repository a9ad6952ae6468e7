#!/usr/bin/env bash
# Fails when two of the text layer's files call each other, directly or
# through others: a helper lives beside its callers, so the calls between
# files run one way.  Usage: calls_one_way.sh OBJECT...
set -euo pipefail
# CTest may hand the objects over as one list separated by semicolons.
objects=()
for arg in "$@"; do
  IFS=';' read -ra listed <<<"$arg"
  objects+=("${listed[@]}")
done
edges=$(
  {
    nm -A --defined-only -g "${objects[@]}" | awk '{print "defines", $1, $NF}'
    nm -A --undefined-only "${objects[@]}" | awk '{print "needs", $1, $NF}'
  } | awk '
    { sub(/:.*/, "", $2); n = split($2, parts, "/"); file = parts[n] }
    $1 == "defines" { owner[$3] = file; next }
    { needed[file, $3] = 1 }
    END {
      for (key in needed) {
        split(key, pair, SUBSEP)
        if ((pair[2] in owner) && owner[pair[2]] != pair[1]) print pair[1], owner[pair[2]]
      }
    }' | sort -u
)
if ! loops=$(echo "$edges" | tsort 2>&1 >/dev/null); then
  echo "$loops" >&2
  exit 1
fi
echo "calls between the text layer's files run one way"
