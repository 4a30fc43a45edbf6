#!/usr/bin/python3
"""Reads the caption under the picture off the accessibility tree of the
running program, as a screen reader would, and holds it to the core's table
(names_table): D shows it, with the state's description as its text, and
the client area grows by its height; Right changes its text, which the
screen reader (Orca, logging instead of speaking) does not read out; D again
takes it out of the tree and the window back to its designed size. With
--shown the program was started with the caption on, and the test stops
after checking it. run_caption_test.sh starts the program and the screen
reader.

  caption_check.py --pid PID --window XID --table TABLE.jsonl --orca-pid PID --orca-log FILE [--shown]
"""
import argparse
import json
import subprocess
import sys

import accessibility_check as a11y
from accessibility_check import Atspi, OrcaLog, fail, fresh, pump

DESIGNED = (873, 489)


def client_size(window):
    """The window's client area, as the X server has it."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    size = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Width", "Height"):
            size[key] = int(value)
    return size.get("Width"), size.get("Height")


def labels_with_text(pid):
    application = a11y.find_application(pid)
    if application is None:
        return []
    return [obj for obj in a11y.descendants(fresh(application))
            if fresh(obj).get_role() == Atspi.Role.LABEL and a11y.text_of(obj) is not None]


def captions(pid, descriptions):
    """The labels whose text is one of the descriptions."""
    return [label for label in labels_with_text(pid) if a11y.text_of(label) in descriptions]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--orca-pid", type=int)
    parser.add_argument("--orca-log")
    parser.add_argument("--shown", action="store_true", help="started with the caption shown")
    args = parser.parse_args()

    with open(args.table, encoding="utf-8") as table:
        rows = [json.loads(line) for line in table if line.strip()]
    description = {row["position"]: row["caption"]["text"] for row in rows if row["language"] == "cs"}
    box = next(row["caption"]["box"] for row in rows if row["language"] == "cs")
    everything = set(description.values())
    captioned = (DESIGNED[0], DESIGNED[1] + box[3])

    pump(a11y.APPEAR_TIMEOUT, lambda: a11y.find_application(args.pid) is not None)
    if a11y.find_application(args.pid) is None:
        fail("the program did not appear in the accessibility tree")
        return 1

    def shows(position, size):
        found = captions(args.pid, everything)
        return (len(found) == 1 and a11y.text_of(found[0]) == description[position]
                and client_size(args.window) == size)

    def report(when, position):
        found = [a11y.text_of(label)[:50] for label in captions(args.pid, everything)]
        fail(f"{when}: the tree holds the captions {found} and the client area is "
             f"{client_size(args.window)}; expected the description of position {position} and {captioned}")

    if args.shown:
        if pump(a11y.KEY_TIMEOUT, lambda: shows(0, captioned)):
            print(f"ok: started with the caption: it reads '{description[0][:40]}...', the client area is "
                  f"{captioned[0]} x {captioned[1]}", flush=True)
        else:
            report("started with the caption", 0)
        return 1 if a11y.failures else 0

    log = OrcaLog(args.orca_log)

    def orca_up():
        return a11y.screen_reader_ready(log) and a11y.application_named("orca") is not None

    pump(a11y.APPEAR_TIMEOUT, orca_up)
    if not orca_up():
        fail("the screen reader did not start")
        return 1

    if captions(args.pid, everything) or client_size(args.window) != DESIGNED:
        fail(f"at start the tree holds a caption, or the client area is {client_size(args.window)}")
    else:
        print(f"ok: at start no caption is in the tree, and the client area is {DESIGNED[0]} x {DESIGNED[1]}",
              flush=True)

    subprocess.run(["xdotool", "key", "d"], check=True)
    if pump(a11y.KEY_TIMEOUT, lambda: shows(0, captioned)):
        print(f"ok: D: the caption reads '{description[0][:40]}...', the client area is "
              f"{captioned[0]} x {captioned[1]}", flush=True)
    else:
        report("D", 0)
    # What the screen reader says of the caption showing is not Right's.
    if not a11y.settle(log):
        fail("the screen reader does not fall silent after D")

    mark = log.mark()
    subprocess.run(["xdotool", "key", "Right"], check=True)
    if pump(a11y.KEY_TIMEOUT, lambda: shows(1, captioned)):
        print(f"ok: Right: the caption reads '{description[1][:40]}...'", flush=True)
    else:
        report("Right", 1)
    pump(a11y.QUIET)  # deliberate: the caption must not be read out in it
    said = OrcaLog.utterances(log.since(mark))
    # The description's first sentence would come with it.
    first = description[1].split(":")[0]
    if any(first in utterance for utterance in said):
        fail(f"Right: the screen reader read the caption out: {said}")
    elif not said:
        fail("Right: the screen reader said nothing at all, so the check that it does not read the caption "
             "proves nothing")
    else:
        print(f"ok: Right: the screen reader says {said}, not the caption", flush=True)

    subprocess.run(["xdotool", "key", "d"], check=True)
    if pump(a11y.KEY_TIMEOUT, lambda: not captions(args.pid, everything) and client_size(args.window) == DESIGNED):
        print(f"ok: D again: no caption in the tree, the client area is {DESIGNED[0]} x {DESIGNED[1]}",
              flush=True)
    else:
        fail(f"D again: the tree holds {len(captions(args.pid, everything))} captions and the client area is "
             f"{client_size(args.window)}")
    return 1 if a11y.failures else 0


if __name__ == "__main__":
    sys.exit(main())
