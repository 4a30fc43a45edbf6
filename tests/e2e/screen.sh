# shellcheck shell=bash
# Sourced by the scripts that run the real program on a screen of its own:
# a work folder and background processes that go away on exit, an Xvfb
# server on a free display, and the wait for the program's window.
#
#   work                    a fresh folder, removed on exit
#   pids+=(PID)             a background process, stopped on exit
#   before_cleanup()        define it for a script's own last steps
#   need_tools TOOL...      fails clearly if one is missing
#   start_xvfb [ARG...]     starts Xvfb with extra arguments, exports DISPLAY
#                           (a later -screen 0 overrides the default size)
#   start_window_manager    starts openbox in a home of its own
#   find_window LOG         prints the program's window, or fails showing LOG
#   start_program PROGRAM [ARG...]
#                           starts it, sets $app and $window, focuses the window
#   expect_shot WHAT MODE ARG...
#                           screenshots of $window until `$check MODE SHOT ARG...`
#                           (window_check) passes; fails if none does
#   expect_dashes DIRECTION two shots a little apart show the dashes moved
#                           forward or reverse: the animation's timers run

work=$(mktemp -d)
pids=()
# The program keeps a person's choices (the language, the aids, the zoom) in
# its settings: each run keeps them in a folder of its own, never the user's,
# so that no test starts where another left off.
export XDG_CONFIG_HOME=$work/config
cleanup() {
    if declare -F before_cleanup >/dev/null; then before_cleanup; fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
}

start_xvfb() {
    # -displayfd picks a free display number, so parallel runs do not collide.
    # -noreset: otherwise the server resets whenever its last client leaves,
    # forgets the resources set with xrdb (Xft.dpi among them) and refuses
    # the next client for a moment.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# The window manager with its stock settings: it activates new windows and
# gives a clicked one the focus, as on a desktop.
start_window_manager() {
    mkdir -p "$work/wm-home"
    HOME=$work/wm-home XDG_CONFIG_HOME=$work/wm-home/.config XDG_CACHE_HOME=$work/wm-home/.cache \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not start"
    cat "$work/openbox.log" "$work/xvfb.log"
    exit 1
}

find_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Skrzevid$' | head -n1 | grep . \
        || { echo "FAIL: no window named Skrzevid appeared" >&2; cat "$1" >&2; exit 1; }
}

start_program() {
    "$@" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(find_window "$work/program.log")
    xdotool windowfocus --sync "$window"
}

# poll SECONDS COMMAND...: runs the command every tenth of a second until it
# succeeds; fails if it never does.
poll() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# $check is the calling script's window_check.
# shellcheck disable=SC2154
expect_shot() {
    local what=$1
    shift
    local mode=$1
    shift
    for _ in $(seq 50); do
        xwd -silent -id "$window" -out "$work/shot.xwd"
        if "$check" "$mode" "$work/shot.xwd" "$@" >"$work/check.log"; then
            echo "ok: $what"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: $what: $(cat "$work/check.log")"
    exit 1
}

expect_dashes() {
    local direction=$1 status
    for _ in $(seq 20); do
        xwd -silent -id "$window" -out "$work/a.xwd"
        sleep 0.12
        xwd -silent -id "$window" -out "$work/b.xwd"
        status=0
        "$check" dashes "$work/a.xwd" "$work/b.xwd" "$direction" >"$work/check.log" || status=$?
        case $status in
            0) echo "ok: dashes crawl $direction"; return 0 ;;
            3) continue ;;  # no tick fell between the two shots
            *) echo "FAIL: dashes $direction: $(cat "$work/check.log")"; exit 1 ;;
        esac
    done
    echo "FAIL: the dashes did not move"
    exit 1
}
