#!/usr/bin/env bash
# TabOrder throughput: orvane-cli --check taborder over a generated folder of form files,
# next to reading the same files (wc -l) and to collecting them (--list-files).
# Usage: bench/taborder.sh [FORMS]   (default 10000 form files)
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_cli

forms=${1:-10000}
tree=$WORK/forms$forms
make_tree_once "$tree" "$forms" --forms-ratio 1

"$ORVANE_CLI" --list-files "$tree" | sed 's/ (ignored)$//' > "$WORK/forms.lst"
files=$(wc -l < "$WORK/forms.lst")
bytes=$(list_bytes "$WORK/forms.lst")

machine_line
echo "$files form files in $tree"
measure "read (xargs wc -l)" "$bytes" sh -c 'tr "\n" "\0" < "$1" | xargs -0 wc -l' sh "$WORK/forms.lst"
read_cpu=$M_CPU
measure "orvane-cli --list-files" "$bytes" "$ORVANE_CLI" --list-files "$tree"
collect_cpu=$M_CPU
measure "orvane-cli --check taborder" "$bytes" "$ORVANE_CLI" --quiet --check taborder "$tree"
findings=$(wc -l < "$WORK/last.out")
echo "findings: $findings"
echo "TabOrder run: $M_MBS MB/s of form text on one core (CPU time);" \
    "$(ratio "$M_CPU" "$read_cpu") x the CPU time of reading the files;" \
    "collection and start-up $collect_cpu s of it"
