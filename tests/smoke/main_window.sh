#!/usr/bin/env bash
# Starts the built program in a real X server with a window manager, as a user would, and checks
# that its window appears with its title and that closing it ends the process with exit code 0:
# once by Alt+F4 and once by the "Kapat" button. Then that Ctrl+P opens the print dialog and Esc
# closes it.
set -euo pipefail

program=$1
title="example.com (Tutarix)"

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true' EXIT

# Starts the program and waits for its window: sets pid and window.
start() {
    "$program" &
    pid=$!
    if ! window=$(timeout 20 xdotool search --sync --name "example\\.com \\(Tutarix\\)" | head -n 1); then
        echo "no window titled '$title' appeared"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    [ "$(xdotool getwindowname "$window")" = "$title" ]
    sleep 0.5
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}

run_and_close() {
    local how=$1
    start || return 1
    case $how in
    alt-f4) xdotool key alt+F4 ;;
    kapat)
        # The button's face is at (609, 513) to (713, 537) in the client area.
        xdotool mousemove --window "$window" 660 525 click 1
        ;;
    esac
    local status=0
    timeout 20 tail --pid="$pid" -f /dev/null || { echo "still running after $how"; kill "$pid"; return 1; }
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "exit code $status after $how"
        return 1
    fi
    echo "closed by $how with exit code 0"
}

dialog_open() {
    xdotool search --name "^Makbuzu Yazd" >/dev/null
}

print_dialog_opens_and_closes() {
    start || return 1
    xdotool key ctrl+p
    local dialog
    if ! dialog=$(timeout 20 xdotool search --sync --name "^Makbuzu Yazd" | head -n 1); then
        echo "Ctrl+P opened no print dialog"
        kill "$pid"
        return 1
    fi
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key Escape
    for _ in $(seq 100); do
        dialog_open || break
        sleep 0.1
    done
    local closed=yes
    dialog_open && closed=no
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if [ $closed = no ]; then
        echo "Esc left the print dialog open"
        return 1
    fi
    echo "Ctrl+P opened the print dialog, and Esc closed it"
}

sleep 0.5
run_and_close alt-f4
run_and_close kapat
print_dialog_opens_and_closes
