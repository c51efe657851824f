#!/usr/bin/env bash
# Starts the built program in a real X server under the palettes a user's desktop gives it and
# checks that every text stays readable on the screen: under no theme (Qt's light palette), under
# qt6ct's dark Fusion scheme ("darker"), under GTK's Adwaita-dark through Qt's GTK platform theme,
# and under a high-contrast scheme of white on black set in qt6ct, each reaching the program
# through QT_QPA_PLATFORMTHEME and the theme's own settings, as a user's choice does. Each time it
# types the worked example, takes screenshots of the main window, the About window and the
# receipt's print preview, and contrast.py measures each text against what it stands on.
# Leaves the screenshots in the folder given as its second argument, when there is one.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TUTARIX_IN_XVFB:-}" ]; then
    export TUTARIX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d)
shots=${2:-$work/shots}
mkdir -p "$shots" "$work/runtime" "$work/wm"
trap 'kill ${pid:-} ${window_manager:-} 2>/dev/null || true; rm -rf "$work"' EXIT

unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CONFIG_HOME
export LANG=tr_TR.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
chmod 700 "$work/runtime"
HOME=$work/wm openbox >/dev/null 2>&1 &
window_manager=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# qt6ct's settings in a configuration folder of their own: Fusion with the colour scheme given.
qt6ct_settings() {
    local folder=$1 scheme=$2
    mkdir -p "$folder/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
        >"$folder/qt6ct/qt6ct.conf"
}
qt6ct_settings "$work/qt6ct-dark" /usr/share/qt6ct/colors/darker.conf
# White and yellow on black, as a high-contrast desktop scheme gives them: the colours in the
# order of QPalette's roles, from WindowText to PlaceholderText.
high_contrast="#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ff808080, #ffa0a0a0, #ffffffff, \
#ffffff00, #ffffffff, #ff000000, #ff000000, #ff000000, #ff1aebff, #ff000000, #ffffff00, \
#ff00ff00, #ff202020, #ff000000, #ff000000, #ffffffff, #80ffffff"
printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
    "$high_contrast" "$high_contrast" "$high_contrast" >"$work/high-contrast.conf"
qt6ct_settings "$work/qt6ct-high" "$work/high-contrast.conf"

# Waits for a window whose title matches and activates it; prints its id.
window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || {
        echo "no window titled '$1' appeared" >&2
        return 1
    }
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    echo "$id"
}

# Waits for a window other than those given to become the active one; prints its id.
new_active_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool getactivewindow 2>/dev/null) || id=
        if [ -n "$id" ] && ! printf '%s\n' "$@" | grep -qx "$id"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no new window came up" >&2
    return 1
}

# Takes the screenshots under one palette, with the environment given.
shoot() {
    local name=$1
    shift
    env "$@" "$program" &
    pid=$!
    local main about preview
    main=$(window "example\\.com \\(Tutarix\\)")
    sleep 0.5
    # The worked example: a price of 1.234.567 TL, 2,00 YTL paid; the focus ends in the TL
    # balance, where End takes the selection off its text.
    xdotool type --delay 50 1234567
    xdotool key --delay 50 Tab Tab Tab
    xdotool type --delay 50 2
    xdotool key --delay 50 Tab End
    sleep 0.5
    import -window "$main" -depth 8 "ppm:$shots/$name-main.ppm"

    # "Hakkında": its face is at (497, 513) to (601, 537) in the client area.
    xdotool mousemove --window "$main" 550 525 click 1
    about=$(window "Tutarix \\[Hakk")
    sleep 1
    import -window "$about" -depth 8 "ppm:$shots/$name-about.ppm"
    xdotool key alt+F4
    sleep 0.5

    # The window's menu, from a right click on its background: its third entry is the preview.
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" 5 300 click 3
    sleep 0.5
    xdotool key Down Down Down Return
    preview=$(new_active_window "$main" "$about")
    sleep 1
    import -window "$preview" -depth 8 "ppm:$shots/$name-preview.ppm"

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

shoot light
shoot qt6ct-dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/qt6ct-dark"
shoot adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot high-contrast QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/qt6ct-high"

# Debian's own Python, whatever python3 comes first on the path.
/usr/bin/python3 "$here/contrast.py" "$shots" light qt6ct-dark adwaita-dark high-contrast
