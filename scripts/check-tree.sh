#!/usr/bin/env bash
# Checks the shape of the source tree: the folders of src/ include each other only downwards
# (the table below has no cycle, so neither can the includes), the folders of src/checks
# include no other check's folder, and no two paths of the tree differ only in letter case (a
# checkout on Windows or macOS would keep just one of them).
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder -> the folders its files may include besides itself.
declare -A allowed=(
  [base]=""
  [dfm]="base"
  [findings]="base"
  [settings]="base"
  [input]="base dfm findings"
  [checks]="base dfm findings settings input"
  [engine]="base dfm findings settings input checks"
  [cli]="base dfm findings settings input checks engine"
  [ui]="base dfm findings settings input checks engine"
)

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [[ -z "${allowed[$folder]+set}" ]]; then
    echo "src/$folder: folder missing from the layer table in $0"
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    target=${include%%/*}
    [[ "$target" == "$folder" || -z "${allowed[$target]+set}" ]] && continue
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: src/$folder may not include $include"
      status=1
    fi
  done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done

# Inside src/checks, each check's folder includes no other check's folder: what they share lies
# directly in src/checks (the check interface).
for dir in src/checks/*/; do
  kind=$(basename "$dir")
  while IFS=: read -r file line include; do
    target=${include#checks/}
    target=${target%%/*}
    if [[ "$include" == checks/*/* && "$target" != "$kind" ]]; then
      echo "$file:$line: src/checks/$kind may not include $include"
      status=1
    fi
  done < <(grep -rnoE '^#include "checks/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done

clashes=$(find . -path ./build -prune -o -path ./.git -prune -o -path ./tools/sarif/node_modules -prune \
            -o -print | sort -f | uniq -Di)
if [[ -n "$clashes" ]]; then
  echo "paths that differ only in letter case:"
  echo "$clashes"
  status=1
fi
exit "$status"
