#!/usr/bin/env bash
# Each layer sees its own headers and those of the layers below it, and none above: a header of
# the layer compiles with the layer's include folders, one of the next layer up does not. Inside
# ui/, whose folders are no layers of their own, no include points up the order of its folders.
set -euo pipefail

cxx=$1
layers=$2
order=(core spelling conversion ui)
own=(core/Amount.h spelling/YtlWords.h conversion/Calculator.h)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compiles() {
    printf '#include "%s"\n' "$1" >"$work/probe.cpp"
    "$cxx" -std=c++20 -fsyntax-only "${includes[@]}" "$work/probe.cpp" 2>"$work/errors"
}

includes=()
for i in 0 1 2; do
    includes+=("-I$layers/${order[$i]}")
    if ! compiles "${own[$i]}"; then
        cat "$work/errors" >&2
        echo "${order[$i]} does not see its own ${own[$i]}" >&2
        exit 1
    fi
    upper=${order[$((i + 1))]}
    probe=$(cd "$(dirname "$0")/../../$upper" && find . -name "*.h" -not -path "./resources/*" | sort | head -n 1)
    if compiles "$upper/${probe#./}"; then
        echo "${order[$i]} sees $upper/${probe#./}, a layer above it" >&2
        exit 1
    fi
    grep -q "No such file" "$work/errors" || { cat "$work/errors" >&2; exit 1; }
    echo "${order[$i]}: own headers build, $upper/${probe#./} does not"
done

# The folders of ui/ build one library, so an include between them builds whichever way it
# points: they stand in this order, each including only its own headers and those of the folders
# before it. The support lies below the controls, the controls below what a screen reader and the
# receipt see of them, and the windows on top of all.
ui_order=(support controls accessibility receipt windows)
ui=$(cd "$(dirname "$0")/../../ui" && pwd)
rank() {
    local i
    for i in "${!ui_order[@]}"; do
        [ "${ui_order[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo "ui/$1 has no place in the order of ui/'s folders" >&2
    exit 1
}
for folder in "$ui"/*/; do
    name=$(basename "$folder")
    [ "$name" = resources ] && continue
    own=$(rank "$name")
    while IFS=: read -r file line included; do
        theirs=$(rank "$included")
        if [ "$theirs" -gt "$own" ]; then
            echo "ui/$name/$(basename "$file"):$line includes ui/$included/, a folder above it" >&2
            exit 1
        fi
    done < <(grep -Hno '^#include "ui/[a-z]*/' "$folder"* | sed 's|#include "ui/||; s|/$||')
done
echo "ui: each folder includes only itself and the folders before it (${ui_order[*]})"
