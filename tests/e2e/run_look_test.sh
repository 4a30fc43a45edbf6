#!/usr/bin/env bash
# End-to-end test of the window's look on two desktops: (a) at 96 dpi with no
# platform theme, and (b) at 192 dpi (Xft.dpi, which Qt's style metrics
# follow) with the GTK platform theme and a dark GTK theme. The control panel
# with its selector must be the same pixels on both in every position of the
# selector, the scene must be too, and the client area must stay 873 x 489.
#   run_look_test.sh <program> <region_check>
# The two runs take turns on one Xvfb screen; each one's window is also
# shrunk at the end, so that the window's own scroll bars, which Qt draws
# with the desktop's theme, show that (b) really is dark.
set -euo pipefail
program=$1
region=$2
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"

need_tools Xvfb xdotool xwd xwininfo xrdb dbus-daemon
start_xvfb

# A session bus and empty user folders of the test's own, as a desktop has.
mkdir -m 0700 "$work/home" "$work/runtime" "$work/bus-runtime"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/bus-runtime" \
    dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=3 \
    3>"$work/bus.address" >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
[ -s "$work/bus.address" ] || { echo "FAIL: the session bus did not start"; cat "$work/bus.log"; exit 1; }

panel=(0 368 185 121)
curve=(512 320 252 162)          # the operating point differs in every state
scene_parts=("185 0 688 489" "0 0 185 368")  # the client area but the panel

# Each state: the key that leads to it, its name, and whether it comes to
# rest (then the whole scene can be compared; otherwise particles move).
# Every key is a single step: a jump would leave an earlier state's
# animation running, and a state meant to rest would not.
steps=(
    "|0 V|rest"
    "Left|-0.1 V|moving"
    "Right|0 V after -0.1 V|rest"
    "Right|0.2 V|moving"
    "Right|0.4 V|rest"
    "End|0.6 V|moving"
)

shoot() { xwd -silent -id "$window" -out "$1"; }

size() {
    xwininfo -id "$window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}'
}

# launch NAME DPI VARIABLE=VALUE...: the program in a clean environment.
launch() {
    local name=$1 dpi=$2
    shift 2
    echo "Xft.dpi: $dpi" | xrdb -merge
    xrdb -query | grep -q "^Xft.dpi:[[:space:]]*$dpi\$" \
        || { echo "FAIL: the X server does not keep Xft.dpi: $dpi"; exit 1; }
    local pass=() variable
    for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!variable:-}" ] && pass+=("$variable=${!variable}")
    done
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" GSETTINGS_BACKEND=memory LANG=C.UTF-8 \
        QT_DEBUG_PLUGINS=1 "${pass[@]}" "$@" \
        "$program" >"$work/$name.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(find_window "$work/$name.log")
    xdotool windowfocus --sync "$window"
}

# Shots until the window shows STATE's curve (different from the last
# state's, or the same as run (a)'s) and stands still where it is compared.
#   reach NAME INDEX KIND
reach() {
    local name=$1 i=$2 kind=$3 out=$work/$1-$2.xwd
    for _ in $(seq 100); do
        shoot "$work/earlier.xwd"
        sleep 0.1
        shoot "$out"
        if [ "$name" = a ] && [ "$i" -gt 0 ]; then
            "$region" same "$out" "$work/a-$((i - 1)).xwd" "${curve[@]}" >/dev/null && continue
        elif [ "$name" = b ]; then
            "$region" same "$out" "$work/a-$i.xwd" "${curve[@]}" >/dev/null || continue
        fi
        if [ "$kind" = rest ]; then
            "$region" same "$out" "$work/earlier.xwd" 0 0 873 489 >/dev/null && return 0
        else
            "$region" same "$out" "$work/earlier.xwd" "${curve[@]}" >/dev/null \
                && "$region" same "$out" "$work/earlier.xwd" "${panel[@]}" >/dev/null && return 0
        fi
    done
    return 1
}

# run NAME DPI VARIABLE=VALUE...: every state, then the window made small.
run() {
    local name=$1 i key state kind
    launch "$@"
    for i in "${!steps[@]}"; do
        IFS='|' read -r key state kind <<<"${steps[$i]}"
        [ -z "$key" ] || xdotool key "$key"
        if ! reach "$name" "$i" "$kind"; then
            if [ "$name" = a ]; then
                echo "FAIL: ($name) ${key:-the start} did not bring a still curve of $state"
            else
                echo "FAIL: ($name) the curve at $state never showed as in (a): the scene is not drawn 1:1"
            fi
            exit 1
        fi
        [ "$(size)" = 873x489 ] || { echo "FAIL: ($name) the client area is $(size) at $state, not 873x489"; exit 1; }
        # Unless the selector's picture changes with its position, equal
        # panels would prove nothing.
        if [ "$i" -gt 0 ] && "$region" same "$work/$name-$i.xwd" "$work/$name-$((i - 1)).xwd" "${panel[@]}" >/dev/null; then
            echo "FAIL: ($name) the panel looks the same at $state as in the state before"
            exit 1
        fi
    done
    echo "ok: ($name) the client area is 873x489 in every state, and the panel changes with each"
    xdotool windowsize "$window" 500 350
    for _ in $(seq 50); do [ "$(size)" = 500x350 ] && break; sleep 0.1; done
    [ "$(size)" = 500x350 ] || { echo "FAIL: ($name) the window could not be made smaller"; exit 1; }
    # The scroll bars come with a later paint: the bottom edge, where the
    # horizontal one lies, must no longer show the content, and the shot
    # before must show the same.
    local last=$work/$name-$((${#steps[@]} - 1)).xwd small=$work/$name-small.xwd
    shoot "$small"
    for _ in $(seq 50); do
        sleep 0.1
        cp "$small" "$work/earlier.xwd"
        shoot "$small"
        "$region" same "$small" "$last" 100 347 140 3 >/dev/null && continue
        "$region" same "$small" "$work/earlier.xwd" 100 320 300 30 >/dev/null && break
    done
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# (a): no platform theme, 96 dpi.
run a 96
if grep -q 'platformthemes/.*loaded library' "$work/a.log"; then
    echo "FAIL: (a) loaded a platform theme:"; grep 'platformthemes/.*loaded library' "$work/a.log"; exit 1
fi
echo "ok: (a) runs at 96 dpi with no platform theme"

# (b): a GNOME desktop at 192 dpi with the dark Adwaita theme.
run b 192 QT_QPA_PLATFORMTHEME=gtk3 XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
grep -q 'platformthemes/libqgtk3.so" loaded library' "$work/b.log" \
    || { echo "FAIL: (b) did not load Qt's GTK platform theme (package qt6-gtk-platformtheme)"; exit 1; }
echo "ok: (b) runs at 192 dpi with Qt's GTK platform theme"

# The desktop reached what Qt draws itself: the small window's horizontal
# scroll bar lies along its bottom edge, light in (a) and dark in (b); and
# only at 192 dpi is it thick enough to reach 22 px up from that edge.
light() { local r g b; read -r r g b; [ $((r + g + b)) -ge 480 ]; }
dark() { local r g b; read -r r g b; [ $((r + g + b)) -le 300 ]; }
strip() { "$region" mean "$work/$1-small.xwd" 100 "$2" 300 3; }
if strip a 347 | light && strip b 347 | dark; then
    echo "ok: the window's own scroll bar is light in (a) and dark in (b)"
else
    echo "FAIL: the window's own scroll bar is $(strip a 347) in (a) and $(strip b 347) in (b), not light and dark"
    exit 1
fi
if strip a 328 | light && strip b 328 | dark; then
    echo "ok: the window's own scroll bar is thicker in (b): Qt's metrics follow the 192 dpi"
else
    echo "FAIL: 22 px above the bottom edge, (a) shows $(strip a 328) and (b) $(strip b 328): no thicker scroll bar at 192 dpi"
    exit 1
fi

failed=0
for i in "${!steps[@]}"; do
    IFS='|' read -r key state kind <<<"${steps[$i]}"
    if result=$("$region" same "$work/a-$i.xwd" "$work/b-$i.xwd" "${panel[@]}"); then
        echo "ok: the panel at $state is the same in (a) and (b)"
    else
        echo "FAIL: the panel at $state differs between (a) and (b): $result"
        failed=1
    fi
    [ "$kind" = rest ] || continue
    for part in "${scene_parts[@]}"; do
        # shellcheck disable=SC2086  # the part is four numbers
        if ! result=$("$region" same "$work/a-$i.xwd" "$work/b-$i.xwd" $part); then
            echo "FAIL: the scene at $state differs between (a) and (b) in $part: $result"
            failed=1
            continue 2
        fi
    done
    echo "ok: the scene at $state is the same in (a) and (b)"
done
[ "$failed" -eq 0 ] || exit 1
echo "look test passed"
