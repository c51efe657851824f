#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds (default 12), starting
# from the committed seeds. The test command runs it briefly; for a long local run:
#   bash scripts/fuzz.sh 1800
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-12}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=$PWD/build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in fuzz_read_amount fuzz_display_form fuzz_spellers fuzz_headless_form fuzz_csv; do
    # The seeds stay as committed; what the run finds goes to a scratch copy.
    cp -r "fuzz/corpus/$target" "$work/$target"
    max_len=4096
    [ "$target" = fuzz_headless_form ] && max_len=64
    echo "== $target, ${seconds}s"
    (cd "$work" && "$OLDPWD/build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" "$target" 2>&1 | grep -E "^(stat::number_of_executed_units|Done|==)|invariant|ERROR|SUMMARY")
    # A finding stops the script here, and its input is kept in build/fuzz/findings/.
done
