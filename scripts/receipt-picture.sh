#!/usr/bin/env bash
# Saves a receipt from the running program, as a user does (Ctrl+S, then the save dialog), in a
# virtual X server, and renders its page into docs/receipt.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    bash scripts/setup.sh
    cmake --preset release
    cmake --build --preset release --target tutarix
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
unset QT_QPA_PLATFORM
export LANG=tr_TR.UTF-8

openbox >/dev/null 2>&1 &
window_manager=$!
build/release/app/tutarix &
program=$!
trap 'kill $program $window_manager 2>/dev/null || true; rm -rf "$work"' EXIT

main=$(timeout 20 xdotool search --sync --name "example\\.com \\(Tutarix\\)" | head -n 1)
xdotool windowactivate --sync "$main"
sleep 1

# The worked example of the README: a price of 1.234.567 TL, paid 2,00 YTL.
xdotool type --delay 80 1234567
xdotool key --delay 80 Tab Tab Tab
xdotool type --delay 80 2
xdotool key --delay 80 Tab
sleep 0.5

# Ctrl+S, and the full path typed into the save dialog's file name.
xdotool key ctrl+s
dialog=$(timeout 20 xdotool search --sync --name "PDF Olarak Kaydet" | head -n 1)
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/makbuz.pdf"
xdotool key Return
for _ in $(seq 50); do
    [ -s "$work/makbuz.pdf" ] && break
    sleep 0.2
done
[ -s "$work/makbuz.pdf" ] || { echo "no receipt was saved" >&2; exit 1; }

pdftoppm -r 72 -png -singlefile "$work/makbuz.pdf" docs/receipt
echo "Wrote docs/receipt.png"
