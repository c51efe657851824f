#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite as it is, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the tests that start the
# clock's thread under ThreadSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

bash scripts/fuzz.sh 12
