#!/usr/bin/env bash
# Memory soak of the running program: on its own Xvfb screen, drives it
# through every bias state over and over (single steps, Home/End jumps, quick
# bursts and long holds, at a varied pace), samples its memory, and fails if
# memory still grows once it has warmed up.
#   bench/soak.sh [program] [seconds] [seed]
# The same seed replays the same key sequence.
set -euo pipefail
program=${1:-build/app/skrzevid}
duration=${2:-300}
seed=${3:-1}

# Growth allowed between the start and the end of the measured part, in KiB.
# Once every state has been shown the program keeps nothing that outlives a
# frame: after the warm-up, runs of 20 to 300 s grew by 14 to 47 KiB (a few
# pages of the allocator's, then flat). 512 KiB is ten times that, and less
# than a third of one window-sized image (873 x 489 x 4 bytes), so a single
# leaked frame fails. Over 300 s it also catches a leak of a few hundred bytes
# per animation frame; over 20 s, one of several kilobytes per frame.
tolerance_kib=512

(( duration >= 20 )) || { echo "FAIL: run for at least 20 s, not $duration"; exit 1; }
# Warm-up: a first tour of all states, then a fifth of the run for glyph
# caches and the allocator's arenas to settle. The average of the first
# fifth of the remainder is compared with the average of the last fifth.
interval_ms=$(( duration * 10 ))                  # about 100 samples
(( interval_ms < 500 )) && interval_ms=500
(( interval_ms > 5000 )) && interval_ms=5000

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/screen.sh
source "$(dirname "$0")/../tests/e2e/screen.sh"

need_tools Xvfb xdotool
start_xvfb

start_program "$program"

now_ms() { local us=${EPOCHREALTIME/./}; echo $(( us / 1000 )); }
start_ms=$(now_ms)
end_ms=$(( start_ms + duration * 1000 ))
seconds() { printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 )); }

# One line per sample: seconds since start, the program's RSS and private
# dirty memory (its heap and writable data, without the shared libraries'
# pages), and the X server's RSS, which grows instead if the program leaks
# server-side resources. All in KiB. PSS is left out: it changes whenever
# another process maps the same libraries.
sample() {
    local memory program server
    memory=$(/usr/bin/python3 "$(dirname "$0")/process_stats.py" memory "$app" "$xvfb") || return 1
    { read -r program; read -r server _; } <<<"$memory"
    echo "$(seconds $(( $(now_ms) - start_ms ))) $program $server"
}
(
    while kill -0 "$app" 2>/dev/null; do
        sample >>"$work/samples" || break
        sleep "$(seconds "$interval_ms")"
    done
) &
pids+=($!)

# The program opens at 0 V, position 0 of -1..3.
position=0
visits=(0 0 0 0 0)   # index = position + 1
press() {
    local delay=$1 key
    shift
    xdotool key --delay "$delay" "$@"
    for key in "$@"; do
        case $key in
            Left)  (( position > -1 )) && position=$(( position - 1 )) ;;
            Right) (( position < 3 )) && position=$(( position + 1 )) ;;
            Home)  position=-1 ;;
            End)   position=3 ;;
        esac
        visits[position + 1]=$(( visits[position + 1] + 1 ))
    done
}
# RANDOM is read only in the script's own shell, never inside $(...), which
# has a generator of its own: a seed gives the same sequence every time.
pause() { local ms=$(( $1 + RANDOM % ($2 - $1 + 1) )); sleep "$(seconds "$ms")"; }
pick_step() { if (( RANDOM % 2 )); then step=Left; else step=Right; fi; }

# A first tour shows every state while still warming up.
for key in Right Right Right Home Right End Left; do
    press 0 "$key"
    sleep 0.5
done
warmup=$(( ($(now_ms) - start_ms + 999) / 1000 + duration / 5 ))

RANDOM=$seed
while (( $(now_ms) < end_ms )); do
    kill -0 "$app" 2>/dev/null || break
    choice=$(( RANDOM % 100 ))
    if (( choice < 45 )); then        # one step, then a short look
        pick_step
        press 0 "$step"
        pause 50 700
    elif (( choice < 65 )); then      # a jump to either end
        if (( RANDOM % 2 )); then press 0 Home; else press 0 End; fi
        pause 50 700
    elif (( choice < 85 )); then      # a burst of keys, as from a held arrow
        keys=()
        for (( n = 3 + RANDOM % 6; n > 0; n-- )); do
            case $(( RANDOM % 6 )) in
                0) keys+=(Home) ;;
                1) keys+=(End) ;;
                *) pick_step; keys+=("$step") ;;
            esac
        done
        press $(( 10 + RANDOM % 40 )) "${keys[@]}"
        pause 20 300
    else                              # a long hold: many animation frames
        pick_step
        press 0 "$step"
        pause 2000 5000
    fi
done

if ! kill -0 "$app" 2>/dev/null; then
    wait "$app" && status=0 || status=$?
    echo "FAIL: the program exited (status $status) during the soak"
    cat "$work/program.log"
    exit 1
fi
# Without a window manager nothing should move the focus; if it did, the
# keys went elsewhere and the run proves nothing.
[ "$(xdotool getwindowfocus)" = "$window" ] || { echo "FAIL: the window lost the keyboard focus"; exit 1; }
sample >>"$work/samples"

echo "soak: $duration s, seed $seed, warm-up $warmup s, a sample every $(seconds "$interval_ms") s"
echo "visits of -0.1/0/0.2/0.4/0.6 V: ${visits[*]}"
awk -v warmup="$warmup" -v tolerance="$tolerance_kib" '
    { t[NR] = $1; for (c = 2; c <= 4; c++) v[c, NR] = $c }
    $1 >= warmup && !measured { measured = NR }
    END {
        n = NR - measured + 1
        part = int(n / 5)
        if (!measured || part < 2) { print "FAIL: too few samples after the warm-up"; exit 1 }
        split("RSS private_dirty Xvfb_RSS", name)
        printf "%-14s %9s %9s %9s %11s %11s %9s  (KiB)\n",
               "", "first", "peak", "last", "after_warm", "final_avg", "growth"
        for (c = 2; c <= 4; c++) {
            peak = 0
            for (i = 1; i <= NR; i++) if (v[c, i] > peak) peak = v[c, i]
            early = 0; late = 0
            for (i = 0; i < part; i++) {
                early += v[c, measured + i]
                late += v[c, NR - i]
            }
            early /= part; late /= part
            growth[c] = late - early
            printf "%-14s %9d %9d %9d %11.0f %11.0f %+9.0f\n",
                   name[c - 1], v[c, 1], peak, v[c, NR], early, late, growth[c]
        }
        printf "averages of samples %d-%d (from %.0f s) and %d-%d (to %.0f s), %d samples in all\n",
               measured, measured + part - 1, t[measured], NR - part + 1, NR, t[NR], NR
        # The program'"'"'s heap shows in RSS and in private dirty memory; a
        # leak of X resources shows in the server instead.
        split("the program'"'"'s RSS|the program'"'"'s private dirty memory|the X server'"'"'s RSS", what, "|")
        failed = 0
        for (c = 2; c <= 4; c++)
            if (growth[c] > tolerance) {
                printf "FAIL: %s grew by %.0f KiB after the warm-up\n", what[c - 1], growth[c]
                failed = 1
            }
        if (failed) exit 1
        print "soak passed: growth within " tolerance " KiB"
    }' "$work/samples"
