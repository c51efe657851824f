#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --program
cmake --preset release
cmake --build --preset release --target tutarix

program=build/release/app/tutarix
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tutarix is built ($program), but there is no display to show its window on." >&2
    echo "Run this command again from a desktop session (or over 'ssh -X')." >&2
    exit 1
fi
exec "$program"
