#!/usr/bin/env bash
# End-to-end check that the program writes no file and opens no network
# socket: runs it under strace on its own Xvfb screen and session bus, with a
# private, empty HOME, runtime, temporary and working folder, steps through
# every bias state, closes the window as a window manager would, and then
# reads the trace.
#   run_no_io_test.sh <program> <close_window> <window_check>
set -euo pipefail
program=$(readlink -f "$1")   # it runs in a folder of its own
close_window=$2
check=$3
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"
app=   # the program's own id while it may still run: strace is its parent
before_cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
}

need_tools Xvfb xdotool xwd strace dbus-daemon
start_xvfb

# The user's own folders, empty, so that anything written into them shows.
home=$work/home runtime=$work/runtime tmp=$work/tmp cwd=$work/cwd
mkdir -m 0700 "$home" "$runtime" "$tmp" "$cwd" "$work/bus-runtime" "$work/trace"

# A session bus as on a desktop: without one, the D-Bus library would try to
# start a bus itself (dbus-launch --autolaunch), which writes to HOME when it
# is installed. The bus keeps its own runtime folder; services it starts get
# our HOME, so a setting written on the program's behalf still shows there.
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$work/bus-runtime" \
    dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=3 \
    3>"$work/bus.address" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
[ -s "$work/bus.address" ] || { echo "FAIL: the session bus did not start"; cat "$work/bus.log"; exit 1; }

# -ff: one file per process and thread, so no call is split across lines;
# -y: file descriptors with their paths, so a created file shows where it is.
(
    cd "$cwd"
    # LeakSanitizer cannot work under ptrace; a sanitizer build's leak check
    # of the program is the window test's.
    exec env -i PATH="$PATH" LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
        XDG_RUNTIME_DIR="$runtime" TMPDIR="$tmp" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" \
        ASAN_OPTIONS="detect_leaks=0" \
        strace -qq -ff -y -e trace=%file,socket,socketpair,connect -o "$work/trace/t" "$program"
) >"$work/program.log" 2>&1 &
traced=$!
pids+=("$traced")
window=$(find_window "$work/program.log")
app=$(xdotool getwindowpid "$window")
xdotool windowfocus --sync "$window"

# Every state, by steps and by jumps: each shown, and where it animates,
# its timers seen ticking.
path=()
for step in Right:1 Right:2 Right:3 Home:-1 Right:0 End:3 Left:2; do
    key=${step%%:*} position=${step#*:}
    path+=("$position")
    xdotool key "$key"
    expect_shot "$key shows the state at position $position" state "${path[@]}"
    case $position in
        -1) expect_dashes reverse ;;
        1 | 3) expect_dashes forward ;;
    esac
done

# Closing the window ends the program the usual way, so anything it would
# write on exit is in the trace too.
"$close_window" "$window" || { echo "FAIL: could not close the window"; exit 1; }
for _ in $(seq 100); do kill -0 "$traced" 2>/dev/null || break; sleep 0.1; done
kill -0 "$traced" 2>/dev/null && { echo "FAIL: the program still runs 10 s after its window was closed"; exit 1; }
status=0
wait "$traced" || status=$?
app=
[ "$status" -eq 0 ] || { echo "FAIL: the program exited with status $status"; cat "$work/program.log"; exit 1; }

# Allowed besides: /dev (device nodes such as /dev/null are opened read-write
# without creating anything; /dev/shm is memory shared with the X server) and
# /proc (the kernel's view of the process itself). Fontconfig writes a font
# folder's cache only where the system's cache is missing or older than the
# folder, into /var/cache/fontconfig when that is writable (root) and into
# HOME otherwise: a state of the machine that fc-cache fixes, not of the
# program, so it is reported but allowed.
fontconfig_cache=$home/.cache/fontconfig
cat "$work"/trace/t.* >"$work/trace.all"
awk -v home="$home" -v report="$work/report" '
    function allowed(path) {
        if (path ~ /^\/(dev|proc)\//) return 1
        # The cache folders themselves, HOME/.cache included, are created
        # when missing.
        sub(/\/+$/, "", path)
        if (path == home "/.cache" || path == home "/.cache/fontconfig" \
            || index(path, home "/.cache/fontconfig/") == 1 || index(path, "/var/cache/fontconfig/") == 1) {
            fontconfig = 1
            return 1
        }
        return 0
    }
    function violation(what) { print "FAIL: " what " in: " $0; failed = 1 }
    {
        call = $0; sub(/\(.*/, "", call)
        args = $0; sub(/^[a-z0-9_]+\(/, "", args); sub(/\) += .*/, "", args)
        succeeded = $0 ~ /\) += [0-9]/
    }

    # Local families only: AF_UNIX reaches the X server and the session bus
    # on this machine; AF_NETLINK talks to the kernel (network interfaces,
    # device events) and sends nothing off the machine. Every other family
    # (AF_INET, AF_INET6, AF_PACKET, AF_VSOCK, AF_BLUETOOTH, ... or one strace
    # cannot name) counts as network, whether or not the call succeeded.
    call == "socket" || call == "socketpair" {
        family = args; sub(/,.*/, "", family)
        if (family != "AF_UNIX" && family != "AF_LOCAL" && family != "AF_NETLINK")
            violation("a socket of family " family)
        next
    }
    call == "connect" && match($0, /sun_path=[^}]*/) {
        peer = substr($0, RSTART + 9, RLENGTH - 9); gsub(/"/, "", peer)
        peers[peer] = 1
        next
    }

    !succeeded { next }

    # An open that may write: the file is the one its result names.
    call ~ /^(open|openat|openat2|creat)$/ {
        flags = args; gsub(/"([^"\\]|\\.)*"/, "", flags)
        if (call != "creat" && flags !~ /O_(CREAT|WRONLY|RDWR|TRUNC)/) next
        if (!match($0, /\) += [0-9]+<[^>]*>/)) { violation("an open for writing of an unknown file"); next }
        path = substr($0, RSTART, RLENGTH); sub(/^[^<]*</, "", path); sub(/>$/, "", path)
        if (!allowed(path)) violation("an open for writing of " path)
        next
    }

    # Calls that create, remove, rename or change files by name: each name,
    # relative ones joined to the folder descriptor before them.
    call ~ /^(mkdir|mkdirat|mknod|mknodat|unlink|unlinkat|rmdir|rename|renameat|renameat2|truncate|link|linkat|symlink|symlinkat|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)$/ {
        rest = args; named = 0
        # A symbolic link'"'"'s target is its content, not a file it touches.
        if (call ~ /^symlink/) sub(/^"([^"\\]|\\.)*"/, "", rest)
        while (match(rest, /(<[^>]*>, )?"([^"\\]|\\.)*"/)) {
            item = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
            folder = ""
            if (item ~ /^</) { folder = item; sub(/^</, "", folder); sub(/>, ".*/, "", folder) }
            path = item; sub(/^[^"]*"/, "", path); sub(/"$/, "", path)
            # A relative name without a folder descriptor would land in the
            # working folder, which is never allowed.
            if (path !~ /^\//) path = (folder == "" ? "./" : folder "/") path
            named = 1
            if (!allowed(path)) violation(call " of " path)
        }
        # By descriptor only (utimensat(fd, NULL, ...)): the file it names.
        if (!named && match(args, /<[^>]*>/)) {
            path = substr(args, RSTART + 1, RLENGTH - 2)
            if (!allowed(path)) violation(call " of " path)
        }
        next
    }

    END {
        for (peer in peers) list = list " " peer
        print list > report
        if (fontconfig) print "note: fontconfig rewrote a stale font cache (run fc-cache to refresh it)"
        exit failed
    }' "$work/trace.all" || { echo "program log:"; cat "$work/program.log"; exit 1; }

# Without the X server in the trace, the trace did not follow the program.
read -r -a peers <"$work/report"
printf '%s\n' "${peers[@]}" | grep -q '\.X11-unix/X' \
    || { echo "FAIL: the trace shows no connection to the X server"; cat "$work/program.log"; exit 1; }
echo "ok: no network socket; local sockets to: ${peers[*]}"
echo "ok: no file created, written, removed or renamed outside /dev and /proc"

# What strace cannot see, such as a file written by a bus service for the
# program, still shows in these folders.
leftovers=$(find "$home" "$runtime" "$tmp" "$cwd" -mindepth 1 ! -path "$fontconfig_cache" ! -path "$fontconfig_cache/*" \
            ! -path "$home/.cache")
[ -z "$leftovers" ] || { echo "FAIL: the run left files behind:"; echo "$leftovers"; exit 1; }
echo "ok: nothing left in HOME or the runtime, temporary and working folders$([ -d "$fontconfig_cache" ] && echo " but the font cache")"
echo "no-I/O test passed"
