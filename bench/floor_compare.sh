#!/usr/bin/env bash
# The program side by side with the floor that Qt itself sets: the least Qt 6
# Widgets program with the same window (../shared/floor, built here), which
# with --tick MS moves one 12 x 12 square every MS milliseconds. Both run on
# one Xvfb screen and one session bus, round after round, so that a noisy
# machine slows both alike. Reports, with the ratio program / floor of each
# median:
#   - CPU time of all the process's threads while each animation runs, the
#     floor ticking at the same interval in a window of its own beside it,
#     both measured over the same seconds;
#   - the time from spawn to the first complete picture on the screen, one
#     program after the other;
#   - peak resident memory.
#   bench/floor_compare.sh [program] [seconds per measurement] [rounds]
# FLOOR_SOURCE names another floor folder, FLOOR_BUILD the folder it is built
# in (build/floor), FIRST_PAINT the spawn-to-picture timer of another build.
# REFERENCE names another build of the program (the commit before a change,
# say) to stand in the floor's place, in each state as the program is: the
# ratios are then the change's own.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/skrzevid}
seconds=${2:-10}
rounds=${3:-5}
floor_source=${FLOOR_SOURCE:-../shared/floor}
first_paint=${FIRST_PAINT:-build/bench/first_paint}
floor_build=${FLOOR_BUILD:-build/floor}
reference=${REFERENCE:-}
# Checked before anything is resolved: readlink -f fails without a word
# where a folder is missing, and set -e would end the script there.
# Relative paths are the checkout's.
for built in "$program" "$first_paint" ${reference:+"$reference"}; do
    [ -x "$built" ] || {
        echo "$built is missing (in $PWD): build the program and the benchmarks first, e.g. cmake --build build" >&2
        exit 1
    }
done
if [ -z "$reference" ] && { [ ! -f "$floor_source/main.cpp" ] || [ ! -f "$floor_source/CMakeLists.txt" ]; }; then
    echo "The floor program is missing: no main.cpp and CMakeLists.txt in $floor_source (in $PWD)." >&2
    echo "Put the least Qt program with the same window there, or name its folder:" >&2
    echo "  FLOOR_SOURCE=/path/to/floor $0 $*" >&2
    exit 1
fi
program=$(readlink -f "$program")
first_paint=$(readlink -f "$first_paint")
if [ -n "$reference" ]; then
    floor=$(readlink -f "$reference")
    against=reference
else
    floor_source=$(readlink -f "$floor_source")
    cmake -S "$floor_source" -B "$floor_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$floor_build" >/dev/null
    floor=$(readlink -f "$floor_build/floor")
    against=floor
fi

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/screen.sh
source tests/e2e/screen.sh
need_tools Xvfb xdotool dbus-daemon
start_xvfb -screen 0 1280x1200x24  # room for two windows of the program, one under the other
# A session bus, as every desktop has; without one each start would try to
# launch its own.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
pids+=("$(cat "$work/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# CPU time and memory of running processes (process_stats.py).
stats() { /usr/bin/python3 bench/process_stats.py "$@"; }

# window_of <pid>: the window of that process alone. Both windows bear the
# same title, and xdotool matches a title or a process unless told --all.
window_of() {
    timeout 20 xdotool search --all --sync --onlyvisible --pid "$1" --name '^Skrzevid$' | head -n1 | grep .
}

# start <label> <keys> <command...>: starts the command, waits for its
# window and presses the keys there; sets $started to its process id.
start() {
    local label=$1 keys=$2 window
    shift 2
    "$@" >"$work/$label.log" 2>&1 &
    started=$!
    pids+=("$started")
    window=$(window_of "$started") || { echo "FAIL: no window of $1 appeared" >&2; cat "$work/$label.log" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    # shellcheck disable=SC2086
    [ -z "$keys" ] || xdotool key $keys
}

# cpu <label> <keys> <interval>: the program in the state the keys select,
# and the floor ticking at the interval (or the reference in the same
# state), below it on the screen so that neither hides the other; prints the
# CPU ms of each over the same seconds, and their peak memory in KiB.
cpu() {
    local label=$1 keys=$2 interval=$3 program_pid floor_pid
    start "program-$label" "$keys" "$program"
    program_pid=$started
    if [ -n "$reference" ]; then
        start "floor-$label" "$keys" "$floor"
    else
        start "floor-$label" "" "$floor" --tick "$interval"
    fi
    floor_pid=$started
    xdotool windowmove "$(window_of "$floor_pid")" 0 600
    sleep 2
    { stats span "$seconds" "$program_pid" "$floor_pid" | awk '{ print int($1 / 1000000) }'
      stats peak "$program_pid" "$floor_pid"; } | paste -sd ' '
    kill "$program_pid" "$floor_pid"
    wait "$program_pid" "$floor_pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Label, keys from 0 V, timer interval.
states=("0.2V Right 150" "0.6V End 150" "-0.1V Left 100")
for ((round = 1; round <= rounds; ++round)); do
    for state in "${states[@]}"; do
        read -r label keys interval <<<"$state"
        cpu "$label" "$keys" "$interval" >>"$work/cpu-$label"
    done
    for _ in 1 2 3; do
        "$first_paint" Skrzevid "$program" >>"$work/start-program"
        "$first_paint" Skrzevid "$floor" >>"$work/start-floor"
    done
done

echo "Medians of $rounds rounds, $seconds s each; CPU is % of one core."
printf '%-28s %10s %10s %7s\n' measure program "$against" ratio
for state in "${states[@]}"; do
    read -r label _ interval <<<"$state"
    p=$(column 1 <"$work/cpu-$label" | median)
    f=$(column 2 <"$work/cpu-$label" | median)
    printf '%-28s %9.2f%% %9.2f%% %7s\n' "animation $label (${interval} ms tick)" \
        "$(awk -v v="$p" -v s="$seconds" 'BEGIN { print v / s / 10 }')" \
        "$(awk -v v="$f" -v s="$seconds" 'BEGIN { print v / s / 10 }')" "$(ratio "$p" "$f")"
done
p=$(median <"$work/start-program")
f=$(median <"$work/start-floor")
printf '%-28s %8.1fms %8.1fms %7s\n' "spawn to painted window" "$p" "$f" "$(ratio "$p" "$f")"
p=$(cat "$work"/cpu-* | column 3 | sort -n | tail -n1)
f=$(cat "$work"/cpu-* | column 4 | sort -n | tail -n1)
printf '%-28s %7.1fMiB %7.1fMiB %+6.1fMiB\n' "peak resident memory" \
    "$(awk -v v="$p" 'BEGIN { print v / 1024 }')" "$(awk -v v="$f" 'BEGIN { print v / 1024 }')" \
    "$(awk -v a="$p" -v b="$f" 'BEGIN { print (a - b) / 1024 }')"
