#!/usr/bin/env bash
# Checks that a change meant to keep every result does: runs two builds of orvane-cli (BEFORE
# and AFTER) with each check alone (taborder, spelling, keys), all of them, and --list-files over
# the form corpus, the source corpus and the bundled sample, and compares their JSON reports, which
# hold every field of every finding, and exit statuses byte for byte. The summary on standard
# error is not compared. Both run with the default configuration and no project configuration.
# Usage: bench/same_output.sh BEFORE_CLI AFTER_CLI   (env: CORPUS, CORPUS_SRC: the two corpora)
# Exit status 1 when a report differs.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || { echo "usage: $0 BEFORE_CLI AFTER_CLI" >&2; exit 2; }
SHARED=$(dirname "$REPO_DIR")/shared
CORPUS=${CORPUS:-$SHARED/corpus}
CORPUS_SRC=${CORPUS_SRC:-$SHARED/corpus-src}
same=$WORK/same-output
mkdir -p "$same"
echo '{}' > "$same/default.cfg"

status=0
for dir in "$CORPUS" "$CORPUS_SRC" "$REPO_DIR/examples/sample"; do
    [ -d "$dir" ] || { echo "missing $dir: left out" >&2; continue; }
    for run in taborder spelling keys all list-files; do
        args=(--check "$run")
        [ "$run" = list-files ] && args=(--list-files)
        for side in before after; do
            cli=$1
            [ $side = after ] && cli=$2
            rc=0
            "$cli" "${args[@]}" --config "$same/default.cfg" --no-project-config --quiet \
                --format json "$dir" > "$same/$side.json" 2> "$same/$side.err" || rc=$?
            echo "exit status $rc" >> "$same/$side.json"
        done
        if cmp -s "$same/before.json" "$same/after.json"; then
            echo "same      $(basename "$dir"), $run: $(wc -c < "$same/after.json") bytes"
        else
            echo "DIFFERENT $(basename "$dir"), $run (diff $same/before.json $same/after.json)"
            cp "$same/before.json" "$same/$(basename "$dir")-$run.before.json"
            cp "$same/after.json" "$same/$(basename "$dir")-$run.after.json"
            status=1
        fi
    done
done
exit $status
