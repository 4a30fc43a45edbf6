#!/usr/bin/python3
"""Presses keys in the page as a user would, and checks what the screen
reader (Orca, logging instead of speaking) says: at the start it is in
focus mode, since the slider has the focus; after each change it says the
read-out's text, once; after a key that changes nothing, no voltage.
run_speech_test.sh sets up the session, the screen reader and the browser.

  speech_check.py --orca-log FILE
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import accessibility_check as a11y  # noqa: E402
from accessibility_check import START, STEPS as DESKTOP_STEPS, OrcaLog  # noqa: E402

# The desktop's keys, each with the position after it, but for Tab, which on
# a page rightly goes on to the browser's own controls; then the page keys.
STEPS = [step for step in DESKTOP_STEPS if "Tab" not in step[0]] + [("Prior", 0), ("Next", -1)]

READ_OUT = None  # the Czech read-outs, from the catalogue

LOAD_TIMEOUT = 40  # the browser starts, then the screen reader reads the page
KEY_TIMEOUT = 3
QUIET = a11y.QUIET


def wait_for(log, mark, seconds, found):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        utterances = OrcaLog.utterances(log.since(mark))
        if found(utterances):
            return utterances
        time.sleep(0.1)
    return OrcaLog.utterances(log.since(mark))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--orca-log", required=True, help="the screen reader's debug log")
    parser.add_argument("--build", required=True, help="the native build folder, with the compiled catalogues")
    args = parser.parse_args()
    a11y.read_catalogues(args.build)
    global READ_OUT
    READ_OUT = a11y.words("cs")["read_out"]  # the page opens in Czech
    log = OrcaLog(args.orca_log)
    failures = 0

    # The page opens with the focus on the slider, so the screen reader
    # passes keys to it (focus mode). Whether it also names the slider then
    # depends on how its reading of the new page and the focus overlap; the
    # keys that follow show where the focus is.
    said = wait_for(log, 0, LOAD_TIMEOUT, lambda us: "Focus mode" in us)
    if "Focus mode" not in said:
        print(f"FAIL: at the start the screen reader did not switch to focus mode; it said: {said}")
        print(f"--- its log:\n{OrcaLog.relevant(log.since(0))}\n---")
        return 1
    slider = [u for u in said if "slider" in u and READ_OUT[START] in u]
    print(f"ok: at the start the screen reader said {(slider or ['nothing of the slider'])[-1]!r}, "
          "then 'Focus mode'")
    # What it still says of the new page is not the first key's.
    if not a11y.settle(log):
        print(f"FAIL: the screen reader does not fall silent after the page opened; it said: "
              f"{OrcaLog.utterances(log.since(0))}")
        return 1

    position = START
    for key, after in STEPS:
        mark = log.mark()
        # No window named: the key goes where the focus is, as a user's would.
        subprocess.run(["xdotool", "key", key], check=True)
        if after != position:
            wait_for(log, mark, KEY_TIMEOUT, lambda us: any(READ_OUT[after] in u for u in us))
        time.sleep(QUIET)  # deliberate: nothing more of the voltage may come in it
        utterances = OrcaLog.utterances(log.since(mark))
        voltages = [u for u in utterances if any(text in u for text in READ_OUT.values())]
        expected = [READ_OUT[after]] if after != position else []
        when = f"{key} ({READ_OUT[position]!r} -> {READ_OUT[after]!r})"
        if len(voltages) != len(expected) or any(READ_OUT[after] not in u for u in voltages):
            failures += 1
            print(f"FAIL: {when}: the screen reader said {utterances}, expected {expected} once")
        else:
            print(f"ok: {when}: the screen reader said {voltages or 'no voltage'}")
        position = after
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
