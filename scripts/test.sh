#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers on, runs every test and a short benchmark pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
bash scripts/bench.sh --short
