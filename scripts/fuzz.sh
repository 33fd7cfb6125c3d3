#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, with the address and undefined-behaviour
# sanitizers; the "fuzz" preset) and runs each one, starting from its seed corpus, for a bounded time.
#
#     bash scripts/fuzz.sh              # 5 s per target
#     bash scripts/fuzz.sh --seconds 60 # longer, by hand
#
# The inputs a run finds are kept in build/fuzz/corpus/<target> for the next run. A crash, a leak,
# a hang or a sanitizer report fails the script; the input that caused it is in
# build/fuzz/findings/ and its report in build/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=5
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    *) echo "fuzz.sh: unknown argument '$1'" >&2; exit 2 ;;
    esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/findings" "$out/logs"
status=0
for seeds in tests/fuzz/corpus/*/; do
    target=$(basename "$seeds")
    corpus="$out/corpus/$target"
    log="$out/logs/$target.log"
    mkdir -p "$corpus"
    if "$out/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/findings/$target-" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        echo "fuzz $target: no finding in $runs runs"
    else
        echo "fuzz $target: FINDING (report in $log)" >&2
        tail -n 40 "$log" >&2
        status=1
    fi
done
exit $status
