# shellcheck shell=bash
# Sourced after screen.sh by the scripts that hear what the program says: a
# private speech-dispatcher whose one module writes down each text it is
# asked to say, with its language and voice, instead of speaking it: the one
# that the page's tests start too (../speech_server.py). Each client gets a
# fresh server: a server does not pass on a voice that equals the previous
# text's.
#
#   start_speech_server NAME   starts one in $work/NAME, exports
#                              SPEECHD_ADDRESS, sets $said: the file that
#                              gets one line per text, "LANGUAGE<tab>VOICE<tab>TEXT"
#   last_said                  prints the last text of $said, "LANGUAGE<tab>TEXT"
#
# Clients must always be given SPEECHD_ADDRESS: without it they start the
# system's own server, which on a machine without sound can hang every
# later client.

speech_server=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/speech_server.py

start_speech_server() {
    local started server
    started=$(/usr/bin/python3 "$speech_server" "$work/$1") || exit 1
    { read -r SPEECHD_ADDRESS; read -r server; read -r said; } <<<"$started"
    pids+=("$server")
    export SPEECHD_ADDRESS
}

last_said() { tail -n1 "$said" | cut -f1,3; }
