#!/usr/bin/env bash
# Each layer sees its own headers and those of the layers below it, and none above: a header of
# the layer compiles with the layer's include folders, one of the next layer up does not.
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
