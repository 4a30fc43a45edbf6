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
app=$!
pids+=($app)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skrzevid$' | head -n1) \
    || { echo "FAIL: no window appeared"; cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$window"

# Takes screenshots until one passes `window_check <mode> <shot> <path...>`.
expect() {
    local what=$1
    shift
    local mode=$1
    shift
    for _ in $(seq 50); do
        xwd -silent -id "$window" -out "$work/shot.xwd"
        if "$check" "$mode" "$work/shot.xwd" "$@" >"$work/check.log"; then
            echo "ok: $what"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: $what: $(cat "$work/check.log")"
    exit 1
}

# Two screenshots a little apart must show the dashes moved `direction`.
expect_dashes() {
    local direction=$1 status
    for _ in $(seq 20); do
        xwd -silent -id "$window" -out "$work/a.xwd"
        sleep 0.12
        xwd -silent -id "$window" -out "$work/b.xwd"
        status=0
        "$check" dashes "$work/a.xwd" "$work/b.xwd" "$direction" >"$work/check.log" || status=$?
        case $status in
            0) echo "ok: dashes crawl $direction"; return 0 ;;
            3) continue ;;  # no tick fell between the two shots
            *) echo "FAIL: dashes $direction: $(cat "$work/check.log")"; exit 1 ;;
        esac
    done
    echo "FAIL: the dashes did not move"
    exit 1
}

# While nothing animates the program must not wake up at all.
expect_sleeping() {
    local before after
    sleep 0.5
    before=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status")
    sleep 2
    after=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status")
    [ "$before" = "$after" ] || { echo "FAIL: $((after - before)) wake-ups in 2 s at rest"; exit 1; }
    echo "ok: no wake-ups at rest"
}

expect "opening scene" scene 0
expect_sleeping
# The selector has the focus from the start: no click first.
xdotool key Right
expect "one step right shows 0.2 V with forward signs and dashes" state 1
expect_dashes forward
xdotool key Left Left
expect "two steps left show -0.1 V with the reversed battery" state 1 -1
expect_dashes reverse
xdotool key Right
expect "0 V after -0.1 V keeps the reversed battery, all at home" scene 1 -1 0
xdotool key End
expect "End from 0 V shows 0.6 V as if stepped there" state 1 -1 0 3
xdotool key Left
expect "0.4 V: everything at rest again" state 1 -1 0 3 2
expect_sleeping

kill "$app"
wait "$app" 2>/dev/null || true
# A sanitizer build reports here; any report is a failure.
if grep -E "runtime error|AddressSanitizer|LeakSanitizer" "$work/program.log"; then
    echo "FAIL: the program reported the errors above"
    exit 1
fi
echo "window test passed"
