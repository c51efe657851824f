#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release

program=build/release/app/tutarix
if [ ! -x "$program" ]; then
    echo "The core is built; the window of the program does not exist yet."
    exit 0
fi
exec "$program"
