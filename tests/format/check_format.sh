#!/usr/bin/env bash
# Every C++ source and header of the project is formatted as .clang-format says, by the
# clang-format that scripts/setup.sh installs (Debian 12's, version 14): other versions lay some
# constructs out differently. Build folders (build/ and any other that holds a CMakeCache.txt)
# are skipped, and so are hidden ones.
set -euo pipefail

root=$1
if command -v clang-format >/dev/null; then
    format=clang-format
elif command -v clang-format-14 >/dev/null; then
    format=clang-format-14
else
    echo "No clang-format: bash scripts/setup.sh installs it" >&2
    exit 1
fi
"$format" --version

cd "$root"
[ -f .clang-format ] || { echo "No .clang-format in $root" >&2; exit 1; }
mapfile -d '' files < <(find . \
    -type d \( -name '.?*' -o -path ./build -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' \
    -o -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "No C++ sources under $root" >&2; exit 1; }

# Names each file that differs, with the lines that would change.
"$format" --style=file --dry-run -Werror "${files[@]}"
echo "${#files[@]} files as .clang-format lays them out"
