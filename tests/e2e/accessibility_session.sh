# shellcheck shell=bash
# Sourced after screen.sh by the tests of what a blind user meets: a private
# desktop session on the test's Xvfb screen, with its own folders, session
# and accessibility buses and a window manager, and a screen reader (Orca)
# that logs what it would say instead of speaking.
#
#   python                       Debian's Python, which sees AT-SPI's bindings
#   start_accessibility_session  starts Xvfb and all of the session
#   start_screen_reader          starts Orca; sets $orca, its log is $work/orca.log
#   start_active COMMAND [ARG...] starts the program, waits for its window to be
#                                active; sets $app and $window
#   session+=(PID)               a process of the session, stopped on exit
#                                before the buses, the first listed first

python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
home=$work/home

# Stops the session one part after the other, so that each can go quietly:
# the screen reader before the program it reads, the clients before the
# buses they talk over.
session=()
before_cleanup() {
    local pid
    # A reader of the output that has gone (`| head`) must not end the
    # shell half-way through.
    trap '' PIPE
    for pid in "${session[@]}"; do
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # What the buses started on demand (the registry) carries the private
    # HOME, as does everything else this run started.
    stop_leftovers
}
# Whether a process runs: one that ended but was not yet waited for does not.
running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat:0:1}" != Z ]
}
# Uses no external command, so that the search does not find itself.
stop_leftovers() {
    local proc pid entry found
    for _ in $(seq 30); do
        found=()
        for proc in /proc/[0-9]*; do
            pid=${proc#/proc/}
            { [ "$pid" = "$$" ] || ! running "$pid"; } && continue
            while IFS= read -r -d '' entry; do
                if [ "$entry" = "HOME=$home" ]; then found+=("$pid"); break; fi
            done 2>/dev/null <"$proc/environ" || true
        done
        [ ${#found[@]} -eq 0 ] && return 0
        kill "${found[@]}" 2>/dev/null || true
        sleep 0.1
    done
    kill -KILL "${found[@]}" 2>/dev/null || true
}

start_accessibility_session() {
    need_tools Xvfb xdotool xprop openbox dbus-run-session dbus-send orca "$python" "$bus_launcher"
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null \
        || { echo "FAIL: $python cannot import Atspi (gir1.2-atspi-2.0, python3-gi)"; exit 1; }
    start_xvfb

    # Nobody's settings in, nothing of the run out: every folder a desktop
    # program reads or writes is the run's own.
    mkdir -p "$home" "$work/config" "$work/data" "$work/cache" "$work/state" "$work/orca"
    mkdir -m 0700 "$work/runtime"
    export HOME=$home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
        XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
    # A desktop's own accessibility bus must not be reached, and the screen
    # reader's messages and number formats must not depend on the machine.
    unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_SESSION_ID LANGUAGE
    export LC_ALL=C.UTF-8
    # Qt exposes its tree without waiting for a desktop to ask; the screen
    # reader shows up on the bus only through its toolkit's bridge, which
    # some build machines switch off.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    unset NO_AT_BRIDGE

    # A session bus of its own, held open by a child that prints the bus's
    # address and its own process id; when the child ends the bus ends.
    # shellcheck disable=SC2016
    dbus-run-session -- sh -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS"; exec sleep infinity' \
        >"$work/session" 2>"$work/session.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/session" ] && break; sleep 0.1; done
    read -r holder DBUS_SESSION_BUS_ADDRESS <"$work/session" \
        || { echo "FAIL: the session bus did not start"; cat "$work/session.log"; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS
    session=("$holder")

    # The accessibility bus; the registry starts on it on demand. It must own
    # its name before any client asks for it, or the session bus would start
    # a second launcher of its own.
    "$bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
    session=($! "${session[@]}")
    # Asks whether the name is owned, which unlike a call to it starts nothing.
    a11y_bus_up() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep 'boolean true' >/dev/null
    }
    for _ in $(seq 100); do a11y_bus_up && break; sleep 0.1; done
    a11y_bus_up || { echo "FAIL: the accessibility bus did not start"; cat "$work/bus-launcher.log"; exit 1; }

    # Without a window manager no window is ever activated, so nothing has
    # the focus and the screen reader stays silent.
    openbox >"$work/openbox.log" 2>&1 &
    session=($! "${session[@]}")
    wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
    for _ in $(seq 100); do wm_up && break; sleep 0.1; done
    wm_up || { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1; }
}

start_screen_reader() {
    # Without a speech server it still decides what to say and logs each
    # utterance. Its log is reopened line by line, so that an utterance can
    # be told apart from the ones of the key before.
    cat >"$work/orca/orca-customizations.py" <<'EOF'
import orca.debug
import orca.speech

orca.speech._initSpeechServer = lambda moduleName, speechServerInfo: None
if orca.debug.debugFile:
    name = orca.debug.debugFile.name
    orca.debug.debugFile.close()
    orca.debug.debugFile = open(name, "a", buffering=1)
EOF
    # Started through its own launcher with the check for another running
    # copy left out: that check looks at every process of the user, so a
    # screen reader on the user's own desktop would stop this one.
    "$python" -c '
import runpy, sys
sys.argv[0] = "/usr/bin/orca"
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
' -d braille -u "$work/orca" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
    orca=$!
    session=("$orca" "${session[@]}")
}

# start_active COMMAND [ARG...]: starts the program and waits until the
# window manager has activated its window, with no click and no focus
# request, as on any desktop; sets $app and $window.
start_active() {
    "$@" >"$work/program.log" 2>&1 &
    app=$!
    session=("$app" "${session[@]}")
    window=$(find_window "$work/program.log")
    for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break; sleep 0.1; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] \
        || { echo "FAIL: the window manager did not activate the program's window"; exit 1; }
}
