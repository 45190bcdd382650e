#!/usr/bin/env bash
# Same findings on Windows: orvane-cli.exe under Wine and the Linux orvane-cli check each corpus
# (default ../shared/corpus and ../shared/corpus-src) with every check and the JSON report; the
# reports must agree once file names are normalised (backslashes, letter case of the drive
# letter, Wine's Z: for the Unix root). Prints both run times: a benchmark, not a test.
# Usage: bench/windows_same.sh [CORPUS...]   (needs build/ci and build/windows built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux=$root/build/ci/bin/orvane-cli
windows=$root/build/windows/bin/orvane-cli.exe
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wineprefix} WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
[[ -x $linux && -f $windows ]] || { echo "build the ci and windows presets first" >&2; exit 2; }
(($#)) || set -- "$root/../shared/corpus" "$root/../shared/corpus-src"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$wine" wineboot --init 2>/dev/null || true

# One finding per line, sorted, with file names in one spelling for both systems: the corpus
# folder (also inside details) written CORPUS, '/' as separator.
normal() { # report, corpus folder
  python3 -c '
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
corpus = sys.argv[2]
wine_corpus = "Z:" + corpus.replace("/", "\\")
rows = []
for f in report.get("findings", report if isinstance(report, list) else []):
    f = dict(f)
    f.pop("file", None)  # the full name: Z:\... under Wine; relativeFile names it
    for key, value in list(f.items()):
        if isinstance(value, str):
            value = value.replace(wine_corpus, "CORPUS").replace(corpus, "CORPUS")
            f[key] = value.replace("\\", "/") if "file" in key.lower() or "CORPUS" in value else value
    rows.append(json.dumps(f, sort_keys=True, ensure_ascii=False))
print("\n".join(sorted(rows)))' "$1" "$2"
}

status=0
for corpus in "$@"; do
  corpus=$(cd "$corpus" && pwd)
  name=$(basename "$corpus")
  # Both programs look for dictionaries of other languages in the host's folder.
  printf '{"spelling": {"systemDictionaryFolder": "/usr/share/hunspell"}}\n' >"$out/linux.cfg"
  printf '{"spelling": {"systemDictionaryFolder": "Z:\\\\usr\\\\share\\\\hunspell"}}\n' >"$out/windows.cfg"
  start=$(date +%s.%N)
  "$linux" --quiet --check all --format json --config "$out/linux.cfg" --output "$out/$name.linux.json" \
    "$corpus" || true
  mid=$(date +%s.%N)
  "$wine" "$windows" --quiet --check all --format json --config "Z:${out//\//\\}\\windows.cfg" \
    --output "Z:${out//\//\\}\\$name.windows.json" "Z:${corpus//\//\\}" || true
  end=$(date +%s.%N)
  normal "$out/$name.linux.json" "$corpus" >"$out/$name.linux.txt"
  normal "$out/$name.windows.json" "$corpus" >"$out/$name.windows.txt"
  printf '%s: %d findings; Linux %.1f s, Wine %.1f s\n' "$name" \
    "$(wc -l <"$out/$name.linux.txt")" "$(echo "$mid - $start" | bc)" "$(echo "$end - $mid" | bc)"
  if ! diff "$out/$name.linux.txt" "$out/$name.windows.txt" >"$out/$name.diff"; then
    echo "$name: the findings differ ($(grep -c '^[<>]' "$out/$name.diff") lines):"
    head -n 20 "$out/$name.diff"
    status=1
  fi
done
exit $status
