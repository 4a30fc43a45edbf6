#!/usr/bin/env bash
# End-to-end test of the names on the picture, on the real window under a
# window manager: paused, so that nothing else moves, each state is shot
# with the names off and on (L), and the two shots may differ only inside
# the boxes of the core's table (names_table), each text box holding drawn
# text and each disc its colour; in all five states, at zoom 1 and 2, in
# Czech and at zoom 1 in English. L again takes the names away.
#   run_names_test.sh <program> <names_table> [folder for PNG shots]
set -euo pipefail
program=$1
names_table=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$here/screen.sh"
python=/usr/bin/python3

need_tools Xvfb openbox xdotool xwd xwininfo "$python"
# The choices the keys make are written to a configuration of the run's own.
export XDG_CONFIG_HOME=$work/config
start_xvfb -screen 0 2000x1200x24
start_window_manager
"$names_table" >"$work/names.jsonl"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

shoot() { xwd -silent -id "$window" -out "$1"; }
same() { cmp -s "$1" "$2"; }

title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
size_is() {
    local width height
    read -r width height < <(xwininfo -id "$window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}')
    [ "$width.$height" = "$1.$2" ]
}
# Shots until two in a row are the same: the window shows the last key.
settle() {
    shoot "$work/earlier.xwd"
    for _ in $(seq 50); do
        sleep 0.1
        shoot "$1"
        same "$1" "$work/earlier.xwd" && return 0
        mv "$1" "$work/earlier.xwd"
    done
    echo "FAIL: the window still changes after 5 s"
    exit 1
}
changed_from() {
    shoot "$work/changed.xwd"
    ! same "$work/changed.xwd" "$1"
}

# check LANGUAGE ZOOM PAUSED_TITLE: every state, from -0.1 V up.
check() {
    local language=$1 zoom=$2 paused=$3 position
    xdotool key Home
    for position in -1 0 1 2 3; do
        [ "$position" -gt -1 ] && xdotool key Right
        settle "$work/off.xwd"
        xdotool key l
        poll 5 changed_from "$work/off.xwd" || { fail "L at $position, zoom $zoom: the window does not change"; continue; }
        settle "$work/on.xwd"
        "$python" "$here/names_check.py" --table "$work/names.jsonl" --lang "$language" --position "$position" \
            --zoom "$zoom" --off "$work/off.xwd" --on "$work/on.xwd" || failed=1
        if [ -n "$shots" ] && [ "$language.$position" = "cs.1" ]; then
            "$python" "$here/xwd.py" "$work/on.xwd" "$shots/names-0.2V-zoom$zoom.png"
        fi
        xdotool key l
        settle "$work/again.xwd"
        same "$work/again.xwd" "$work/off.xwd" || fail "L again at $position, zoom $zoom: the names stay"
    done
    title_is "$paused" || fail "the title is '$(xdotool getwindowname "$window")', not '$paused'"
}

start_program "$program"
xdotool key space
poll 5 title_is "Skrzevid – pozastaveno" || fail "Space did not pause"
check cs 1 "Skrzevid – pozastaveno"
xdotool key ctrl+plus
poll 5 size_is 1746 978 || fail "Ctrl+plus: the window is not 1746 x 978"
check cs 2 "Skrzevid – pozastaveno"
kill "$app"
wait "$app" 2>/dev/null || true

# The first run's zoom is kept for the next start; this one opens at 1 again.
"$program" --lang en --zoom 1 >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
window=$(find_window "$work/program.log")
xdotool windowfocus --sync "$window"
xdotool key space
poll 5 title_is "Skrzevid – paused" || fail "Space did not pause"
check en 1 "Skrzevid – paused"

[ "$failed" -eq 0 ] || { echo "FAIL: see above"; exit 1; }
echo "names test passed"
