#!/usr/bin/env bash
# Installs what is missing, checks the formatting of every source, builds with warnings as
# errors, runs every test; then builds and runs the whole suite once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (ORVANE_SKIP_ASAN=1 skips that second run);
# then builds the fuzz targets with clang and runs each briefly over its seed corpus
# (ORVANE_SKIP_FUZZ=1 skips that); then cross-builds the Windows program and its tests and runs
# them under Wine (ORVANE_SKIP_WINDOWS=1 skips that part).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
# The SARIF validator (pinned in tools/sarif) that the command-line checker's tests run.
[[ -x tools/sarif/node_modules/.bin/sarif-multitool ]] || npm ci --prefix tools/sarif --no-audit --no-fund

# A file clang-format would change fails the run, so no commit exists only to reformat. The
# fixtures in tests/data are the checked projects' code, not ours.
find src tests bench fuzz -path tests/data -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
# A compiler cache shared by every checkout of this machine: paths below the checkout are
# hashed relative to it, so a second clone reuses the first one's objects.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" \
    CCACHE_NOHASHDIR=1
fi
cmake --preset ci
cmake --build build/ci -j "$jobs"
ctest --preset ci -j "$jobs"

if [[ "${ORVANE_SKIP_ASAN:-0}" != 1 ]]; then
  cmake --preset asan
  cmake --build build/asan -j "$jobs"
  ctest --preset asan -j "$jobs"
fi

if [[ "${ORVANE_SKIP_FUZZ:-0}" != 1 ]]; then
  cmake --preset fuzz
  cmake --build build/fuzz -j "$jobs"
  scripts/run-fuzz.sh build/fuzz/bin 10
fi

# The Windows program: cross-built with MinGW-w64 against libraries that deps/windows.sh builds
# from Debian source packages into a cache on the first run; its tests and the Windows-only
# cases run under Wine, headless, in a Wine prefix inside the build folder
# (ORVANE_SKIP_WINDOWS=1 leaves this out for a quick loop).
if [[ "${ORVANE_SKIP_WINDOWS:-0}" != 1 ]]; then
  scripts/install-deps.sh deps/windows.txt
  cmake --preset windows
  cmake --build build/windows -j "$jobs"
  # Wine's server now and then drops a starting program ("recvmsg: Connection reset by peer"):
  # a program that fails is run once more, so only a failure that repeats fails the run.
  ctest --preset windows -j "$jobs" --repeat until-pass:2
fi
