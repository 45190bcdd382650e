#!/usr/bin/env bash
# Installs what is missing, builds in Release and opens the desktop application on PATH
# (default: the bundled sample project). Without a display it prints the command-line
# checker's report instead.
set -euo pipefail

# A relative PATH means the caller's directory, so it is made absolute before moving to
# the repository; an option such as --help goes to the program untouched.
target="${1:-}"
if [[ -n "$target" && "$target" != --* ]]; then
  target="$(realpath -m -- "$target")"
fi
cd "$(dirname "$0")"
target="${target:-examples/sample/SampleApp.cbproj}"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/release/bin/orvane "$target"
fi
echo "No display found: printing the command-line report instead (orvane-cli --check all)." >&2
exec build/release/bin/orvane-cli --check all "$target"
