#!/usr/bin/env bash
# Runs a command as a client of a real Wayland compositor: weston on its headless backend, started
# for the run on a runtime directory and socket of its own, so that runs side by side share
# nothing, and stopped at its end. The command runs on Qt's Wayland platform, with Qt's own window
# decorations, as under weston or GNOME on a user's desktop.
# Exits 77 (skipped) only where weston cannot start at all on this machine.
set -euo pipefail

runtime=$(mktemp -d)
compositor=
stop() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null || true
        wait "$compositor" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_SOCKET
socket=tutarix-test

if ! command -v weston >/dev/null; then
    echo "SKIP: weston is not installed (Debian package weston)"
    exit 77
fi
# Pixman draws without a GPU; no idle time-out, so that the screen never blanks mid-test.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --socket="$socket" --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        echo "SKIP: weston could not start on this machine:"
        cat "$runtime/weston.log"
        compositor=
        exit 77
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "SKIP: weston started but never opened its socket:"
    cat "$runtime/weston.log"
    exit 77
fi

# By its full path, so that a command that moves XDG_RUNTIME_DIR still finds it.
export WAYLAND_DISPLAY=$runtime/$socket
export QT_QPA_PLATFORM=wayland
# Built with the sanitizers, the command's allocations are traced in full (Qt's Wayland libraries
# have no frame pointers), so that the leak suppressions can name the libraries that keep them.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
status=0
"$@" || status=$?
if ! kill -0 "$compositor" 2>/dev/null; then
    echo "weston ended during the test:"
    cat "$runtime/weston.log"
    status=1
fi
exit $status
