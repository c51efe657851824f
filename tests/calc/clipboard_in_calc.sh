#!/usr/bin/env bash
# "Tutarları Kopyala" into LibreOffice Calc, in a Turkish and in an English locale. The copy is
# taken from the clipboard of the built program as it runs in an X server (started by
# tests/x11/in_x_server.sh): its HTML table is what Calc's paste reads, and Calc reads it here
# through the same HTML import, headless, saving what it made as a flat spreadsheet. Every
# amount cell must be the number the window holds, in both locales, whichever locale the window
# ran in, and every other cell the window's text. Then the plain text alone, read in the other
# locale, to show the fault that the HTML cures, and read with the window's locale named, as the
# README tells to paste it.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=headless_calc.sh
source "$here/headless_calc.sh"
work=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# copy NAME LANG KEYS...: starts the program under LANG, types each of KEYS (Tab as the key, any
# other as text), right-clicks the window's background, chooses "Tutarları Kopyala" and keeps the
# clipboard's HTML and plain text in $work/NAME.html and $work/NAME.txt.
copy() {
    local name=$1 lang=$2
    shift 2
    LANG=$lang LC_ALL=$lang "$program" &
    pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --pid "$pid" --name "example\\.com \\(Tutarix\\)" |
        head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    local keys
    for keys in "$@"; do
        if [ "$keys" = Tab ]; then
            xdotool key Tab
        else
            xdotool type --delay 20 "$keys"
        fi
    done
    local copied=no
    for _ in $(seq 10); do
        xdotool mousemove --window "$window" 5 300 click 3
        # The menu is a window of the program's own.
        for _ in $(seq 20); do
            [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt 1 ] && break
            sleep 0.05
        done
        xdotool key Down Return
        for _ in $(seq 20); do
            if xclip -o -selection clipboard -t text/html >"$work/$name.html" 2>/dev/null &&
                [ -s "$work/$name.html" ]; then
                copied=yes
                break 2
            fi
            sleep 0.05
        done
        xdotool key Escape
    done
    [ $copied = yes ] || { echo "$name: the copy put no HTML on the clipboard"; return 1; }
    xclip -o -selection clipboard -t UTF8_STRING >"$work/$name.txt"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo "$name ($lang) copied:"
    sed 's/^/  /' "$work/$name.txt"
}

# Each copy with the six amounts it holds, row by row, TL then YTL.
# The worked example: 1.234.567 TL, the Tab into the YTL price rounds it to 1.230.000; 2 YTL
# paid.
worked=(1230000 1.23 2000000 2.00 -770000 -0.77)
copy worked_tr tr_TR.UTF-8 1234567 Tab Tab Tab 2
copy worked_en en_US.UTF-8 1234567 Tab Tab Tab 2
# Large amounts and kuruş.
large=(1234567890000 1234567.89 50000 0.05 1234567840000 1234567.84)
copy large_tr tr_TR.UTF-8 1234567890000 Tab Tab 50000
# Fifteen digits, which the Tab through the YTL price rounds to the kuruş, and a lira and a half
# paid, whose balance the field rounds to whole lira.
digits=(123456789010000 123456789.01 1.5 0.00 123456789009999 123456789.01)
copy digits_tr tr_TR.UTF-8 123456789012345 Tab Tab 1,5
declare -A amounts=([worked_tr]="${worked[*]}" [worked_en]="${worked[*]}" [large_tr]="${large[*]}"
    [digits_tr]="${digits[*]}")
declare -A window_locale=([worked_tr]=tr-TR [worked_en]=en-US [large_tr]=tr-TR [digits_tr]=tr-TR)

failed=0
check() {
    local how=$1 fods=$2 copy=$3
    # shellcheck disable=SC2086
    python3 "$here/check_paste.py" "$how" "$fods" "$work/$copy.txt" ${amounts[$copy]} || failed=1
}

# The HTML in each locale: numbers in every sheet, shown as the window showed them in a sheet of
# the window's locale.
for locale in tr-TR en-US; do
    calc_convert "$locale" "$work/html-$locale" "HTML (StarCalc)" fods \
        "$work"/{worked_tr,worked_en,large_tr,digits_tr}.html
    for copy in worked_tr worked_en large_tr digits_tr; do
        how=numbers
        [ "${window_locale[$copy]}" != "$locale" ] || how=shown
        echo "The HTML of $copy in a $locale Calc ($how):"
        check $how "$work/html-$locale/$copy.fods" $copy
    done
done

# The plain text alone, read as the paste of unformatted text reads it (the import of text
# apart by tabs, in the language the sheet's locale gives it): in the other locale it changes
# values or leaves them text; with the window's language named, it reads.
for copy in worked_tr worked_en; do
    cp "$work/$copy.txt" "$work/$copy-text.txt"
done
plain() {
    local locale=$1 language=$2 how=$3 copy=$4
    calc_convert "$locale" "$work/text-$locale-$language" \
        "Text - txt - csv (StarCalc):9,34,76,1,,$language" fods "$work/$copy-text.txt"
    echo "The plain text of $copy in a $locale Calc, read in language $language ($how):"
    check "$how" "$work/text-$locale-$language/$copy-text.fods" "$copy"
}
plain en-US 1033 changed worked_tr
plain tr-TR 1055 changed worked_en
plain en-US 1055 numbers worked_tr

exit $failed
