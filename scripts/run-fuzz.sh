#!/usr/bin/env bash
# Runs every fuzz target briefly: first over its seed corpus (fuzz/corpus/<Target>/), then on
# new inputs for a few seconds. A target that crashes, leaks, hangs or has no seed corpus fails
# the run, so a harness that went stale with the code it feeds is noticed at once.
# Usage: scripts/run-fuzz.sh <folder of the built targets> [seconds per target, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:?folder of the built fuzz targets}
seconds=${2:-10}

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A failing input is kept beside the targets (crash-..., leak-..., timeout-...).
artifacts=$bin/../fuzz-artifacts
mkdir -p "$artifacts"

failed=()
for src in fuzz/*Fuzz.cpp; do
  target=$(basename "$src" .cpp)
  corpus=fuzz/corpus/$target
  if [[ ! -x $bin/$target ]]; then
    echo "fuzz: $target was not built" >&2
    failed+=("$target")
    continue
  fi
  if [[ ! -d $corpus ]] || [[ -z $(ls -A "$corpus") ]]; then
    echo "fuzz: $target has no seed corpus in $corpus" >&2
    failed+=("$target")
    continue
  fi
  # New inputs go into a working folder first, so the checked-in corpus stays as it is.
  mkdir -p "$work/$target"
  args=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1
        -artifact_prefix="$artifacts/$target-")
  [[ -f fuzz/$target.dict ]] && args+=(-dict="fuzz/$target.dict")
  echo "fuzz: $target"
  if ! "$bin/$target" "${args[@]}" "$work/$target" "$corpus" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log" >&2
    failed+=("$target")
    continue
  fi
  grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
done

if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
