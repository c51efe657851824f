#!/usr/bin/env bash
# Runs a command in a virtual X server with a window manager, as on a user's desktop: for what
# the offscreen platform does not have, such as the X selection that a middle click pastes.
set -euo pipefail

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true' EXIT
# The window manager takes over the screen before the first window is mapped.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
