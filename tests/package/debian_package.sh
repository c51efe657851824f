#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and checks it as a user's
# system would see it: its control data and dependencies, its file list, lintian's verdict where
# lintian is installed, and the unpacked program starting in a real X server. Nothing is installed
# on the system.
set -euo pipefail

build=$1
smoke=$2 # the smoke test of a program in a real X server

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/tutarix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tutarix_*.deb"
deb=${debs[0]}
echo "built $(basename "$deb")"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tutarix ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
for name in Version Maintainer Section Homepage Description Installed-Size; do
    [ -n "$(field "$name")" ] || fail "the control data has no $name"
done
echo "Depends: $(field Depends)"
# The libraries that dpkg-shlibdeps found in the program (the receipt's print support among
# them), and the faces the window and the receipt are set in. Each must be a dependency of its
# own, not a word in some other package's name.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 libc6 \
    fonts-liberation2 fonts-wine; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
done
# The long description is there beside the one-line summary.
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no long part"

# File list.
dpkg-deb -c "$deb" | awk '{print $1, $NF}' >"$work/files"
expect_file() {
    grep -q "^$1 \./$2\$" "$work/files" || fail "no $2 with mode $1 in the package"
}
expect_file -rwxr-xr-x usr/bin/tutarix
expect_file -rw-r--r-- usr/share/applications/com.example.Tutarix.desktop
expect_file -rw-r--r-- usr/share/metainfo/com.example.Tutarix.metainfo.xml
for size in 32 48 64 128 256; do
    expect_file -rw-r--r-- "usr/share/icons/hicolor/${size}x${size}/apps/tutarix.png"
done
expect_file -rw-r--r-- usr/share/man/man1/tutarix.1.gz
expect_file -rw-r--r-- usr/share/doc/tutarix/copyright
expect_file -rw-r--r-- usr/share/doc/tutarix/changelog.gz
if grep -v '^d' "$work/files" | grep -qv ' \./usr/'; then
    fail "files outside /usr: $(grep -v '^d' "$work/files" | grep -v ' \./usr/')"
fi
echo "the file list is complete"

if command -v lintian >/dev/null; then
    # Errors fail; warnings and notes are shown for whoever reads the log.
    lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors"
    echo "lintian found no errors"
else
    echo "lintian is not installed: skipped"
fi

# The unpacked program runs from the package's files and shows its window.
dpkg-deb -x "$deb" "$work/root"
bash "$smoke" "$work/root/usr/bin/tutarix"
