#!/usr/bin/env bash
# End-to-end test of the program's language on a desktop: a private session
# with its own HOME and configuration, a window manager, an accessibility bus
# and a screen reader. Czech at first; the menu's list of languages switches
# to the last language of po/LINGUAS, which the next start keeps, and there
# the screen reader reads the whole program in it (accessibility_check.py
# --lang); --lang gives each language of po/LINGUAS, its read-out and
# description as its catalogue has them, remembered in the one setting.
#   run_language_test.sh <program> <close_window>
set -euo pipefail
[ -x "${1:?usage: run_language_test.sh <program> <close_window>}" ] || { echo "FAIL: no program at $1"; exit 1; }
program=$(readlink -f "$1")
build=$(dirname "$(dirname "$program")")  # <build>/app/skrzevid: the catalogues are in <build>/app/po
close_window=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$here/screen.sh"
# shellcheck source-path=SCRIPTDIR source=accessibility_session.sh
source "$here/accessibility_session.sh"
start_accessibility_session
settings=$XDG_CONFIG_HOME/skrzevid/skrzevid.conf

# start [ARG...]: the program, active under the window manager; sets $app, $window.
# Qt's accessibility bridge keeps each key event until the screen reader has
# seen it, and leaks those still waiting when the program ends, which a
# window closed right after a key shows in a sanitizer build. That is the
# library's; the program's own leaks are the window test's to find.
start() {
    start_active env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" "$@"
}

# Closes the window as a window manager would; the program must end well.
stop() {
    "$close_window" "$window" || { echo "FAIL: could not close the window"; exit 1; }
    for _ in $(seq 100); do running "$app" || break; sleep 0.1; done
    status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: the program exited with status $status"; cat "$work/program.log"; exit 1; }
}

# expect_setting VALUE: the one setting, or no file at all for "none".
expect_setting() {
    if [ "$1" = none ]; then
        [ ! -e "$settings" ] || { echo "FAIL: a settings file was written with no choice made"; exit 1; }
    else
        grep -qx "language=$1" "$settings" 2>/dev/null \
            || { echo "FAIL: the settings hold '$(cat "$settings" 2>/dev/null)', expected language=$1"; exit 1; }
    fi
    echo "ok: the settings hold ${1/none/nothing}"
}

check() { "$python" "$here/language_check.py" --build "$build" --pid "$app" "$@" || exit 1; }

mapfile -t languages < <(grep -v '^#' "$here/../../po/LINGUAS" | grep .)
last=${languages[-1]}

start
check --lang cs
expect_setting none
check --lang cs --choose "$last"
stop
expect_setting "$last"

start
start_screen_reader
"$python" "$here/accessibility_check.py" --build "$build" --pid "$app" --orca-pid "$orca" \
    --orca-log "$work/orca.log" --lang "$last" \
    || { [ -s "$work/orca.out" ] && { echo "--- the screen reader's own output:"; cat "$work/orca.out"; }; exit 1; }
stop

for language in "${languages[@]}"; do
    start --lang "$language"
    check --lang "$language" --right
    stop
    expect_setting "$language"
done
echo "language test passed"
