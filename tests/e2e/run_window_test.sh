#!/usr/bin/env bash
# End-to-end test of the real program: starts it on its own Xvfb screen at
# 144 DPI (where an unscaled window matters), finds its window, presses keys
# without clicking, and compares screenshots with the compositor's rendering.
#   run_window_test.sh <program> <window_check> <close_window>
set -euo pipefail
program=$1
check=$2
close_window=$3
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"

need_tools Xvfb xdotool xwd xrdb
start_xvfb -dpi 144
# A desktop at 150 %: the resource that toolkits read for their scale, and
# the variable some sessions export. The window must ignore both.
echo 'Xft.dpi: 144' | xrdb -merge
xrdb -query | grep -q '^Xft.dpi:[[:space:]]*144$' || { echo "FAIL: the X server did not keep Xft.dpi"; exit 1; }
export QT_SCALE_FACTOR=1.5

start_program "$program"

# While nothing animates the program must not wake up at all. It may still
# be finishing the last change (a paint, the accessibility events) when the
# window first shows it: the 2 s are counted once it has been quiet for a
# moment.
wake_ups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status"; }
expect_sleeping() {
    local before after
    before=$(wake_ups)
    for _ in $(seq 25); do
        sleep 0.2
        after=$(wake_ups)
        [ "$before" = "$after" ] && break
        before=$after
    done
    before=$(wake_ups)
    sleep 2  # deliberate: nothing may wake the program in it
    after=$(wake_ups)
    [ "$before" = "$after" ] || { echo "FAIL: $((after - before)) wake-ups in 2 s at rest"; exit 1; }
    echo "ok: no wake-ups at rest"
}

expect_shot "opening scene" scene 0
expect_sleeping
# The selector has the focus from the start: no click first.
xdotool key Right
expect_shot "one step right shows 0.2 V with forward signs and dashes" state 1
expect_dashes forward
xdotool key Left Left
expect_shot "two steps left show -0.1 V with the reversed battery" state 1 -1
expect_dashes reverse
xdotool key Right
expect_shot "0 V after -0.1 V keeps the reversed battery, all at home" scene 1 -1 0
xdotool key End
expect_shot "End from 0 V shows 0.6 V as if stepped there" state 1 -1 0 3
xdotool key Left
expect_shot "0.4 V: everything at rest again" state 1 -1 0 3 2
expect_sleeping

# Closed as a window manager would: the program ends by itself, and a
# sanitizer build checks for leaks on the way out.
"$close_window" "$window" || { echo "FAIL: could not close the window"; exit 1; }
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program exited with status $status"; cat "$work/program.log"; exit 1; }
# Any sanitizer report is a failure, even one that did not change the status.
if grep -E "runtime error|AddressSanitizer|LeakSanitizer" "$work/program.log"; then
    echo "FAIL: the program reported the errors above"
    exit 1
fi
echo "window test passed"
