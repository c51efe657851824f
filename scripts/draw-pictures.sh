#!/usr/bin/env bash
# Draws the banner and the icons again into ui/resources/.
set -euo pipefail
cd "$(dirname "$0")/.." && cmake --preset dev >/dev/null && cmake --build --preset dev --target draw_pictures && build/dev/ui/draw_pictures ui/resources
