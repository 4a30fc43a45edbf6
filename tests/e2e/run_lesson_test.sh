#!/usr/bin/env bash
# End-to-end test of what a teacher takes into a lesson, on the real window
# under a window manager:
# - a start at a chosen view (--voltage 0.2 --paused --zoom 2) opens on the
#   exact 2 x 2 enlargement of the core's first picture of 0.2 V, and stays
#   still; a start in full screen shows the content alone, and Escape gives
#   the window at its zoom; a window larger than the screen fits inside it
#   with its frame;
# - Ctrl+C puts the form as shown on the clipboard, as a PNG that is the
#   core's picture at the zoom, whole where the window shows a part;
# - Ctrl+S and Enter write the same PNG into the pictures folder, under the
#   state's name, and nothing else; a dialog cancelled writes nothing; the
#   keys go to the selector afterwards;
# all on a desktop scaled to 200 %, which the program leaves at one device
# pixel per pixel.
#   run_lesson_test.sh <program> <window_check> <region_check>
# The pictures are held to the core's with the read-out's text left out,
# which is drawn in a system font (window_check zoomed).
set -euo pipefail
program=$1
check=$2
region=$3
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"

need_tools Xvfb openbox xdotool xwd xwininfo xprop xclip xrdb dbus-run-session
screen_width=2000 screen_height=1200
start_xvfb -screen 0 "${screen_width}x${screen_height}x24"
start_window_manager
# A desktop at 200 %, as a teacher's laptop may be: the window and the
# pictures taken out of it keep one pixel per form pixel at each zoom.
echo 'Xft.dpi: 192' | xrdb -merge

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The person's own folders, empty but for the desktop's name of their
# pictures folder, which is not the default one.
home=$work/home
pictures_name="Obrázky"
mkdir -p "$home/.config" "$home/$pictures_name"
mkdir -m 0700 "$work/runtime"
# shellcheck disable=SC2016 # the desktop's file names $HOME itself
printf 'XDG_PICTURES_DIR="$HOME/%s"\n' "$pictures_name" >"$home/.config/user-dirs.dirs"
pictures=$home/$pictures_name

# Everything in the home folder but fontconfig's cache, which it rewrites
# where the system's is stale (see run_no_io_test.sh).
home_files() {
    find "$home" -mindepth 1 ! -path "$home/.cache" ! -path "$home/.cache/fontconfig" \
        ! -path "$home/.cache/fontconfig/*" | sort
}
home_files >"$work/home.before"
# expect_home WHAT [FILE]: the home folder holds what it held, and FILE.
expect_home() {
    { cat "$work/home.before"; [ $# -lt 2 ] || echo "$2"; } | sort >"$work/home.expected"
    home_files >"$work/home.now"
    if diff "$work/home.expected" "$work/home.now" >"$work/home.diff"; then
        echo "ok: $1"
    else
        fail "$1: the home folder changed: $(cat "$work/home.diff")"
    fi
}

# start ARG...: the program on a session bus of its own, in the private
# folders; sets app and window. Its title says it is paused, if it is.
start() {
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 QT_SCALE_FACTOR=2 \
        dbus-run-session -- "$program" "$@" >"$work/program.log" 2>&1 &
    pids+=($!)
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skrzevid' | head -n1) \
        || { echo "FAIL: no window of the program appeared"; cat "$work/program.log"; exit 1; }
    app=$(xdotool getwindowpid "$window")
    pids+=("$app")
    xdotool windowfocus --sync "$window"
}

# Ends the program, and waits until it has gone.
stop() {
    kill "$app"
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
    echo "FAIL: the program still runs"
    exit 1
}

# Sets left, top, width and height: the client area on the screen.
geometry() {
    read -r left top width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}')
}
at_place() {
    geometry
    [ "$left.$top.$width.$height" = "$1" ]
}
at_size() {
    geometry
    [ "$width.$height" = "$1.$2" ]
}
shoot() { xwd -silent -id "$window" -out "$1"; }

# The windows of the program that show besides the main one: its dialogs.
others() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$window" || true; }
has_other() { [ -n "$(others)" ]; }
has_no_other() { [ -z "$(others)" ]; }

# Whether a shot of the window, or a picture, shows the core's window at a
# zoom after the positions: window_check zoomed.
shows() {
    shoot "$work/shot.xwd"
    "$check" zoomed "$work/shot.xwd" "$@" >"$work/check.log" 2>&1
}
# copied ZOOM POSITION...: the clipboard offers a PNG, which shows that.
copied() {
    xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png || return 1
    xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null || return 1
    "$check" zoomed "$work/copied.png" "$@" >"$work/check.log" 2>&1
}

# --- A start at a chosen view ------------------------------------------------

start --voltage 0.2 --paused --zoom 2
if poll 5 at_size $((873 * 2)) $((489 * 2)); then
    echo "ok: --zoom 2 opens a client area of $width x $height"
else
    fail "--zoom 2: the client area is $width x $height"
fi
title=$(xdotool getwindowname "$window")
[ "$title" = "Skrzevid – pozastaveno" ] || fail "--paused: the title is '$title'"
if poll 5 shows 2 1; then
    echo "ok: --voltage 0.2 --paused --zoom 2 shows the core's first picture of 0.2 V, each pixel 2 x 2"
else
    fail "the start at 0.2 V: $(cat "$work/check.log")"
fi
cp "$work/shot.xwd" "$work/first.xwd"
sleep 1  # the one deliberate wait: nothing may change in it
shoot "$work/later.xwd"
if result=$("$region" same "$work/first.xwd" "$work/later.xwd" 0 0 "$width" "$height"); then
    echo "ok: paused, two shots 1 s apart are the same"
else
    fail "--paused: the window still changes: $result"
fi
expect_home "the start wrote nothing"

# --- The picture on the clipboard --------------------------------------------

xdotool key ctrl+c
if poll 5 copied 2 1; then
    echo "ok: Ctrl+C puts the core's picture at zoom 2 on the clipboard as image/png"
else
    fail "Ctrl+C: $(cat "$work/check.log" 2>/dev/null)"
fi

# --- The picture saved ------------------------------------------------------

# Cancelled, the dialog writes nothing.
xdotool key ctrl+s
if poll 5 has_other; then
    dialog=$(others | head -n1)
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG \
        || fail "Ctrl+S opens a window that is not a dialog"
    xdotool key Escape
    poll 5 has_no_other || fail "Escape does not close the save dialog"
    expect_home "a cancelled save dialog writes nothing"
else
    fail "Ctrl+S opens no dialog"
fi

# Accepted as it is offered: the pictures folder, the state's name.
saved=$pictures/skrzevid-0,2V.png
xdotool key ctrl+s
if poll 5 has_other; then
    xdotool key Return
    poll 5 has_no_other || fail "Enter does not close the save dialog"
else
    fail "Ctrl+S opens no dialog the second time"
fi
if poll 5 test -s "$saved" && "$check" zoomed "$saved" 2 1 >"$work/check.log" 2>&1; then
    echo "ok: Ctrl+S and Enter save the core's picture at zoom 2 as ${saved#"$home"/}"
else
    fail "Ctrl+S and Enter: $(ls -A "$pictures") $(cat "$work/check.log")"
fi
expect_home "the save wrote that file and nothing else" "$saved"

# The keys are the selector's again: Right steps to 0.4 V, still paused on
# its first picture.
xdotool key Right
if poll 5 shows 2 1 2; then
    echo "ok: after the dialog Right steps to 0.4 V"
else
    fail "after the dialog Right: $(cat "$work/check.log")"
fi
stop

# --- Starts larger than the screen ------------------------------------------

# Whether the window, with the desktop's frame around it, lies on the
# screen; sets extents: the frame's left, right, top and bottom.
extents=
frame_inside() {
    geometry
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    [ $((left - frame_left)) -ge 0 ] && [ $((top - frame_top)) -ge 0 ] \
        && [ $((left + width + frame_right)) -le "$screen_width" ] \
        && [ $((top + height + frame_bottom)) -le "$screen_height" ]
}

# In full screen at the largest zoom that fits; the window it returns to is
# the zoom asked for, as far as the screen allows. The voltage as the
# read-out writes it, with a decimal comma and a true minus.
full_zoom=$((screen_width / 873 < screen_height / 489 ? screen_width / 873 : screen_height / 489))
start --fullscreen --paused --voltage −0,1 --zoom 3
if poll 5 at_place "0.0.$screen_width.$screen_height"; then
    echo "ok: --fullscreen opens over the whole screen"
else
    fail "--fullscreen: the window is $width x $height at ($left, $top)"
fi
xdotool key ctrl+c
if poll 5 copied "$full_zoom" -1; then
    echo "ok: in full screen Ctrl+C copies the content alone, at zoom $full_zoom"
else
    fail "Ctrl+C in full screen: $(cat "$work/check.log" 2>/dev/null)"
fi
xdotool key Escape
if poll 5 frame_inside; then
    echo "ok: Escape gives a window of $width x $height at ($left, $top), inside the screen with its frame"
else
    fail "Escape after --fullscreen: the window is $width x $height at ($left, $top), its frame $extents"
fi
xdotool key ctrl+c
if poll 5 copied 3 -1; then
    echo "ok: back in the window, which shows a part, Ctrl+C copies the whole picture at zoom 3"
else
    fail "Ctrl+C after Escape: $(cat "$work/check.log" 2>/dev/null)"
fi
stop

# A window at a zoom the screen cannot hold fits inside it, as it would
# after Ctrl+plus.
start --zoom 3 --paused --voltage 0,6
if poll 5 frame_inside; then
    echo "ok: --zoom 3 opens a window of $width x $height at ($left, $top), inside the screen with its frame"
else
    fail "--zoom 3: the window is $width x $height at ($left, $top), its frame $extents"
fi
xdotool key ctrl+c
if poll 5 copied 3 3; then
    echo "ok: Ctrl+C copies the whole picture of 0.6 V at zoom 3"
else
    fail "Ctrl+C at --zoom 3: $(cat "$work/check.log" 2>/dev/null)"
fi
stop
expect_home "no other start wrote anything" "$saved"

[ "$failed" -eq 0 ] || { echo "FAIL: see above"; exit 1; }
echo "lesson test passed"
