#!/usr/bin/env bash
# Installs what is missing, makes an optimised build and packs it as a Debian package in
# build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release --target tutarix
rm -f build/package/tutarix_*.deb
cpack -G DEB --config build/release/CPackConfig.cmake -B build/package
deb=$(ls build/package/tutarix_*.deb)
echo
echo "Built $deb. Install it, with the packages it depends on, by:"
echo "    sudo apt install ./$deb"
