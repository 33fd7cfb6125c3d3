#!/usr/bin/env bash
# Fails when a C++ source under version control is not laid out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.hpp' | xargs -0 clang-format --dry-run -Werror
echo "format: every source follows .clang-format"
