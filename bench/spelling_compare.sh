#!/usr/bin/env bash
# Spelling throughput of orvane-cli side by side with cspell and codespell, in one run, on the
# same C/C++ files: the headers under /usr/include (COPIES copies), the English trees of the
# source corpus (when CORPUS_SRC exists) and the sources of a generated tree. Each tool is
# timed on CPU time (user + system, the median of RUNS runs) and peak memory; orvane-cli also
# with spelling.detectLanguage off, to show what the language choice costs.
#
# cspell is not part of the project: install it outside the repository first, e.g.
#   npm install --prefix /tmp/cspell cspell@9.8      (cspell 10 needs Node 22)
# codespell: apt-get install codespell.
# Usage: bench/spelling_compare.sh   (env: COPIES=1, GEN_FILES=10000, RUNS=3, CSPELL_RUNS=1,
#                                     CSPELL=/tmp/cspell/node_modules/.bin/cspell, STAT=median,
#                                     CORPUS_SRC=../shared/corpus-src beside the repository)
set -euo pipefail
STAT=${STAT:-median}
source "$(dirname "$0")/common.sh"
need_cli

CSPELL=${CSPELL:-/tmp/cspell/node_modules/.bin/cspell}
CSPELL_RUNS=${CSPELL_RUNS:-1}
CORPUS_SRC=${CORPUS_SRC:-$(dirname "$REPO_DIR")/shared/corpus-src}
ENGLISH_TREES="TurboPack__AsyncPro fmtlib__fmt google__googletest"
COPIES=${COPIES:-1}
GEN_FILES=${GEN_FILES:-10000}
EXTS="c cc cpp cxx h hh hpp hxx tcc"
for tool in "$CSPELL" codespell; do
    command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 2; }
done

# orvane-cli with the defaults except that every C/C++ extension is collected; the second
# configuration also turns the language choice off.
config=$WORK/spelling.cfg
echo "{\"general\": {\"sourceExtensions\": \"${EXTS// /,}\"}}" > "$config"
english_only=$WORK/spelling-nodetect.cfg
echo "{\"general\": {\"sourceExtensions\": \"${EXTS// /,}\"}, \"spelling\": {\"detectLanguage\": false}}" > "$english_only"

# The files a --list-files command lists, without those it marks as ignored (vendored folders).
collected() { "$@" | grep -v ' (ignored)$' || true; }

# The C/C++ files of /usr/include that a folder scan collects (it passes over folders such as
# debug), copied so that all three tools see exactly these files.
usr=$WORK/usr-include-x$COPIES
if [ ! -e "$usr/.complete" ]; then
    rm -rf "$usr"
    collected "$ORVANE_CLI" --config "$config" --list-files /usr/include | sed 's|^/usr/include/||' |
        tr '\n' '\0' > "$WORK/usr.lst"
    for ((c = 1; c <= COPIES; c++)); do
        mkdir -p "$usr/copy$c"
        (cd /usr/include && xargs -0 cp --parents -t "$usr/copy$c" < "$WORK/usr.lst")
    done
    touch "$usr/.complete"
fi

# The sources (.cpp, .h) of a generated tree, as a folder scan collects them (none with
# GEN_FILES=0).
gen=$WORK/gen-sources$GEN_FILES
if [ "$GEN_FILES" -gt 0 ] && [ ! -e "$gen/.complete" ]; then
    make_tree_once "$WORK/tree$GEN_FILES" "$GEN_FILES" --seed 7
    rm -rf "$gen"
    mkdir -p "$gen"
    collected "$ORVANE_CLI" --list-files "$WORK/tree$GEN_FILES" | grep -iv '\.dfm$' > "$WORK/gen.lst"
    (cd "$WORK/tree$GEN_FILES" && sed "s|^$WORK/tree$GEN_FILES/||" "$WORK/gen.lst" | tr '\n' '\0' |
        xargs -0 cp --parents -t "$gen")
    touch "$gen/.complete"
fi

# The English trees of the source corpus together in one folder.
sets=("$usr")
corpus=$WORK/corpus-src-english
if [ -d "$CORPUS_SRC" ]; then
    if [ ! -e "$corpus/.complete" ]; then
        rm -rf "$corpus"
        mkdir -p "$corpus"
        for tree in $ENGLISH_TREES; do cp -r "$CORPUS_SRC/$tree" "$corpus/"; done
        touch "$corpus/.complete"
    fi
    sets+=("$corpus")
else
    echo "no $CORPUS_SRC: the corpus trees are left out" >&2
fi
[ "$GEN_FILES" -gt 0 ] && sets+=("$gen")

glob="**/*.{${EXTS// /,}}"
machine_line
echo "cspell $("$CSPELL" --version), $(codespell --version | sed 's/^/codespell /'), orvane-cli $("$ORVANE_CLI" --version | head -1)"
echo "CPU time: the $STAT of $RUNS runs (cspell: of $CSPELL_RUNS)"
for dir in "${sets[@]}"; do
    collected "$ORVANE_CLI" --config "$config" --list-files "$dir" > "$WORK/set.lst"
    files=$(wc -l < "$WORK/set.lst")
    bytes=$(list_bytes "$WORK/set.lst")
    echo
    echo "== $dir: $files files"
    measure "orvane-cli --check spelling" "$bytes" \
        "$ORVANE_CLI" --quiet --check spelling --config "$config" "$dir"
    o_cpu=$M_CPU o_rss=$M_RSS_MB
    echo "   findings: $(wc -l < "$WORK/last.out")"
    measure "orvane-cli, detectLanguage off" "$bytes" \
        "$ORVANE_CLI" --quiet --check spelling --config "$english_only" "$dir"
    echo "   findings: $(wc -l < "$WORK/last.out");" \
        "the language choice costs $(awk -v a="$o_cpu" -v b="$M_CPU" 'BEGIN {printf "%+.0f", (b > 0 ? 100 * (a / b - 1) : 0)}') %"
    # codespell exits with 65 when it found misspellings.
    OK_STATUS=65 measure "codespell" "$bytes" codespell "$dir"
    c_cpu=$M_CPU
    echo "   findings: $(wc -l < "$WORK/last.out")"
    RUNS=$CSPELL_RUNS measure "cspell" "$bytes" \
        "$CSPELL" lint --no-progress --no-color --no-must-find-files --root "$dir" "$glob"
    s_cpu=$M_CPU
    echo "   findings: $(grep -c 'Unknown word' "$WORK/last.out" || true);" \
        "$(grep -o 'Files checked: [0-9]*' "$WORK/last.err" || echo 'files checked: ?')"
    echo "   orvane-cli is $(ratio "$s_cpu" "$o_cpu") x faster than cspell," \
        "$(ratio "$c_cpu" "$o_cpu") x faster than codespell (CPU time); peak $o_rss MB"
done
