#!/usr/bin/env bash
# CPU cost of the running program: starts it on its own Xvfb screen, holds
# each animated bias state for a while and reports the CPU time the process
# used, all its threads together, then checks that it does not wake up at
# all while nothing animates.
# Then the teaching commands, each next to what it is measured against:
# wake-ups while paused next to 0 V, slow motion next to normal speed, and
# zoom 2 next to zoom 1, all at 0.2 V. Then the aids: each animation with the
# names on the picture and the caption next to both off, and the wake-ups at
# rest with the voice on (a private speech server, which writes down what it
# is asked to say) next to it off.
#   bench/animation_cpu.sh [program] [seconds per state]
set -euo pipefail
program=${1:-build/app/skrzevid}
seconds=${2:-10}
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/screen.sh
source "$(dirname "$0")/../tests/e2e/screen.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/speech_server.sh
source "$(dirname "$0")/../tests/e2e/speech_server.sh"

need_tools Xvfb xdotool
# The keys choose aids, which are remembered: in a configuration of the run's own.
export XDG_CONFIG_HOME=$work/config
start_speech_server speech
start_xvfb
start_program "$program"

# The CPU time and the wake-ups of `seconds` in the present state, after a
# second to let the change settle: "NANOSECONDS WAKE-UPS".
span() {
    sleep 1
    /usr/bin/python3 "$(dirname "$0")/process_stats.py" span "$seconds" "$app"
}

# Prints the CPU time of `seconds` in the present state; leaves it in $spent (ns).
measure() {
    local label=$1 figures
    figures=$(span)
    read -r spent _ <<<"$figures"
    awk -v l="$label" -v ns="$spent" -v s="$seconds" \
        'BEGIN { printf "%-28s %7.1f ms CPU in %d s = %.2f %% of one core\n", l, ns / 1e6, s, ns / 1e7 / s }'
}

# Prints the wake-ups of `seconds` in the present state; leaves them in $woken.
count_wakeups() {
    local label=$1 figures
    figures=$(span)
    read -r _ woken <<<"$figures"
    echo "$label: $woken wake-ups in $seconds s"
}

ratio() { awk -v a="$2" -v b="$3" -v l="$1" 'BEGIN { printf "%s: %.2f x\n", l, (b > 0 ? a / b : 0) }'; }

xdotool key Right;             measure "0.2 V (Timer2, 150 ms)"
xdotool key Right Right;       measure "0.6 V (Timer3, 150 ms)"
xdotool key Home;              measure "-0.1 V (Timer1, 100 ms)"
xdotool key Right
count_wakeups "0 V"
at_rest=$woken

xdotool key Right
measure "0.2 V";                  normal=$spent
xdotool key space
count_wakeups "0.2 V paused"
echo "paused next to 0 V: $woken and $at_rest wake-ups"
xdotool key space s
measure "0.2 V in slow motion";   ratio "slow motion next to normal speed (CPU)" "$spent" "$normal"
xdotool key s ctrl+plus
measure "0.2 V at zoom 2";        ratio "zoom 2 next to zoom 1 (CPU)" "$spent" "$normal"
xdotool key ctrl+0

# --- The aids -----------------------------------------------------------------

# Off, on, on, off: a load that drifts meanwhile weighs on both alike.
for state in "Home -0.1 V" "Right 0 V" "Right 0.2 V" "Right 0.4 V" "Right 0.6 V"; do
    read -r key volts unit <<<"$state"
    xdotool key "$key"
    [ "$volts" = 0 ] || [ "$volts" = 0.4 ] && continue  # nothing animates there
    measure "$volts $unit, aids off";              plain=$spent
    xdotool key l d
    measure "$volts $unit, names and caption";    aided=$spent
    measure "$volts $unit, names and caption";    aided=$((aided + spent))
    xdotool key l d
    measure "$volts $unit, aids off";              plain=$((plain + spent))
    ratio "names and caption next to none at $volts $unit (CPU)" "$aided" "$plain"
done

xdotool key Home Right  # 0 V: nothing animates
count_wakeups "0 V, voice off";   silent=$woken
xdotool key v
sleep 1  # "voice on" is said
count_wakeups "0 V, voice on"
echo "voice on next to off at rest: $woken and $silent wake-ups"
[ -s "$said" ] || echo "(the speech server heard nothing: was the voice on?)"
