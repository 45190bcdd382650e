#!/usr/bin/env bash
# orvane.exe: its resources (icon, version, manifest), then a start under Wine on an X server
# on the sample project from its build folder (Qt's DLLs and plugins beside it): its main
# window must appear with the project's name in its title; the window is saved as a PNG that
# shows more than a blank frame.
# Usage: WindowsAppSmokeTest.sh ORVANE.EXE PROJECT SCREENSHOT.PNG (DISPLAY names the X server)
set -euo pipefail
app=$1 project=$2 shot=$3
wine=${ORVANE_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The title the main window gives an open project: its file name, then the program name.
title="$(basename "$project") - Orvane"
[[ -n ${DISPLAY:-} ]] || { echo "no X server (DISPLAY is empty)"; exit 1; }

# The resources Windows reads before the program runs: the icon its windows and Explorer show
# (the name Qt looks up), the version, and a manifest asking for per-monitor DPI awareness,
# long paths and UTF-8 as the ANSI code page.
resources=$(wrestool -l "$app")
for want in "--type=14 --name='IDI_ICON1'" "--type=16 --name=1" "--type=24 --name=1"; do
  grep -qF -- "$want" <<<"$resources" || { echo "no resource $want in $app"; exit 1; }
done
manifest=$(wrestool -x --raw --type=24 --name=1 "$app")
for want in "<dpiAwareness[^>]*>PerMonitorV2<" "<longPathAware[^>]*>true<" \
            "<activeCodePage[^>]*>UTF-8<"; do
  grep -qE -- "$want" <<<"$manifest" || { echo "the manifest lacks $want"; exit 1; }
done

"$wine" "$app" "Z:${project//\//\\}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The window's id once the program has shown it; the test's time limit bounds the wait.
id=""
while [[ -z $id ]]; do
  kill -0 "$pid" 2>/dev/null || { echo "orvane.exe ended before its window appeared"; exit 1; }
  sleep 1
  id=$(xwininfo -root -tree | awk -v t="\"$title\":" 'index($0, t) { print $1; exit }')
done
echo "window $id: $title"
# Saved once painted: a blank window has one or two colours, a drawn one text and frames.
mkdir -p "$(dirname "$shot")"
colours=0
while ((colours < 16)); do
  kill -0 "$pid" 2>/dev/null || { echo "orvane.exe ended before its window was drawn"; exit 1; }
  sleep 1
  xwd -silent -id "$id" | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
  colours=$(pngtopnm "$shot" | ppmhist -noheader | wc -l)
done
echo "screenshot $shot: $colours colours"
