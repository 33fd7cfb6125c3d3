#!/usr/bin/env bash
# Builds the benchmarks optimised and runs each; --short keeps the whole pass under a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks
args=()
[ "${1:-}" = "--short" ] && args+=(--benchmark_min_time=0.05)
shopt -s nullglob
for b in build/release/bench/bench_*; do
    [ -x "$b" ] && "$b" "${args[@]}"
done
