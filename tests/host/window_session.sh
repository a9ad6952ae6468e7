# Sourced by the window tests: a scratch folder in tmp, fail, and a virtual
# display of our own (numbered by the server) in DISPLAY. The host started
# last, whose process the caller keeps in game, and the display are ended on
# exit. Allegro is told to use no sound card: the machine without a sound
# device, and without the configuration cache that ALSA leaves behind when it
# looks for one.
tmp=$(mktemp -d)
xvfb=
game=
# A host that has already ended must not stop the clean-up under set -e,
# which would leave the display running and holding the test's output open.
cleanup() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$tmp/err" ] && cat "$tmp/err" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$tmp/display")
export HOME=$tmp
printf '[sound]\ndigi_card = 0\n' >"$HOME/.allegrorc"
