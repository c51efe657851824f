# Sourced by the measuring scripts: a scratch folder ($out) and an X server of their own ($xvfb,
# started by start_virtual_display, which sets $display to its number), both gone when the
# script exits, whichever way.
out=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$out"
}
trap cleanup EXIT

# No window manager runs: a top-level window maps on the root window, where it is seen at once.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$out/display" ] && break
        sleep 0.05
    done
    [ -s "$out/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    display=$(cat "$out/display")
}
