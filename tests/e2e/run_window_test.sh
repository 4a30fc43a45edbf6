#!/usr/bin/env bash
# End-to-end test of the real program: starts it on its own Xvfb screen at
# 144 DPI (where an unscaled window matters), finds its window, presses keys
# without clicking, and compares screenshots with the compositor's rendering.
#   run_window_test.sh <program> <window_check>
set -euo pipefail
program=$1
check=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool xwd xrdb; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

# -displayfd picks a free display number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 144 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# A desktop at 150 %: the resource that toolkits read for their scale, and
# the variable some sessions export. The window must ignore both.
echo 'Xft.dpi: 144' | xrdb -merge
export QT_SCALE_FACTOR=1.5

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skrzevid$' | head -n1) \
    || { echo "FAIL: no window appeared"; cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$window"

# Takes screenshots until the window shows the scene of `position`.
expect_scene() {
    local position=$1 what=$2
    for _ in $(seq 50); do
        xwd -silent -id "$window" -out "$work/shot.xwd"
        if "$check" "$work/shot.xwd" "$position" >"$work/check.log"; then
            echo "ok: $what"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: $what: $(cat "$work/check.log")"
    exit 1
}

expect_scene 0 "opening scene"
# The selector has the focus from the start: no click first.
xdotool key Right
sleep 0.3
xdotool key Right
expect_scene 2 "two steps right show the 0.4 V scene"

kill "${pids[1]}"
echo "window test passed"
