#!/usr/bin/env bash
# Installs the build into a temporary root, as a package would lay it out under /usr, and checks
# what a desktop finds there: the program, its menu entry, its icon at every size, its AppStream
# metadata, and that the validators accept the installed copies together.
set -euo pipefail

build=$1
app_id=com.example.Tutarix

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

fail() {
    echo "$*" >&2
    exit 1
}

[ -x "$usr/bin/tutarix" ] || fail "no program at usr/bin/tutarix"

desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at ${desktop#"$root"/}"
[ -f "$metainfo" ] || fail "no metadata at ${metainfo#"$root"/}"

# The entry starts the installed program and names the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")

for size in 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon named $icon"
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$png")"
done

bash "$(dirname "$0")/desktop_entry.sh" "$desktop"
appstreamcli validate --no-net "$metainfo"
# The metadata, the desktop entry it launches and the icons, checked as one installed tree.
appstreamcli validate-tree --no-net "$root"
echo "installed tree is complete and valid"
