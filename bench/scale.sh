#!/usr/bin/env bash
# Scale: generated trees of sources and forms (default 10,000, 30,000 and 100,000 files; 300,000
# takes about 2 GB of disk and a few minutes a run) checked end to end by orvane-cli --check all,
# once with text output and once with --format json --output /dev/null: CPU time, elapsed time,
# peak memory of each and the number of findings per tree, and CPU time per file and per MB,
# which stay flat when nothing grows worse than linearly.
# Usage: bench/scale.sh [N...]   (env: RUNS=3)
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_cli

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 30000 100000)

machine_line
rows=()
for n in "${sizes[@]}"; do
    tree=$WORK/tree$n
    make_tree_once "$tree" "$n" --seed 7
    "$ORVANE_CLI" --list-files "$tree" | sed 's/ (ignored)$//' > "$WORK/scale.lst"
    files=$(wc -l < "$WORK/scale.lst")
    bytes=$(list_bytes "$WORK/scale.lst")
    echo
    echo "== $tree: $files files"
    measure "orvane-cli --list-files" "$bytes" "$ORVANE_CLI" --list-files "$tree"
    collect_cpu=$M_CPU
    measure "orvane-cli --check all" "$bytes" "$ORVANE_CLI" --quiet --check all "$tree"
    findings=$(wc -l < "$WORK/last.out")
    text_rss=$M_RSS_MB
    measure "orvane-cli --check all --format json" "$bytes" "$ORVANE_CLI" --quiet --check all \
        --format json --output /dev/null "$tree"
    echo "   findings: $findings"
    rows+=("$(printf '%7d files %7.1f MB  collect %5.2f s  check all (json): cpu %7.2f s  elapsed %7.2f s  peak %6.1f MB (text %6.1f MB)  %7d findings  %6.1f us/file  %5.3f s/MB' \
        "$files" "$(awk -v b="$bytes" 'BEGIN {print b / 1e6}')" "$collect_cpu" "$M_CPU" "$M_ELAPSED" \
        "$M_RSS_MB" "$text_rss" "$findings" "$(awk -v c="$M_CPU" -v f="$files" 'BEGIN {print c * 1e6 / f}')" \
        "$(awk -v c="$M_CPU" -v b="$bytes" 'BEGIN {print c * 1e6 / b}')")")
done
echo
printf '%s\n' "${rows[@]}"
