#!/usr/bin/env bash
# Validates a desktop entry, and checks that its categories put it in exactly one section of the
# application menu: the validator only hints at a missing main category or at several.
set -euo pipefail

report=$(desktop-file-validate "$1" 2>&1) || { echo "$report"; exit 1; }
echo "$report"
if grep -q "main category" <<<"$report"; then
    echo "the entry must name exactly one main category"
    exit 1
fi
