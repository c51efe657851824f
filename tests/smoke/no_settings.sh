#!/usr/bin/env bash
# Starts the built program in a real X server for a user whose home is new, saves a receipt
# through the save dialog as a user does (Ctrl+S, a file name typed, Return), opens and closes the
# print dialog and the print preview, and closes the program: the program keeps no settings, so
# nothing at all may have been written into the home, where Qt's dialogs keep theirs.
set -euo pipefail

program=$1

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill ${pid:-} ${window_manager:-} 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime" "$work/wm" "$work/out"

unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export LANG=tr_TR.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
# The window manager keeps a log in a home of its own.
HOME=$work/wm openbox >/dev/null 2>&1 &
window_manager=$!
export HOME=$work/home

# Waits for a window whose title matches, then activates it; prints its id.
window() {
    local id
    id=$(timeout 20 xdotool search --sync --name "$1" | head -n 1) || {
        echo "no window titled '$1' appeared" >&2
        return 1
    }
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.5
    echo "$id"
}

# Waits until no window's title matches.
gone() {
    for _ in $(seq 100); do
        xdotool search --name "$1" >/dev/null || return 0
        sleep 0.1
    done
    echo "the window titled '$1' did not close" >&2
    return 1
}

sleep 0.5
"$program" &
pid=$!
main=$(window "example\\.com \\(Tutarix\\)")
xdotool type --delay 50 1500000

xdotool key ctrl+s
window "^PDF Olarak Kaydet" >/dev/null
xdotool key ctrl+a
xdotool type --delay 20 "$work/out/makbuz.pdf"
xdotool key Return
for _ in $(seq 100); do
    [ -s "$work/out/makbuz.pdf" ] && break
    sleep 0.1
done
[ -s "$work/out/makbuz.pdf" ] || { echo "no receipt was saved" >&2; exit 1; }
gone "^PDF Olarak Kaydet"

xdotool windowactivate --sync "$main"
xdotool key ctrl+p
window "^Makbuzu Yazd" >/dev/null
xdotool key Escape
gone "^Makbuzu Yazd"

# The window's menu, from a right click on its background: its third entry is the preview.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 5 300 click 3
sleep 0.5
xdotool key Down Down Down Return
window "^Baskı Önizleme" >/dev/null
xdotool key Escape
gone "^Baskı Önizleme"

xdotool windowactivate --sync "$main"
xdotool key alt+F4
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "exit code $status" >&2; exit 1; }

written=$(cd "$work/home" && find . -mindepth 1)
if [ -n "$written" ]; then
    echo "written into the home:" >&2
    echo "$written" >&2
    exit 1
fi
echo "a receipt saved, printing and the preview opened and closed: nothing written into the home"
