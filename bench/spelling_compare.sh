#!/usr/bin/env bash
# Spelling throughput of orvane-cli side by side with cspell and codespell, in one run, on the
# same C/C++ files: the headers under /usr/include (COPIES copies) and the sources of a
# generated tree. Each tool is timed on CPU time (user + system) and peak memory.
#
# cspell is not part of the project: install it outside the repository first, e.g.
#   npm install --prefix /tmp/cspell cspell@9.8
# codespell: apt-get install codespell.
# Usage: bench/spelling_compare.sh   (env: COPIES=1, GEN_FILES=10000, RUNS=3, CSPELL_RUNS=1,
#                                     CSPELL=/tmp/cspell/node_modules/.bin/cspell)
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_cli

CSPELL=${CSPELL:-/tmp/cspell/node_modules/.bin/cspell}
CSPELL_RUNS=${CSPELL_RUNS:-1}
COPIES=${COPIES:-1}
GEN_FILES=${GEN_FILES:-10000}
EXTS="c cc cpp cxx h hh hpp hxx tcc"
for tool in "$CSPELL" codespell; do
    command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 2; }
done

# orvane-cli with the defaults except that every C/C++ extension is collected.
config=$WORK/spelling.cfg
echo "{\"general\": {\"sourceExtensions\": \"${EXTS// /,}\"}}" > "$config"

# The C/C++ files of /usr/include that a folder scan collects (it passes over folders such as
# debug), copied so that all three tools see exactly these files.
usr=$WORK/usr-include-x$COPIES
if [ ! -e "$usr/.complete" ]; then
    rm -rf "$usr"
    "$ORVANE_CLI" --config "$config" --list-files /usr/include | sed 's|^/usr/include/||' |
        tr '\n' '\0' > "$WORK/usr.lst"
    for ((c = 1; c <= COPIES; c++)); do
        mkdir -p "$usr/copy$c"
        (cd /usr/include && xargs -0 cp --parents -t "$usr/copy$c" < "$WORK/usr.lst")
    done
    touch "$usr/.complete"
fi

# The sources (.cpp, .h) of a generated tree, as a folder scan collects them.
gen=$WORK/gen-sources$GEN_FILES
if [ ! -e "$gen/.complete" ]; then
    make_tree_once "$WORK/tree$GEN_FILES" "$GEN_FILES" --seed 7
    rm -rf "$gen"
    mkdir -p "$gen"
    "$ORVANE_CLI" --list-files "$WORK/tree$GEN_FILES" | grep -iv '\.dfm$' > "$WORK/gen.lst"
    (cd "$WORK/tree$GEN_FILES" && sed "s|^$WORK/tree$GEN_FILES/||" "$WORK/gen.lst" | tr '\n' '\0' |
        xargs -0 cp --parents -t "$gen")
    touch "$gen/.complete"
fi

glob="**/*.{${EXTS// /,}}"
machine_line
echo "cspell $("$CSPELL" --version), $(codespell --version | sed 's/^/codespell /'), orvane-cli $("$ORVANE_CLI" --version | head -1)"
for dir in "$usr" "$gen"; do
    "$ORVANE_CLI" --config "$config" --list-files "$dir" > "$WORK/set.lst"
    files=$(wc -l < "$WORK/set.lst")
    bytes=$(list_bytes "$WORK/set.lst")
    echo
    echo "== $dir: $files files"
    measure "orvane-cli --check spelling" "$bytes" \
        "$ORVANE_CLI" --quiet --check spelling --config "$config" "$dir"
    o_cpu=$M_CPU o_rss=$M_RSS_MB
    echo "   findings: $(wc -l < "$WORK/last.out")"
    # codespell exits with 65 when it found misspellings.
    OK_STATUS=65 measure "codespell" "$bytes" codespell "$dir"
    c_cpu=$M_CPU
    echo "   findings: $(wc -l < "$WORK/last.out")"
    RUNS=$CSPELL_RUNS measure "cspell 9.8" "$bytes" \
        "$CSPELL" lint --no-progress --no-color --no-must-find-files --root "$dir" "$glob"
    s_cpu=$M_CPU
    echo "   findings: $(grep -c 'Unknown word' "$WORK/last.out" || true);" \
        "$(grep -o 'Files checked: [0-9]*' "$WORK/last.err" || echo 'files checked: ?')"
    echo "   orvane-cli is $(ratio "$s_cpu" "$o_cpu") x faster than cspell," \
        "$(ratio "$c_cpu" "$o_cpu") x faster than codespell (CPU time); peak $o_rss MB"
done
