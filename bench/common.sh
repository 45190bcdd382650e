# Shared by the benchmark scripts: where things are, and one timing helper.
# Sourced, not run.

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(dirname "$BENCH_DIR")
# The Release build of the command-line checker (see README.md in this folder).
ORVANE_CLI=${ORVANE_CLI:-$REPO_DIR/build/release-bench/bin/orvane-cli}
# Generated trees and scratch files; never inside the repository.
WORK=${ORVANE_BENCH_WORK:-/tmp/orvane-bench}
# Each measurement is repeated; the least disturbed run counts (see README.md), or with
# STAT=median the median run (fairer on a machine whose load changes while tools alternate).
RUNS=${RUNS:-3}
STAT=${STAT:-fastest}

mkdir -p "$WORK"

need_cli() {
    if [ ! -x "$ORVANE_CLI" ]; then
        echo "missing $ORVANE_CLI; build it first:" >&2
        echo "  cmake --preset release -B build/release-bench && cmake --build build/release-bench -j2 --target orvane-cli" >&2
        exit 2
    fi
}

# make_tree_once DIR N [make_tree options...]: generates DIR unless a complete one is there.
make_tree_once() {
    local dir=$1 n=$2
    shift 2
    if [ ! -e "$dir/.complete" ]; then
        rm -rf "$dir"
        "$BENCH_DIR/make_tree" "$dir" "$n" "$@"
        touch "$dir/.complete"
    fi
}

# Bytes and number of the files listed, one path a line, in file $1.
list_bytes() { tr '\n' '\0' < "$1" | xargs -0 stat -c %s | awk '{s += $1} END {print s + 0}'; }

# measure LABEL BYTES CMD...: runs CMD $RUNS times (exit status 0 and $OK_STATUS, default 1,
# "findings shown", count as success) with its standard output in $WORK/last.out, and prints one table row: CPU seconds
# (user + system) of the fastest run (the median with STAT=median) and elapsed seconds of the fastest run, throughput in MB/s of CPU time,
# and the largest peak resident set size. Sets M_CPU, M_ELAPSED, M_RSS_MB, M_MBS.
measure() {
    local label=$1 bytes=$2
    shift 2
    local best_cpu="" best_el="" rss=0 i line el u s m rc cpus=()
    for ((i = 0; i < RUNS; i++)); do
        rc=0
        /usr/bin/time -f '%e %U %S %M' -o "$WORK/time.txt" "$@" > "$WORK/last.out" 2> "$WORK/last.err" || rc=$?
        if [ "$rc" -ne 0 ] && [ "$rc" -ne "${OK_STATUS:-1}" ]; then
            echo "$label: command failed with status $rc:" >&2
            tail -5 "$WORK/last.err" >&2
            exit 2
        fi
        # The last line holds the four figures; a "Command exited" line may precede it.
        line=$(grep -E '^[0-9.]+ [0-9.]+ [0-9.]+ [0-9]+$' "$WORK/time.txt" | tail -1)
        if [ -z "$line" ]; then
            echo "$label: no timing in $WORK/time.txt" >&2
            exit 2
        fi
        read -r el u s m <<< "$line"
        local cpu
        cpu=$(awk -v u="$u" -v s="$s" 'BEGIN {printf "%.2f", u + s}')
        cpus+=("$cpu")
        if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN {exit !(a < b)}'; then best_cpu=$cpu; fi
        if [ -z "$best_el" ] || awk -v a="$el" -v b="$best_el" 'BEGIN {exit !(a < b)}'; then best_el=$el; fi
        [ "$m" -gt "$rss" ] && rss=$m
    done
    M_CPU=$best_cpu
    if [ "$STAT" = median ]; then
        M_CPU=$(printf '%s\n' "${cpus[@]}" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
    fi
    M_ELAPSED=$best_el
    M_RSS_MB=$(awk -v k="$rss" 'BEGIN {printf "%.1f", k / 1024}')
    M_MBS=$(awk -v b="$bytes" -v c="$M_CPU" 'BEGIN {printf "%.1f", (c > 0 ? b / 1e6 / c : 0)}')
    printf '%-34s %8.1f MB  cpu %7.2f s  elapsed %7.2f s  %8.1f MB/s  peak %7.1f MB\n' \
        "$label" "$(awk -v b="$bytes" 'BEGIN {print b / 1e6}')" "$M_CPU" "$M_ELAPSED" "$M_MBS" "$M_RSS_MB"
}

# ratio A B: A / B with one decimal.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", (b > 0 ? a / b : 0)}'; }

machine_line() {
    echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
}
