#!/usr/bin/env bash
# The DLL a host loads beside its own alleg42.dll: it takes Allegro from that
# DLL alone and only names Allegro 4.2 exports, it needs no other DLL than
# KERNEL32 and msvcrt (none of the Vista-only calls winpthreads brings), and
# GetPlugin is all it exports.
set -euo pipefail
export LC_ALL=C
objdump=$1
dll=$2
allegro=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dump=$("$objdump" -p "$dll")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | sort | paste -sd' ')
[ "$dlls" = "KERNEL32.dll alleg42.dll msvcrt.dll" ] || fail "$dll imports from: $dlls"

# imports_from NAME: the names the DLL imports from NAME, one a line.
imports_from() {
    awk -v name="$1" '/DLL Name:/ { inside = ($3 == name); next }
        inside && /^\s*$/ { inside = 0 }
        inside && $1 != "vma:" { print $NF }' <<<"$dump" | sort -u
}
exports_of() {
    "$objdump" -p "$1" | awk '/\[Ordinal\/Name Pointer\] Table/ { inside = 1; next }
        inside && /^\s*$/ { inside = 0 }
        inside { print $NF }' | sort -u
}

from_allegro=$(imports_from alleg42.dll)
[ "$(wc -l <<<"$from_allegro")" -gt 20 ] || fail "only these imports from alleg42.dll: $from_allegro"
missing=$(comm -23 <(echo "$from_allegro") <(exports_of "$allegro"))
[ -z "$missing" ] || fail "alleg42.dll does not export: $missing"
if imports_from KERNEL32.dll | grep -qx GetTickCount64; then
    fail "$dll imports GetTickCount64, which Windows XP lacks"
fi
exported=$(exports_of "$dll" | paste -sd' ')
[ "$exported" = GetPlugin ] || fail "$dll exports: $exported"
echo "PASS: $(wc -l <<<"$from_allegro") names from alleg42.dll, all exported by it"
