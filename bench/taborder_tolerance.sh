#!/usr/bin/env bash
# Visual-order findings against the tolerance: orvane-cli --check taborder over each tree of a
# form corpus at 0, 4, 8, 12, 20 and 40 px, printing the TabOrderVisualOrder (ORV1003) count per
# tree and tolerance. A reading order whose rows only join what lies within the tolerance gives
# counts that fall (or stay) as the tolerance grows.
# Usage: bench/taborder_tolerance.sh [CORPUS_DIR] [TREE...]
#   (default ../shared/corpus and every folder in it but the reserved winscp trees)
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_cli

corpus=${1:-$REPO_DIR/../shared/corpus}
shift || true
if [ $# -gt 0 ]; then
    trees=("$@")
else
    trees=()
    for dir in "$corpus"/*/; do
        name=$(basename "$dir")
        case $name in winscp__*) continue ;; esac
        trees+=("$name")
    done
fi
tolerances=(0 4 8 12 20 40)

printf '%-26s' "tree \\ tolerance (px)"
printf '%6s' "${tolerances[@]}"
echo
declare -A total
for tree in "${trees[@]}"; do
    printf '%-26s' "$tree"
    for t in "${tolerances[@]}"; do
        printf '{"tabOrder": {"tolerance": %d}}\n' "$t" > "$WORK/tolerance.cfg"
        count=$("$ORVANE_CLI" --quiet --no-project-config --config "$WORK/tolerance.cfg" \
            --check taborder --format json "$corpus/$tree" | grep -c '"ruleId": *"ORV1003"' || true)
        total[$t]=$((${total[$t]:-0} + count))
        printf '%6d' "$count"
    done
    echo
done
printf '%-26s' "all"
for t in "${tolerances[@]}"; do printf '%6d' "${total[$t]}"; done
echo
