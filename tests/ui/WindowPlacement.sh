#!/usr/bin/env bash
# The main window's placement under a real window manager, which the offscreen platform of the
# other window tests does not have: five starts in a row, each closed with Alt+F4, keep the
# window where the first one put it (a frame position stored and read back as the client's moved
# it up by the title bar's height at every start), and a stored placement reaching past the
# screen's corner comes back with its title bar on the screen.
# Usage: WindowPlacement.sh APP DICT_DIR
set -euo pipefail
app=$1
dict=$2
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A copy beside its own configuration file, so the build's folder stays as it was.
cp "$app" "$work/orvane"
ln -s "$dict" "$work/dict"

Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
sleep 1

# Starts the program, waits for its window, closes it as a user would and prints the stored
# placement as "x y width height".
start() {
    QT_QPA_PLATFORM=xcb "$work/orvane" >/dev/null 2>&1 &
    local pid=$!
    local window
    window=$(timeout 120 xdotool search --sync --name '^Orvane$' | head -n 1) || true
    if [[ -z $window ]]; then
        kill "$pid"
        echo "no window appeared" >&2
        return 1
    fi
    # Alt+F4 again until the program has gone: on a loaded machine the window manager may not
    # have given the new window the focus yet. Activation is asked without waiting for it, as
    # openbox does not answer the question xdotool's wait asks.
    for _ in $(seq 60); do
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.5
        xdotool key --clearmodifiers alt+F4
        for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.1; done
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "the window did not close" >&2
        return 1
    fi
    wait "$pid"
    python3 -c 'import json, sys
p = json.load(open(sys.argv[1]))["frmMain"]
print(p["x"], p["y"], p["width"], p["height"])' "$work/orvane.cfg"
}

placement() {
    echo "{\"frmMain\": {\"x\": $1, \"y\": $2, \"width\": $3, \"height\": $4}}" >"$work/orvane.cfg"
}

placement 120 90 900 600
for n in 1 2 3 4 5; do
    got=$(start) || exit 1
    [[ $got == "120 90 900 600" ]] || { echo "start $n stored \"$got\", not \"120 90 900 600\""; exit 1; }
done

# Past the bottom right corner: moved back whole, the title bar and borders inside the screen.
placement 1300 700 900 600
got=$(start) || exit 1
read -r x y w h <<<"$got"
if ((x + w > 1366 || y + h > 768 || y < 16 || x < 0)); then
    echo "a placement past the corner came back at $x $y ${w}x$h"
    exit 1
fi
echo "placement kept over five starts and brought back onto the screen"
