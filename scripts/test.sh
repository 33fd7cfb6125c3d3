#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers on, runs every test (the window tests on a
# virtual display when there is no real one) and a short benchmark pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# The window tests need a display: without one they all share a virtual one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset asan
else
    ctest --preset asan
fi
bash scripts/bench.sh --short
