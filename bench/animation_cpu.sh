#!/usr/bin/env bash
# CPU cost of the running program: starts it on its own Xvfb screen, holds
# each animated bias state for a while and reports the CPU time the process
# used, all its threads together, then checks that it does not wake up at
# all while nothing animates.
# Then the teaching commands, each next to what it is measured against:
# wake-ups while paused next to 0 V, slow motion next to normal speed, and
# zoom 2 next to zoom 1, all at 0.2 V.
#   bench/animation_cpu.sh [program] [seconds per state]
set -euo pipefail
program=${1:-build/app/skrzevid}
seconds=${2:-10}
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/screen.sh
source "$(dirname "$0")/../tests/e2e/screen.sh"

need_tools Xvfb xdotool
start_xvfb
start_program "$program"

# CPU nanoseconds and wake-ups of every thread of the process together:
# /proc/PID/schedstat and /proc/PID/status count its main thread alone.
cpu_ns() {
    local total=0 ns task
    for task in /proc/"$app"/task/*/schedstat; do
        read -r ns _ <"$task" 2>/dev/null || continue
        total=$(( total + ns ))
    done
    echo "$total"
}
wakeups() { cat /proc/"$app"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }

# Prints the CPU time of `seconds` in the present state; leaves it in $spent (ns).
measure() {
    local label=$1 before
    sleep 1  # let the change settle
    before=$(cpu_ns)
    sleep "$seconds"
    spent=$(( $(cpu_ns) - before ))
    awk -v l="$label" -v ns="$spent" -v s="$seconds" \
        'BEGIN { printf "%-28s %7.1f ms CPU in %d s = %.2f %% of one core\n", l, ns / 1e6, s, ns / 1e7 / s }'
}

# Prints the wake-ups of `seconds` in the present state; leaves them in $woken.
count_wakeups() {
    local label=$1 before
    sleep 1
    before=$(wakeups)
    sleep "$seconds"
    woken=$(( $(wakeups) - before ))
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
