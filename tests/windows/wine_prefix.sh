#!/usr/bin/env bash
# One Wine prefix for the build tree, made before any test needs it. Under
# qemu Wine's own services sometimes crash while they start; Wine's debugger
# then waits for ever and keeps the running test's output open, so the
# prefix names no debugger and a crashed program simply ends.
set -euo pipefail
wine=$1
"$wine" wineboot --init
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f
