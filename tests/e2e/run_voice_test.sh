#!/usr/bin/env bash
# End-to-end test of the voice, on the real window under a window manager,
# with a private speech-dispatcher that writes down what it is asked to say
# (speech_server.sh), a fresh one for each start:
#   --voice: Right from 0 V says the Czech words of 0.2 V, the voltage and
#     the description; Right held from -0.1 V, repeating, ends with those of
#     0.6 V and says nothing more at the end of the range;
#   the next start remembers the voice, and with --lang en says the English
#     words;
#   with no speech server to reach, the program runs and its title says
#     that it has no voice; V turns the voice off, and the word goes.
#   run_voice_test.sh <program> <names_table>
set -euo pipefail
program=$1
names_table=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$here/screen.sh"
# shellcheck source-path=SCRIPTDIR source=speech_server.sh
source "$here/speech_server.sh"
python=/usr/bin/python3

need_tools Xvfb openbox xdotool xset "$python"
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/skrzevid/skrzevid.conf
start_xvfb
start_window_manager
"$names_table" >"$work/names.jsonl"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The description of a state, from the core's table: LANGUAGE POSITION.
description() {
    "$python" -c 'import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    row = json.loads(line)
    if row["language"] == sys.argv[2] and row["position"] == int(sys.argv[3]):
        print(row["caption"]["text"])' "$work/names.jsonl" "$1" "$2"
}

said_last() { [ "$(last_said)" = "$1" ]; }
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }

# expect_said WHAT LANGUAGE TEXT
expect_said() {
    local expected
    expected=$(printf '%s\t%s' "$2" "$3")
    if poll 10 said_last "$expected"; then
        echo "ok: $1: the voice says '${3:0:60}...' in '$2'"
    else
        fail "$1: the voice last said '$(last_said)', expected '$expected'"
    fi
}

# start ARG...: the program, its window found by its process, focused.
start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n1) \
        || { echo "FAIL: no window of the program appeared"; cat "$work/program.log"; exit 1; }
    xdotool windowfocus --sync "$window"
}
stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# --- Czech, and a held key ----------------------------------------------------

start_speech_server czech
start --voice
poll 5 title_is Skrzevid || fail "with a voice the title is '$(xdotool getwindowname "$window")', not 'Skrzevid'"
xdotool key Right
expect_said "Right from 0 V" cs "napětí 0,2 voltu. $(description cs 1)"
xdotool key Home
expect_said "Home" cs "napětí minus 0,1 voltu. $(description cs -1)"

# The server's own key repeat, a fast one: a held key sends itself again,
# and still does at the end of the range, where it must say nothing.
xset r on
xset r rate 200 20
xdotool keydown Right
expect_said "Right held from -0.1 V" cs "napětí 0,6 voltu. $(description cs 3)"
lines=$(wc -l <"$said")
sleep 1  # deliberate: the key still repeats, and nothing more may be said
xdotool keyup Right
[ "$(wc -l <"$said")" -eq "$lines" ] || fail "the voice went on after the held key: $(tail -n +$((lines + 1)) "$said")"
stop
grep -qx "voice=true" "$settings" 2>/dev/null \
    || fail "--voice is not kept for the next start: the settings hold '$(cat "$settings" 2>/dev/null)'"

# --- English, the voice remembered --------------------------------------------

start_speech_server english
start --lang en
xdotool key Right
expect_said "Right from 0 V in English" en "voltage 0.2 volts. $(description en 1)"
stop

# --- No speech server ----------------------------------------------------------

export SPEECHD_ADDRESS=unix_socket:$work/nowhere/socket
start --voice --lang cs
if poll 10 title_is "Skrzevid – bez hlasu"; then
    echo "ok: with no speech server the title says 'Skrzevid – bez hlasu'"
else
    fail "with no speech server the title is '$(xdotool getwindowname "$window")'"
fi
xdotool key Right v
if poll 5 title_is Skrzevid; then
    echo "ok: the program goes on, and V takes the word away"
else
    fail "after Right and V the title is '$(xdotool getwindowname "$window")'"
fi
kill -0 "$app" 2>/dev/null || fail "the program has ended"
stop

[ "$failed" -eq 0 ] || { echo "FAIL: see above"; exit 1; }
echo "voice test passed"
