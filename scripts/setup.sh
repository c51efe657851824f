#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tutarix need, and the locales
# that the tests switch to, and only those that are missing, so that it can be run again at no
# cost. With --program first, only what building and running the program needs: someone who
# wants the window need not fetch a spreadsheet, a screen reader and a compositor for the tests.
set -euo pipefail

program_only=false
if [ "${1:-}" = "--program" ]; then
    program_only=true
    shift
fi

# The program: its build, Qt with its Wayland platform for Wayland desktops, the fonts it draws
# with and Qt's own Turkish texts.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev fonts-liberation2 fonts-wine qt6-translations-l10n qt6-wayland
)
tests=(
    xvfb xauth openbox xdotool x11-utils
    # The middle-click tests own the X selection from a program of its own, as another X
    # program would.
    xclip
    libgtest-dev libgmock-dev libbenchmark-dev libicu-dev libxcb1-dev
    # The benchmark that times a key press to its frame on the screen sends the key through
    # XTest and sees the drawing through DAMAGE.
    libxcb-xtest0-dev libxcb-damage0-dev
    clang libclang-rt-14-dev
    # The layout of the sources is checked with this one, version 14 on Debian 12, and their
    # connections with clang-query.
    clang-format clang-tools-14
    # The desktop entry, the metadata and the Debian package: validators, dpkg-shlibdeps (with
    # file, which CPack uses to find the programs) and lintian. lintian brings Perl and about a
    # hundred Perl modules, some 16 MB to download and 25 MB on disk.
    desktop-file-utils appstream dpkg-dev file lintian
    # The locales below are generated from its definitions.
    locales
    # The receipt tests read the PDF's text and render its pages.
    poppler-utils
    # The screen reader's test: the accessibility bus, a session bus to start it on, and
    # Debian's Python with GDBus to read and work the program over it.
    at-spi2-core dbus-daemon python3-gi gir1.2-glib-2.0
    # The palette test: the desktop themes it starts the program under (qt6ct's, GTK's through
    # Qt's GTK platform theme) and the screenshots it measures.
    qt6ct qt6-gtk-platformtheme imagemagick
    # The copied amounts are imported by LibreOffice Calc, headless, and the CSV round trip saves
    # and opens its sheets with it.
    libreoffice-calc-nogui
    # The screen reader itself, whose debug log tells what it would have spoken.
    orca
    # The window in a real Wayland compositor: weston on its headless backend (Qt's Wayland
    # platform, with its own window decorations, is the program's).
    weston
)
if ! $program_only; then
    packages+=("${tests[@]}")
fi

# Further packages that a script needs for itself may be named on the command line.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
fi

if $program_only; then
    exit 0
fi

# The tests spell and format amounts under these locales too, to show that nothing but the C
# locale's rules reach the text: Pashto has a two-byte decimal point, Turkish a comma.
locales=(tr_TR.UTF-8 ps_AF.UTF-8)

# locale -a names "tr_TR.UTF-8" as "tr_TR.utf8".
missing_locales=()
for l in "${locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qx "${l%%.*}.utf8"; then
        missing_locales+=("$l")
    fi
done

if [ ${#missing_locales[@]} -eq 0 ]; then
    exit 0
fi

echo "Generating locales: ${missing_locales[*]}"
# Listed in /etc/locale.gen, so that locale-gen keeps them when the locales package is
# upgraded; Debian lists Pashto commented out and only under the name "ps_AF".
for l in "${missing_locales[@]}"; do
    if grep -qx "# $l UTF-8" /etc/locale.gen; then
        "${as_root[@]}" sed -i "s/^# $l UTF-8\$/$l UTF-8/" /etc/locale.gen
    elif ! grep -qx "$l UTF-8" /etc/locale.gen; then
        echo "$l UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
done
"${as_root[@]}" locale-gen --keep-existing >/dev/null
