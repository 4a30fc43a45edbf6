#!/usr/bin/env bash
# What a blind user meets in a browser: the page in Chromium, in a window
# of its own under a window manager, on a private desktop session whose
# screen reader runs before the page opens, as a blind user's does.
# speech_check.py presses the keys and reads what the screen reader said.
#   run_speech_test.sh <skrzevid.html>
set -euo pipefail
page=$(readlink -f "${1:?usage: run_speech_test.sh <skrzevid.html> <native build folder>}")
build=${2:?usage: run_speech_test.sh <skrzevid.html> <native build folder>}
[ -f "$page" ] || { echo "FAIL: no page at $1: build it with scripts/web"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
# shellcheck source-path=SCRIPTDIR source=../e2e/screen.sh
source "$e2e/screen.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/accessibility_session.sh
source "$e2e/accessibility_session.sh"
need_tools chromium
start_accessibility_session
start_screen_reader
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.log" \
    || { echo "FAIL: the screen reader did not start"; cat "$work/orca.out"; exit 1; }

# The browser builds its accessibility tree for the screen reader from the
# start; it offers no translation of the Czech page, whose bubble would be
# read too.
chromium --no-sandbox --no-first-run --disable-background-networking --disable-component-update \
    --disable-sync --disable-gpu --disable-features=TranslateUI --force-renderer-accessibility \
    --user-data-dir="$work/browser" --window-size=1000,700 "file://$page" >"$work/browser.log" 2>&1 &
session=($! "${session[@]}")

status=0
"$python" "$here/speech_check.py" --build "$build" --orca-log "$work/orca.log" || status=$?
if [ "$status" -ne 0 ]; then
    if [ -s "$work/orca.out" ]; then echo "--- the screen reader's own output:"; cat "$work/orca.out"; fi
    exit 1
fi
echo "speech test passed"
