#!/usr/bin/env bash
# CPU cost of the running program: starts it on its own Xvfb screen, holds
# each animated bias state for a while and reports the CPU time the process
# used, then checks that it does not wake up at all while nothing animates.
#   bench/animation_cpu.sh [program] [seconds per state]
set -euo pipefail
program=${1:-build/app/skrzevid}
seconds=${2:-10}
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/screen.sh
source "$(dirname "$0")/../tests/e2e/screen.sh"

need_tools Xvfb xdotool
start_xvfb
start_program "$program"

cpu_ns() { awk '{print $1}' "/proc/$app/schedstat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status"; }

measure() {
    local label=$1 before after
    sleep 1  # let the change settle
    before=$(cpu_ns)
    sleep "$seconds"
    after=$(cpu_ns)
    awk -v l="$label" -v ns=$((after - before)) -v s="$seconds" \
        'BEGIN { printf "%-24s %7.1f ms CPU in %d s = %.2f %% of one core\n", l, ns / 1e6, s, ns / 1e7 / s }'
}

xdotool key Right;             measure "0.2 V (Timer2, 150 ms)"
xdotool key Right Right;       measure "0.6 V (Timer3, 150 ms)"
xdotool key Home;              measure "-0.1 V (Timer1, 100 ms)"
xdotool key Right
sleep 1
before=$(wakeups)
sleep "$seconds"
echo "0 V: $(( $(wakeups) - before )) wake-ups in $seconds s"
