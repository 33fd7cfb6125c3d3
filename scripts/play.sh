#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vexium
exec build/release/app/vexium "$@"
