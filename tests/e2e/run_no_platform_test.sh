#!/usr/bin/env bash
# End-to-end check of how the real program starts. Where no desktop can be
# reached, it says so in one sentence of its own on stderr and exits with a
# failure status, instead of aborting with Qt's advice to reinstall. Where
# one can, on an Xvfb screen with no window manager to lend it one, its
# window carries the program's own icon in the sizes it builds in, each one
# of the sizes the icon theme ships.
#   run_no_platform_test.sh <program> <icon_dir> <app_id> "<size> <size>..."
set -euo pipefail
program=$1
icon_dir=$2   # the hicolor folder: one <size>x<size>/apps/ folder per size
id=$3         # the icon's name there
built_in=$4
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# An empty runtime folder of our own: no Wayland socket can be found in it.
runtime=$work/runtime
mkdir -m 0700 "$runtime"

# Each row: the desktop settings the program is given, then what its
# sentence must say about them.
while IFS='|' read -r settings expected; do
    read -r -a assignments <<<"$settings"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "${assignments[@]}" \
        timeout 20 "$program" >/dev/null 2>"$work/stderr" || status=$?
    what="with '${settings:-nothing}'"
    # 1 is EXIT_FAILURE; 124 would be the timeout, 134 an abort.
    [ "$status" -eq 1 ] || fail "$what the program exited with status $status"
    if grep -q Reinstalling "$work/stderr"; then
        fail "$what stderr holds Qt's advice to reinstall"
    fi
    # Held-back warnings from Qt would be more lines.
    if [ "$(wc -l <"$work/stderr")" -ne 1 ] \
        || ! grep -q '^Skrzevid needs a graphical desktop, but ' "$work/stderr" \
        || ! grep -Fq "$expected" "$work/stderr"; then
        fail "$what stderr is not our one sentence saying '$expected':"
        cat "$work/stderr"
    fi
done <<'EOF'
|no display was found
WAYLAND_DISPLAY=missing-socket|(WAYLAND_DISPLAY=missing-socket)
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=missing-socket|(QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=missing-socket)
QT_QPA_PLATFORM=no-such-platform|(QT_QPA_PLATFORM=no-such-platform)
EOF
[ "$failures" -eq 0 ] || exit 1
echo "ok: no desktop, no Wayland socket and no such platform each end in our one sentence"

need_tools Xvfb xdotool xprop
start_xvfb
XDG_RUNTIME_DIR=$runtime "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(find_window "$work/program.log")

# _NET_WM_ICON is a list of icons, each its width, its height and then
# width × height pixels.
xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon"
sizes=$(sed 's/^[^=]*=//' "$work/icon" | tr ',' '\n' | awk '
    NF { value[count++] = $1 }
    END { for (at = 0; at + 1 < count; at += 2 + value[at] * value[at + 1])
              print value[at] "x" value[at + 1] }' | sort -n | paste -sd ' ')
wanted=$(for size in $built_in; do
    [ -f "$icon_dir/${size}x${size}/apps/$id.png" ] \
        || { echo "FAIL: the theme ships no ${size}x${size} icon" >&2; exit 1; }
    echo "${size}x${size}"
done | sort -n | paste -sd ' ')
[ -n "$wanted" ] || { echo "FAIL: no icon sizes given"; exit 1; }
[ "$sizes" = "$wanted" ] \
    || { echo "FAIL: the window's icon has the sizes '$sizes', not '$wanted'"; head -c 300 "$work/icon"; echo; exit 1; }
echo "ok: the window carries its own icon in the sizes $sizes"
echo "start-up test passed"
