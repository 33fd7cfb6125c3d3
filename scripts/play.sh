#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it in a window; arguments go to
# the game. Without a display it plays a short bundled input script headless on a fresh data
# folder (your saves are not touched), says what happened and exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vexium
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/app/vexium "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "play.sh: no display, so a short run without a window on assets/Input/HeadlessDemo.txt" >&2
build/release/app/vexium --headless --fast --seconds 12 --data-dir "$data" \
    --input-script assets/Input/HeadlessDemo.txt "$@"
