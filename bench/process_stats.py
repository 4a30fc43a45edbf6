#!/usr/bin/python3
"""What the benchmarks read of a running process: its CPU time, its
threads' context switches and its memory, the last two through psutil.
bench/web_bench.py imports it; the shell benchmarks run it:

  process_stats.py span SECONDS PID...  waits SECONDS, then prints for each
                                        process: the CPU nanoseconds it used
                                        meanwhile and its wake-ups (its
                                        threads' voluntary context switches)
  process_stats.py peak PID...          its peak resident memory, in KiB
  process_stats.py memory PID...        its resident memory and its private
                                        dirty memory (its heap and writable
                                        data, without the pages it shares
                                        with other processes), in KiB

one line for each process, in the order given. It fails where a process has
ended.
"""
import ctypes
import sys
import time

import psutil

libc = ctypes.CDLL(None, use_errno=True)
VOLUNTARY, INVOLUNTARY = 0, 1  # the fields of a thread's context switches


def cpu_ns(process):
    """User and system CPU time so far, in nanoseconds, of all the process's
    threads, the ones that have already ended too. psutil has it in clock
    ticks, 10 ms, where the program uses a few milliseconds a second: the
    process's CPU-time clock counts nanoseconds."""
    clock = ctypes.c_int()  # clockid_t
    if libc.clock_getcpuclockid(process.pid, ctypes.byref(clock)) != 0:
        raise psutil.NoSuchProcess(process.pid)
    try:
        return time.clock_gettime_ns(clock.value)
    except OSError:
        raise psutil.NoSuchProcess(process.pid) from None


def thread_switches(process):
    """{thread id: (voluntary, involuntary) context switches so far} of the
    threads that the process has now. A process's own count is its main
    thread's alone, so each thread is asked for its own."""
    counts = {}
    for thread in process.threads():
        try:
            counts[thread.id] = tuple(psutil.Process(thread.id).num_ctx_switches())
        except psutil.NoSuchProcess:
            pass  # it ended meanwhile
    return counts


def grown(before, after, field):
    """How much the threads' counts of `field` grew from `before` to `after`.
    A thread that ends takes its counts with it, so this counts each thread
    there at the end, from where it stood at the start or from nothing."""
    return sum(counts[field] - before.get(thread, (0, 0))[field] for thread, counts in after.items())


def peak_rss_kib(process):
    """The kernel's high-water mark of resident memory, which psutil does
    not offer on Linux."""
    with open(f"/proc/{process.pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise psutil.NoSuchProcess(process.pid)


def private_dirty_kib(process):
    return sum(mapping.private_dirty for mapping in process.memory_maps()) // 1024


def span(seconds, processes):
    before = [(cpu_ns(process), thread_switches(process)) for process in processes]
    time.sleep(seconds)
    for process, (cpu, switches) in zip(processes, before):
        print(cpu_ns(process) - cpu, grown(switches, thread_switches(process), VOLUNTARY))


def main():
    command, arguments = sys.argv[1] if len(sys.argv) > 1 else None, sys.argv[2:]
    seconds = float(arguments.pop(0)) if command == "span" and arguments else None
    if command not in ("span", "peak", "memory") or not arguments:
        sys.exit(__doc__)
    try:
        processes = [psutil.Process(int(pid)) for pid in arguments]
        if command == "span":
            span(seconds, processes)
        for process in processes:
            if command == "peak":
                print(peak_rss_kib(process))
            elif command == "memory":
                print(process.memory_info().rss // 1024, private_dirty_kib(process))
    except (psutil.NoSuchProcess, FileNotFoundError, ProcessLookupError) as error:
        sys.exit(f"process_stats.py: {error}")


if __name__ == "__main__":
    main()
