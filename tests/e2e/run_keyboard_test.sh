#!/usr/bin/env bash
# End-to-end test of the keyboard under a real window manager: whatever the
# user clicks in the window, or however Tab moves, the arrow keys still drive
# the bias selector, because nothing else in the window takes the focus. In a
# window smaller than the scene, the window's own scroll bars and the wheel
# still scroll the content, while the keys still go to the selector.
#   run_keyboard_test.sh <program> <region_check>
# Keys are sent with no target window, as a keyboard sends them: to whatever
# has the focus. The selector's state is read from the read-out and from the
# operating point on the characteristic curve.
set -euo pipefail
program=$1
region=$2
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"

need_tools Xvfb openbox xdotool xwd xwininfo xprop xrdb
start_xvfb
echo 'Xft.dpi: 96' | xrdb -merge

start_window_manager

start_program "$program"

# Client-area rectangles: the read-out, and the frame of the characteristic
# curve whose red operating point moves with the selector.
readout=(55 413 77 19)
curve=(512 320 252 162)

# The client area's place on the screen and its size, as the X server has them
# now: the frame's decorations and the window's place are the manager's.
geometry() {
    read -r left top width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}')
}

shoot() { xwd -silent -id "$window" -out "$1"; }

# click X Y [BUTTON]: a real pointer event at a client-area point. The server
# takes the move and the click in order; `mousemove --sync` would wait for a
# move that does not happen when the pointer already stands there.
click() {
    geometry
    xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"
}

expect_active() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    echo "FAIL: the window is not the active one after $1"
    exit 1
}

# Shots until two in a row are the same: nothing animates any more.
settle() {
    local out=$1
    geometry
    shoot "$work/earlier.xwd"
    for _ in $(seq 50); do
        sleep 0.1
        shoot "$out"
        "$region" same "$out" "$work/earlier.xwd" 0 0 "$width" "$height" >/dev/null && return 0
        mv "$out" "$work/earlier.xwd"
    done
    echo "FAIL: the window still changes after 5 s"
    exit 1
}

# unlike A B: both the read-out and the curve differ.
unlike() {
    ! "$region" same "$1" "$2" "${readout[@]}" >/dev/null \
        && ! "$region" same "$1" "$2" "${curve[@]}" >/dev/null
}

# shows STATE SHOT: the read-out and the curve of SHOT are those of the
# reference shot of STATE (0: 0 V, 1: 0.2 V).
shows() {
    "$region" same "$2" "$work/ref$1.xwd" "${readout[@]}" >/dev/null \
        && "$region" same "$2" "$work/ref$1.xwd" "${curve[@]}" >/dev/null
}

# expect_state STATE WHAT: polls the full-size window for the state.
expect_state() {
    for _ in $(seq 50); do
        shoot "$work/shot.xwd"
        if shows "$1" "$work/shot.xwd"; then
            echo "ok: $2"
            return 0
        fi
        sleep 0.1
    done
    local now="neither 0 V nor 0.2 V"
    shows 0 "$work/shot.xwd" && now="0 V"
    shows 1 "$work/shot.xwd" && now="0.2 V"
    echo "FAIL: $2: the window shows $now"
    return 1
}

# --- The full-size window ---------------------------------------------------

expect_active "start"
geometry
[ "$width.$height" = "873.489" ] || { echo "FAIL: the client area is $width x $height, not 873 x 489"; exit 1; }
settle "$work/ref0.xwd"
# The selector has the keyboard from the start; this also records what 0.2 V
# looks like, once both the read-out and the curve have changed and stay so.
xdotool key Right
shoot "$work/earlier.xwd"
for _ in $(seq 50); do
    sleep 0.1
    shoot "$work/ref1.xwd"
    # Changed, and the shot before already showed the same.
    unlike "$work/ref1.xwd" "$work/ref0.xwd" && shows 1 "$work/earlier.xwd" && break
    mv "$work/ref1.xwd" "$work/earlier.xwd"
done
if ! unlike "$work/ref1.xwd" "$work/ref0.xwd"; then
    echo "FAIL: Right at the start did not change both the read-out and the curve"
    exit 1
fi
echo "ok: Right at the start changes the read-out and the operating point, so a lost key shows"
xdotool key Left
expect_state 0 "Left at the start goes back to 0 V" || exit 1

# What happens to the focus before the keys: each entry is a description and
# the command. Tab comes first, while the selector is known to have the focus.
actions=(
    "Tab|xdotool key Tab"
    "Shift+Tab|xdotool key shift+Tab"
    "a click on the band diagram|click 430 100"
    "a click on white space|click 820 470"
    "a click on the control panel beside its controls|click 10 380"
    "a click on the read-out|click 93 422"
    "a click on the characteristic curve|click 600 400"
)
failed=0
for entry in "${actions[@]}"; do
    what=${entry%%|*}
    eval "${entry#*|}"
    expect_active "$what"
    # The action alone must not move the selector.
    expect_state 0 "$what leaves the selector at 0 V" || exit 1
    xdotool key Right
    if expect_state 1 "Right after $what moves the selector to 0.2 V"; then
        xdotool key Left
        expect_state 0 "Left after $what moves it back to 0 V" || exit 1
    else
        failed=1
        # Only a lost key leaves the state as it was; anything else would make
        # the later checks meaningless.
        shows 0 "$work/shot.xwd" || exit 1
    fi
done

# --- A window smaller than the scene ------------------------------------------

# Small enough for both of the window's scroll bars, large enough that the
# read-out stays in view while the content is at its left edge.
small_width=700 small_height=460
settle "$work/rest.xwd"
xdotool windowsize "$window" "$small_width" "$small_height"
for _ in $(seq 50); do
    geometry
    [ "$width.$height" = "$small_width.$small_height" ] && break
    sleep 0.1
done
[ "$width.$height" = "$small_width.$small_height" ] \
    || { echo "FAIL: the window could not be made $small_width x $small_height"; exit 1; }

# Where the content stands: the top-left corner of the client area (less a
# margin wider than any scroll bar) is looked up in the full-size shot at rest.
# Sets ox and oy; fails if the content does not show unchanged.
offset() {
    local place
    place=$("$region" find "$work/rest.xwd" "$1" 0 0 $((small_width - 40)) $((small_height - 40))) \
        || return 1
    read -r ox oy <<<"$place"
}

# compares VALUE HOW BEFORE: HOW is = (unchanged), + (larger), - (smaller)
# or * (anything).
compares() {
    case $2 in
        =) [ "$1" -eq "$3" ] ;;
        +) [ "$1" -gt "$3" ] ;;
        -) [ "$1" -lt "$3" ] ;;
        \*) true ;;
        *) echo "compares: no such comparison: $2" >&2; exit 2 ;;
    esac
}

# expect_offset WHAT X Y [quiet]: polls until the offset compares with the
# one before (x0, y0) as X and Y say.
expect_offset() {
    for _ in $(seq 50); do
        shoot "$work/small.xwd"
        if offset "$work/small.xwd" && compares "$ox" "$2" "$x0" && compares "$oy" "$3" "$y0"; then
            [ -n "${4:-}" ] || echo "ok: $1 (the content's corner is at $ox, $oy)"
            return 0
        fi
        sleep 0.1
    done
    if offset "$work/small.xwd"; then
        echo "FAIL: $1: the content's corner went from $x0, $y0 to $ox, $oy"
    else
        echo "FAIL: $1: the content does not show as it did at full size"
    fi
    exit 1
}

# Where the read-out of STATE shows in a shot of the small window, if it does.
readout_at() {
    "$region" find "$2" "$work/ref$1.xwd" "${readout[@]}" 2>/dev/null
}

# expect_small_state STATE WHAT: the read-out shows STATE where it stood.
expect_small_state() {
    local place=
    for _ in $(seq 50); do
        shoot "$work/small.xwd"
        place=$(readout_at "$1" "$work/small.xwd") || place=
        if [ "$place" = "$readout_place" ]; then
            echo "ok: $2"
            return 0
        fi
        sleep 0.1
    done
    local shown=$1
    [ -n "$place" ] || { shown=$((1 - $1)); place=$(readout_at "$shown" "$work/small.xwd") || place=; }
    if [ -z "$place" ]; then
        echo "FAIL: $2: the read-out is out of view"
    else
        local what
        what=$([ "$shown" = 1 ] && echo "0.2 V" || echo "0 V")
        [ "$shown" = "$1" ] && what="$what as it should" || what="still $what"
        [ "$place" = "$readout_place" ] && place="did not move" || place="moved from $readout_place to $place"
        echo "FAIL: $2: the read-out shows $what, and it $place"
    fi
    return 1
}

# keys_drive_selector WHAT [PAIR...]: each pair of keys ("Right Left" unless
# given) moves the selector up a step and back, and leaves the view where it
# is: keys that a scrolling view would take for itself.
keys_drive_selector() {
    local what=$1 pair up down
    shift
    expect_active "$what"
    readout_place=$(readout_at 0 "$work/small.xwd") \
        || { echo "FAIL: after $what the read-out does not show 0 V in the small window"; exit 1; }
    for pair in "${@:-Right Left}"; do
        read -r up down <<<"$pair"
        xdotool key "$up"
        if expect_small_state 1 "$up after $what moves the selector and not the view"; then
            xdotool key "$down"
            expect_small_state 0 "$down after $what moves both back" || exit 1
        else
            failed=1
            readout_at 0 "$work/small.xwd" >/dev/null || exit 1
            readout_place=$(readout_at 0 "$work/small.xwd")
        fi
    done
    # The next offset needs the scene at rest again.
    x0=$ox y0=$oy
    expect_offset "the scene is at rest after the keys" '*' '*' quiet
}

x0=0 y0=0
expect_offset "the small window shows the content unscaled" '*' '*'

# Each step compares the offset with the one the step before left (x0, y0).
x0=$ox y0=$oy
click 430 100
expect_offset "a click on the scene does not scroll" = =
keys_drive_selector "a click on the scene of the small window" "Right Left" "Up Down" "Page_Up Page_Down"

# The wheel over the content (button 5: down).
x0=$ox y0=$oy
click 430 100 5
expect_offset "the wheel scrolls the content down" = +

# The vertical scroll bar near its upper end: its up arrow, or the trough
# above the thumb, whatever the style.
x0=$ox y0=$oy
geometry
click $((width - 3)) 3
expect_offset "a click at the top of the vertical scroll bar scrolls up" = -
keys_drive_selector "a click on the window's vertical scroll bar"

# The sideways wheel (button 7: right).
x0=$ox y0=$oy
click 430 100 7
expect_offset "the sideways wheel scrolls the content right" + =

# The horizontal scroll bar near its left end, until the content is back at
# its left edge, where the read-out shows.
quiet=
for _ in $(seq 20); do
    x0=$ox y0=$oy
    geometry
    click 3 $((height - 3))
    expect_offset "a click at the left of the horizontal scroll bar scrolls left" - = "$quiet"
    [ "$ox" -eq 0 ] && break
    quiet=yes
done
keys_drive_selector "a click on the window's horizontal scroll bar"

[ "$failed" -eq 0 ] || { echo "FAIL: some keys did not reach the selector (see above)"; exit 1; }
echo "keyboard test passed"
