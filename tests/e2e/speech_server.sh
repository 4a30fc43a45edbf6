# shellcheck shell=bash
# Sourced after screen.sh by the scripts that hear what the program says: a
# private speech-dispatcher whose one module writes down each text it is
# asked to say, with its language, instead of speaking it. Each client gets
# a fresh server: a server does not pass on a voice that equals the previous
# text's.
#
#   start_speech_server NAME   starts one in $work/NAME, exports
#                              SPEECHD_ADDRESS, sets $said: the file that
#                              gets one line per text, "LANGUAGE<tab>TEXT"
#   last_said                  prints the last line of $said
#
# Clients must always be given SPEECHD_ADDRESS: without it they start the
# system's own server, which on a machine without sound can hang every
# later client.

start_speech_server() {
    need_tools speech-dispatcher
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] \
        || { echo "FAIL: speech-dispatcher's generic module is not installed"; exit 1; }
    local folder=$work/$1
    mkdir -p "$folder/modules" "$folder/log"
    said=$folder/said.txt
    : >"$said"
    # No sound card: the null device, without which the module does not start.
    cat >"$folder/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
CONF
    # Each text goes whole and in UTF-8 (a delimiter that never comes, a
    # chunk as long as any text, the languages named); the module starts
    # only with a voice for each. It sleeps a little, as speaking takes time.
    cat >"$folder/modules/record.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \\"\$LANGUAGE\\" \\"\$DATA\\" >>'$said'; sleep 0.2"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
GenericDelimiters "~"
GenericMaxChunkLength 100000
CONF
    # A pid file of its own: another test's server may run beside it.
    speech-dispatcher -s -t 0 -C "$folder" -S "$folder/socket" -P "$folder/pid" -L "$folder/log" \
        >"$folder/server.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$folder/socket" ] && break; sleep 0.1; done
    [ -S "$folder/socket" ] || { echo "FAIL: speech-dispatcher did not start"; cat "$folder/server.log"; exit 1; }
    export SPEECHD_ADDRESS=unix_socket:$folder/socket
}

last_said() { tail -n1 "$said"; }
