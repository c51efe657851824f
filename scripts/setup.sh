#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tutarix need, and only those
# that are missing, so that it can be run again at no cost.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev fonts-liberation2 fonts-wine qt6-translations-l10n
    xvfb xauth openbox xdotool
    libgtest-dev libgmock-dev libbenchmark-dev libicu-dev libxcb1-dev
    clang libclang-rt-14-dev
    # The desktop entry, the metadata and the Debian package: validators, dpkg-shlibdeps (with
    # file, which CPack uses to find the programs) and lintian. lintian brings Perl and about a
    # hundred Perl modules, some 16 MB to download and 25 MB on disk.
    desktop-file-utils appstream dpkg-dev file lintian
    # The receipt tests read the PDF's text and render its pages.
    poppler-utils
)

# Further packages that a script needs for itself may be named on the command line.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
