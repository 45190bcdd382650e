#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, runs every test; then builds
# and runs the whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
# The SARIF validator (pinned in tools/sarif) that the command-line checker's tests run.
[[ -x tools/sarif/node_modules/.bin/sarif-multitool ]] || npm ci --prefix tools/sarif --no-audit --no-fund

jobs=$(nproc)
cmake --preset ci
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

if [[ "${ORVANE_SKIP_ASAN:-0}" != 1 ]]; then
  cmake --preset asan
  cmake --build build/asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
fi
