#!/usr/bin/env bash
# End-to-end test of the teaching commands on the real window under a window
# manager: full screen, zoom (and a click on the zoomed selector), slow
# motion, pause and single ticks, the context menu and the help; then the
# zoom kept for the next start, which --zoom overrides for one.
#   run_teaching_test.sh <program> <window_check> <region_check>
# Pictures are held to the core's own: the window at zoom k must be the 1x
# window with each pixel made k x k; a frozen frame is found among the
# core's frames after n ticks, and "." must then show frame n + 1. Rates are
# counted the same way, in ticks between two frames. The screen is large
# enough for the window at zoom 2 with its frame.
set -euo pipefail
program=$1
check=$2
region=$3
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"

need_tools Xvfb openbox xdotool xwd xwininfo xprop
screen_width=2000 screen_height=1200
start_xvfb -screen 0 "${screen_width}x${screen_height}x24"
start_window_manager
start_program "$program"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The centre of the selector's right arrow at 1x: the rightmost 17 x 17 of
# the selector, which lies at (32, 440) to (153, 457).
right_arrow=(144 448)

# Sets left, top, width and height: the client area on the screen.
geometry() {
    read -r left top width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}')
}

shoot() { xwd -silent -id "$window" -out "$1"; }

title() { xdotool getwindowname "$window" 2>/dev/null || true; }

# click X Y [BUTTON]: a real pointer event at a client-area point.
click() {
    geometry
    xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"
}


has_title() { [ "$(title)" = "$1" ]; }

# expect_title TITLE WHAT
expect_title() {
    if poll 5 has_title "$1"; then
        echo "ok: $2: the title is '$1'"
    else
        fail "$2: the title is '$(title)', not '$1'"
    fi
}

# Whether the window shows what `window_check MODE shot ARG...` expects.
shows() {
    shoot "$work/shot.xwd"
    "$check" "$@" >"$work/check.log" 2>&1
}

# expect WHAT MODE ARG...: polls until the window passes the check, its
# shot taken into $work/shot.xwd (which is one of the arguments).
expect() {
    local what=$1
    shift
    local mode=$1
    shift
    if poll 5 shows "$mode" "$@"; then
        echo "ok: $what"
    else
        fail "$what: $(cat "$work/check.log")"
        return 1
    fi
}

# The windows of the program that show besides the main one: its menu, its
# dialogs.
others() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$window" || true; }
has_other() { [ -n "$(others)" ]; }
has_no_other() { [ -z "$(others)" ]; }

# The frame on the screen at a given zoom, and back.
at_size() {
    geometry
    [ "$width.$height" = "$1.$2" ]
}
at_place() {
    geometry
    [ "$left.$top.$width.$height" = "$1" ]
}

# Shots until two in a row are the same: nothing moves any more.
settle() {
    shoot "$work/earlier.xwd"
    for _ in $(seq 50); do
        sleep 0.1
        shoot "$1"
        geometry
        "$region" same "$1" "$work/earlier.xwd" 0 0 "$width" "$height" >/dev/null && return 0
        mv "$1" "$work/earlier.xwd"
    done
    echo "FAIL: the window still changes after 5 s"
    exit 1
}

# --- Full screen and zoom, on the still scene at 0 V ------------------------

[ "$(title)" = Skrzevid ] || fail "the title at the start is '$(title)', not 'Skrzevid'"
poll 5 at_size 873 489 || { echo "FAIL: the client area is $width x $height, not 873 x 489"; exit 1; }
settle "$work/one.xwd"
place="$left.$top.$width.$height"

# Full screen: the largest whole zoom that fits, the picture in the middle,
# white around it.
full_zoom=$((screen_width / 873 < screen_height / 489 ? screen_width / 873 : screen_height / 489))
full_left=$(((screen_width - 873 * full_zoom) / 2))
full_top=$(((screen_height - 489 * full_zoom) / 2))
fills_screen() {
    at_place "0.0.$screen_width.$screen_height" || return 1
    xwd -silent -root -out "$work/screen.xwd"
    "$check" enlarged "$work/one.xwd" "$work/screen.xwd" "$full_zoom" "$full_left" "$full_top" \
        >"$work/check.log" 2>&1
}
xdotool key F11
if poll 5 fills_screen; then
    echo "ok: F11 fills the screen at zoom $full_zoom, centred on white"
else
    fail "F11: the window is $width x $height at ($left, $top); $(cat "$work/check.log" 2>/dev/null)"
fi
xdotool key Escape
if poll 5 at_place "$place"; then
    echo "ok: Escape returns the window to its place and size"
else
    fail "Escape after F11: the client area is $width x $height at ($left, $top), not ${place//./ }"
fi
expect "after full screen the window shows 0 V as before" enlarged "$work/one.xwd" "$work/shot.xwd" 1 0 0

# Each key and the zoom after it.
zooms=("ctrl+equal 2" "ctrl+minus 1" "ctrl+plus 2")
for entry in "${zooms[@]}"; do
    read -r key zoom <<<"$entry"
    xdotool key "$key"
    if ! poll 5 at_size $((873 * zoom)) $((489 * zoom)); then
        fail "$key: the client area is $width x $height, not $((873 * zoom)) x $((489 * zoom))"
        continue
    fi
    expect "$key: the client area is $width x $height, the 1x window enlarged $zoom x $zoom" \
        enlarged "$work/one.xwd" "$work/shot.xwd" "$zoom" 0 0 || true
done

# A click on the enlarged right arrow steps the voltage; at 1x the point
# lies outside the window, so only a click taken at the zoom can do it.
geometry
if [ "$width" -eq $((873 * 2)) ]; then
    click $((right_arrow[0] * 2)) $((right_arrow[1] * 2))
else
    fail "the window is not at zoom 2: the click on the enlarged arrow is left out"
    click "${right_arrow[@]}"
fi
xdotool key ctrl+0
if poll 5 at_size 873 489; then
    echo "ok: Ctrl+0 returns the client area to 873 x 489"
else
    fail "Ctrl+0: the client area is $width x $height, not 873 x 489"
fi
expect "the click on the enlarged right arrow stepped to 0.2 V" state "$work/shot.xwd" 1 || exit 1

# --- Slow motion, at 0.2 V --------------------------------------------------

# The core's frames of the path so far; the window's frame is one of them.
path=(1)

# Sets tick and at: the tick whose frame a shot of the window shows, from
# FROM on, and when the shot was taken (in microseconds). A shot taken while
# the window repaints shows no frame at all: then another is taken.
frame_tick() {
    local from=$1 before after
    for _ in $(seq 20); do
        before=${EPOCHREALTIME//[!0-9]/}
        shoot "$work/frame.xwd"
        after=${EPOCHREALTIME//[!0-9]/}
        if tick=$("$check" ticks "$work/frame.xwd" "$from" 1000 "${path[@]}"); then
            at=$(((before + after) / 2))
            return 0
        fi
    done
    echo "FAIL: no shot of the window shows a frame of the core's ($tick)"
    exit 1
}

# Sets rate: the ticks per second, in hundredths, over about SECONDS seconds.
measure_rate() {
    local seconds=$1 first first_at
    frame_tick 0
    first=$tick first_at=$at
    # The window of time to count ticks in; the frames are what is checked.
    while [ $((${EPOCHREALTIME//[!0-9]/} - first_at)) -lt $((seconds * 1000000)) ]; do sleep 0.1; done
    frame_tick "$first"
    rate=$(((tick - first) * 100000000 / (at - first_at)))
}

hundredths() { printf '%d.%02d' $(($1 / 100)) $(($1 % 100)); }

# ratio FAST SLOW WHAT: FAST is 2 to 8 times SLOW (4 is slow motion's).
ratio() {
    if [ "$2" -gt 0 ] && [ $(($1 * 10 / $2)) -ge 20 ] && [ $(($1 * 10 / $2)) -le 80 ]; then
        echo "ok: $3: $(hundredths "$1") against $(hundredths "$2") ticks per second"
    else
        fail "$3: $(hundredths "$1") against $(hundredths "$2") ticks per second, not 2 to 8 times as many"
    fi
}

measure_rate 3
normal=$rate
xdotool key s
expect_title "Skrzevid – zpomaleno" "S"
measure_rate 4
slow=$rate
xdotool key s
expect_title "Skrzevid" "S again"
measure_rate 3
ratio "$normal" "$slow" "S slows the animation down"
ratio "$rate" "$slow" "S again brings back the normal speed"

# --- Pause and single ticks -------------------------------------------------

xdotool key space
expect_title "Skrzevid – pozastaveno" "Space"
shoot "$work/frozen.xwd"
sleep 1  # the one deliberate wait: nothing may change in it
shoot "$work/still.xwd"
if result=$("$region" same "$work/frozen.xwd" "$work/still.xwd" 0 0 873 489); then
    echo "ok: Space freezes the scene: two shots 1 s apart are the same"
else
    fail "Space: the scene still moves: $result"
fi
frame_tick 0
frozen=$tick
for step in 1 2; do
    xdotool key period
    want=$((frozen + step))
    if expect "\".\" number $step shows the core's frame after $want ticks" \
        ticks "$work/shot.xwd" "$want" 1 "${path[@]}"; then
        continue
    fi
    shown=$("$check" ticks "$work/shot.xwd" 0 1000 "${path[@]}" 2>&1) || shown="no frame of the core's"
    echo "   (the window shows $shown; it was frozen at $frozen)"
done

xdotool key space
expect_title "Skrzevid" "Space again"
moves() {
    shoot "$work/shot.xwd"
    ! "$region" same "$work/shot.xwd" "$work/still.xwd" 0 0 873 489 >/dev/null
}
if poll 5 moves; then
    echo "ok: Space again: the scene moves"
else
    fail "Space again: the scene stays frozen"
fi

# --- The context menu -------------------------------------------------------

# What opens it: each is a description and the command.
openers=(
    "a right click on the scene|click 430 100 3"
    "a right click on the control panel|click 10 380 3"
    "a right click on the selector|click 90 448 3"
    "the menu key|xdotool key Menu"
    "Shift+F10|xdotool key shift+F10"
)
for entry in "${openers[@]}"; do
    what=${entry%%|*}
    eval "${entry#*|}"
    if poll 5 has_other; then
        xdotool key Escape
        if poll 5 has_no_other; then
            echo "ok: $what opens the menu, Escape closes it"
        else
            fail "$what: Escape does not close the menu"
        fi
    else
        fail "$what opens no menu"
    fi
done

# Its first item pauses.
click 430 100 3
if poll 5 has_other; then
    xdotool key Down Return
    poll 5 has_no_other || fail "the menu stays open after Down and Return"
    expect_title "Skrzevid – pozastaveno" "\"Pozastavit\" in the menu"
else
    fail "a right click opens no menu"
fi
xdotool key Right
path+=(2)
expect "after the menu Right steps to 0.4 V" scene "$work/shot.xwd" "${path[@]}" || exit 1

# --- The help ---------------------------------------------------------------

# The keys that open it, and the key that shows afterwards that the
# selector has the keyboard again, with the position it leads to.
helps=("F1 Right 3" "question Left 2")
for entry in "${helps[@]}"; do
    read -r key after position <<<"$entry"
    xdotool key "$key"
    if poll 5 has_other; then
        dialog=$(others | head -n1)
        if xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            echo "ok: $key opens a dialog"
        else
            fail "$key opens a window that is not a dialog: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
        fi
        xdotool key Escape
        if poll 5 has_no_other; then
            echo "ok: Escape closes the help"
        else
            fail "Escape does not close the help"
        fi
    else
        fail "$key opens no window"
    fi
    xdotool key "$after"
    path+=("$position")
    # Paused: the particles stand, but where the last ticks left them.
    expect "after the help $after steps the voltage" state "$work/shot.xwd" "${path[@]}" || exit 1
done

# --- A click in full screen -------------------------------------------------

# The picture lies in the middle of the screen, so the click must be taken
# at the zoom and from the picture's corner.
geometry
place="$left.$top.$width.$height"
xdotool key F11
if poll 5 at_place "0.0.$screen_width.$screen_height"; then
    xdotool mousemove $((full_left + right_arrow[0] * full_zoom)) $((full_top + right_arrow[1] * full_zoom)) click 1
else
    fail "F11 at 0.4 V: the window is $width x $height at ($left, $top)"
fi
xdotool key Escape
poll 5 at_place "$place" || fail "Escape at 0.4 V: the client area is $width x $height at ($left, $top)"
path+=(3)
expect "a click on the right arrow in full screen stepped to 0.6 V" state "$work/shot.xwd" "${path[@]}" || true

# --- The zoom kept for the next start ---------------------------------------

# Ctrl+0 left the default; a zoom chosen now is the next start's.
settings=$XDG_CONFIG_HOME/skrzevid/skrzevid.conf
xdotool key ctrl+plus
poll 5 grep -qx 'zoom=2' "$settings" 2>/dev/null \
    || fail "after Ctrl+plus the settings hold '$(cat "$settings" 2>/dev/null)', not zoom=2"
restart() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    start_program "$@"
}
restart "$program"
poll 5 at_size 1746 978 && echo "ok: the next start opens at the zoom kept" \
    || fail "the next start's client area is $width x $height, not 1746 x 978"
restart "$program" --zoom 1
poll 5 at_size 873 489 && echo "ok: --zoom 1 opens at 1 for that start" \
    || fail "with --zoom 1 the client area is $width x $height, not 873 x 489"
grep -qx 'zoom=2' "$settings" || fail "--zoom changed the kept zoom: '$(cat "$settings")'"
xdotool key ctrl+0
poll 5 grep -qx 'zoom=' "$settings" || fail "Ctrl+0 kept '$(cat "$settings")', not the default"
restart "$program"
poll 5 at_size 873 489 && echo "ok: after Ctrl+0 the next start opens at 1" \
    || fail "after Ctrl+0 the next start's client area is $width x $height, not 873 x 489"

[ "$failed" -eq 0 ] || { echo "FAIL: see above"; exit 1; }
echo "teaching test passed"
