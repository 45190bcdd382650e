#!/usr/bin/env bash
# Checks that a change to the spelling run keeps its results: runs two builds of orvane-cli
# (BEFORE and AFTER) over the same sets with --format csv and compares the reports byte for
# byte. Sets: the C/C++ files of /usr/include as spelling_compare.sh copies them (when it has),
# the English trees and the French tree of the source corpus, and the trees of the Pascal corpus
# (its units, include files and resource scripts); each with the defaults, with
# spelling.codeAware off and with spelling.detectLanguage off. For a report that differs, the
# findings it gained (+) and lost (-) are listed: each one to be looked at.
# Usage: bench/spelling_same.sh BEFORE_CLI AFTER_CLI
#        (env: CORPUS_SRC as in spelling_compare.sh, CORPUS_PAS beside it; SETS=quick leaves out
#        /usr/include)
# Exit status 1 when a report differs.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || { echo "usage: $0 BEFORE_CLI AFTER_CLI" >&2; exit 2; }
CORPUS_SRC=${CORPUS_SRC:-$(dirname "$REPO_DIR")/shared/corpus-src}
CORPUS_PAS=${CORPUS_PAS:-$(dirname "$CORPUS_SRC")/corpus-pas}
same=$WORK/same
mkdir -p "$same"
for lang in c pas; do
    exts='"sourceExtensions": "c,cc,cpp,cxx,h,hh,hpp,hxx,tcc"'
    [ $lang = pas ] && exts='"sourceExtensions": "pas,dpr,dpk,inc,rc,rc2,dlg"'
    echo "{\"general\": {$exts}}" > "$same/default-$lang.cfg"
    echo "{\"general\": {$exts}, \"spelling\": {\"codeAware\": false}}" > "$same/codeAware-off-$lang.cfg"
    echo "{\"general\": {$exts}, \"spelling\": {\"detectLanguage\": false}}" > "$same/detectLanguage-off-$lang.cfg"
done

sets=()
if [ "${SETS:-}" != quick ]; then
    [ -e "$WORK/usr-include-x1/.complete" ] && sets+=("$WORK/usr-include-x1") ||
        echo "no $WORK/usr-include-x1 (run spelling_compare.sh once): /usr/include left out" >&2
fi
for tree in TurboPack__AsyncPro fmtlib__fmt google__googletest patquoi__RadCppBuilder; do
    [ -d "$CORPUS_SRC/$tree" ] && sets+=("$CORPUS_SRC/$tree")
done
for tree in "$CORPUS_PAS"/*/; do
    [ -d "$tree" ] && sets+=("${tree%/}")
done

status=0
for dir in "${sets[@]}"; do
    lang=c
    case $dir in "$CORPUS_PAS"/*) lang=pas ;; esac
    for config in default codeAware-off detectLanguage-off; do
        for side in before after; do
            cli=$1
            [ $side = after ] && cli=$2
            rm -f "$same/$side.csv"
            "$cli" --check spelling --config "$same/$config-$lang.cfg" --format csv \
                --output "$same/$side.csv" "$dir" > /dev/null 2>&1 || true
        done
        if cmp -s "$same/before.csv" "$same/after.csv"; then
            echo "same      $(basename "$dir"), $config: $(wc -l < "$same/after.csv") lines"
        else
            echo "DIFFERENT $(basename "$dir"), $config"
            diff "$same/before.csv" "$same/after.csv" | grep '^[<>]' | sed 's/^</  -/; s/^>/  +/'  || true
            status=1
        fi
    done
done
exit $status
