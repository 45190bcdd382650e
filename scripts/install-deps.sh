#!/usr/bin/env bash
# Installs the Debian packages listed in a file of deps/ (default deps/debian.txt) that are not
# installed yet. Does nothing (and needs no network) when everything is there already.
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:-deps/debian.txt}

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done <"$list"

# Node.js and npm run the SARIF validator of the tests; any Node.js already installed will do.
[[ $list == deps/debian.txt ]] && ! command -v npm >/dev/null && missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
