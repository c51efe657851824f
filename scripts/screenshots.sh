#!/usr/bin/env bash
# Takes screenshots of the main window with worked numbers and of the About window, in a virtual
# X server with a window manager, and writes them to docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    bash scripts/setup.sh imagemagick
    cmake --preset release
    cmake --build --preset release --target tutarix
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

out=docs/screenshots
mkdir -p "$out"
unset QT_QPA_PLATFORM
export LANG=tr_TR.UTF-8

openbox >/dev/null 2>&1 &
window_manager=$!
build/release/app/tutarix &
program=$!
trap 'kill $program $window_manager 2>/dev/null || true' EXIT

main=$(timeout 20 xdotool search --sync --name "example\\.com \\(Tutarix\\)" | head -n 1)
xdotool windowactivate --sync "$main"
sleep 1.5 # the banner's first tick

# A price of 1.234.567 TL, paid 2,00 YTL.
xdotool type --delay 80 1234567
xdotool key --delay 80 Tab Tab
xdotool key --delay 80 Tab
xdotool type --delay 80 2
xdotool key --delay 80 Tab
sleep 0.5
import -window "$main" -frame "$out/main-window.png"

# "Hakkında": its face is at (497, 513) to (601, 537) in the client area.
xdotool mousemove --window "$main" 550 525 click 1
about=$(timeout 20 xdotool search --sync --name "Tutarix \\[Hakk" | head -n 1)
sleep 1.5
import -window "$about" -frame "$out/about-window.png"
echo "Wrote $out/main-window.png and $out/about-window.png"
