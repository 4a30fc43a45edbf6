#!/usr/bin/env bash
# End-to-end test of what a blind user meets: the real program on its own
# Xvfb screen, with a window manager, a private session and accessibility
# bus, and a screen reader that logs what it would say instead of speaking.
# accessibility_check.py presses the keys and reads the accessibility tree
# and the screen reader's log.
#   run_accessibility_test.sh <program>
set -euo pipefail
[ -x "${1:?usage: run_accessibility_test.sh <program>}" ] || { echo "FAIL: no program at $1"; exit 1; }
program=$(readlink -f "$1")
build=$(dirname "$(dirname "$program")")  # <build>/app/skrzevid: the catalogues are in <build>/app/po
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$here/screen.sh"

# shellcheck source-path=SCRIPTDIR source=accessibility_session.sh
source "$here/accessibility_session.sh"
start_accessibility_session

start_active "$program"

start_screen_reader

status=0
"$python" "$here/accessibility_check.py" --build "$build" --pid "$app" --orca-pid "$orca" --orca-log "$work/orca.log" || status=$?
if ! running "$app"; then
    echo "FAIL: the program is no longer running"
    cat "$work/program.log"
    status=1
fi
if [ "$status" -ne 0 ]; then
    if [ -s "$work/orca.out" ]; then echo "--- the screen reader's own output:"; cat "$work/orca.out"; fi
    exit 1
fi
echo "accessibility test passed"
