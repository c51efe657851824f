#!/usr/bin/env bash
# Takes screenshots of the main window with worked numbers and of the About window, in a virtual
# X server with a window manager, and writes them to docs/screenshots/: at screen scale 1 and 2,
# or at the scales given as arguments. A picture at scale S other than 1 is named NAME@Sx.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    bash scripts/setup.sh imagemagick
    cmake --preset release
    cmake --build --preset release --target tutarix
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 2048x1536x24" "$0" "$@"
fi

out=docs/screenshots
mkdir -p "$out"
unset QT_QPA_PLATFORM
export LANG=tr_TR.UTF-8
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 2)

openbox >/dev/null 2>&1 &
window_manager=$!
program=
trap 'kill $program $window_manager 2>/dev/null || true' EXIT

# Window coordinates are the screen's pixels: the 96-dpi layout's times the scale.
scaled() {
    awk -v n="$1" -v scale="$2" 'BEGIN { printf "%d", n * scale }'
}

shoot() {
    local scale=$1 suffix=
    [ "$scale" = 1 ] || suffix="@${scale}x"
    QT_SCALE_FACTOR=$scale build/release/app/tutarix &
    program=$!

    local main about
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
    import -window "$main" -frame "$out/main-window$suffix.png"

    # "Hakkında": its face is at (497, 513) to (601, 537) in the client area.
    xdotool mousemove --window "$main" "$(scaled 550 "$scale")" "$(scaled 525 "$scale")" click 1
    about=$(timeout 20 xdotool search --sync --name "Tutarix \\[Hakk" | head -n 1)
    sleep 1.5
    import -window "$about" -frame "$out/about-window$suffix.png"
    echo "Wrote $out/main-window$suffix.png and $out/about-window$suffix.png"

    kill "$program"
    wait "$program" || true
    program=
}

for scale in "${scales[@]}"; do
    shoot "$scale"
done
