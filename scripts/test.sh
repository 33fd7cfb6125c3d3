#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources and that no game folders include each
# other in a cycle, builds with the sanitizers on and runs every test with GCC and again with clang,
# builds the optimised clang configuration (its optimiser meets code the sanitizer builds never
# optimise), then a few seconds of each fuzz target and a short benchmark pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/folder-graph.sh
for preset in asan clang-asan; do
    echo "== $preset: build and test"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
echo "== clang-release: build"
cmake --preset clang-release >/dev/null
cmake --build --preset clang-release
bash scripts/fuzz.sh
bash scripts/bench.sh --short
