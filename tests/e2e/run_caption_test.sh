#!/usr/bin/env bash
# End-to-end test of the caption under the picture, on a private desktop
# session with a window manager, an accessibility bus and a screen reader:
# D shows it and the window grows by it, its text is the state's
# description as the accessibility tree gives it, the screen reader does
# not read it out as it changes, and D hides it again (caption_check.py).
# Then --caption shows it from the start, and the next start remembers it;
# hidden in full screen, the window that comes back fits what it shows, in
# its old place.
#   run_caption_test.sh <program> <names_table>
set -euo pipefail
[ -x "${1:?usage: run_caption_test.sh <program> <names_table>}" ] || { echo "FAIL: no program at $1"; exit 1; }
program=$(readlink -f "$1")
names_table=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$here/screen.sh"
# shellcheck source-path=SCRIPTDIR source=accessibility_session.sh
source "$here/accessibility_session.sh"
need_tools xwininfo
start_accessibility_session
"$names_table" >"$work/names.jsonl"
settings=$XDG_CONFIG_HOME/skrzevid/skrzevid.conf

check() { "$python" "$here/caption_check.py" --pid "$app" --window "$window" --table "$work/names.jsonl" "$@"; }
stop() {
    kill "$app"
    for _ in $(seq 50); do running "$app" || break; sleep 0.1; done
}

status=0
start_active "$program"
start_screen_reader
check --orca-pid "$orca" --orca-log "$work/orca.log" || status=1
stop

start_active "$program" --caption
check --shown || status=1
stop
grep -qx "caption=true" "$settings" 2>/dev/null \
    || { echo "FAIL: --caption is not kept: the settings hold '$(cat "$settings" 2>/dev/null)'"; status=1; }
start_active "$program"
check --shown || status=1
place() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x "," y " " w "x" h}'; }
is_full() { [ "$(place)" = "0,0 $(xwininfo -root | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')" ]; }
before=$(place)
expected="${before% *} 873x489"
xdotool key F11
for _ in $(seq 50); do is_full && break; sleep 0.1; done
is_full || { echo "FAIL: F11 does not fill the screen: the window is at $(place)"; status=1; }
xdotool key d
# The choice is written as D is handled, so the window has hidden the caption.
poll 5 grep -qx "caption=false" "$settings" 2>/dev/null \
    || { echo "FAIL: D in full screen did not hide the caption: the settings hold '$(cat "$settings" 2>/dev/null)'"; status=1; }
xdotool key Escape
for _ in $(seq 50); do [ "$(place)" = "$expected" ] && break; sleep 0.1; done
if [ "$(place)" = "$expected" ]; then
    echo "ok: the caption hidden in full screen, Escape brings the window back at $expected"
else
    echo "FAIL: the caption hidden in full screen, the window came back at $(place), not $expected (it was $before)"
    status=1
fi
stop

if [ "$status" -ne 0 ]; then
    if [ -s "$work/orca.out" ]; then echo "--- the screen reader's own output:"; cat "$work/orca.out"; fi
    exit 1
fi
echo "caption test passed"
