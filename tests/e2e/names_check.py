#!/usr/bin/python3
"""Holds two shots of the program's window, one with the names on the
picture and one without, to the core's table of the names (names_table):
the shots differ only inside the names' boxes, each text box holds drawn
text, and each disc is filled with its colour at its middle. The window
must be paused in between, so that nothing else moves.

  names_check.py --table TABLE.jsonl --lang cs --position 1 --zoom 2 --off OFF.xwd --on ON.xwd
"""
import argparse
import json
import sys

import xwd


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True, help="names_table's output")
    parser.add_argument("--lang", required=True)
    parser.add_argument("--position", type=int, required=True)
    parser.add_argument("--zoom", type=int, required=True)
    parser.add_argument("--off", required=True)
    parser.add_argument("--on", required=True)
    args = parser.parse_args()

    with open(args.table, encoding="utf-8") as table:
        rows = [json.loads(line) for line in table if line.strip()]
    row = next((r for r in rows if r["language"] == args.lang and r["position"] == args.position), None)
    if row is None:
        print(f"FAIL: the table has no row for {args.lang} at {args.position}")
        return 1
    off, on = xwd.read(args.off), xwd.read(args.on)
    if (off.width, off.height) != (on.width, on.height):
        print(f"FAIL: the shots are {off.width} x {off.height} and {on.width} x {on.height}")
        return 1

    z = args.zoom
    boxes = [[v * z for v in name["box"]] for name in row["names"]]

    def inside(x, y):
        return any(l <= x < l + w and t <= y < t + h for l, t, w, h in boxes)

    failures = []
    outside = []
    for y in range(on.height):
        if on.rows[y] == off.rows[y]:
            continue
        a, b = on.rows[y], off.rows[y]
        for x in range(on.width):
            if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3] and not inside(x, y):
                outside.append((x, y))
    if outside:
        x, y = outside[0]
        failures.append(f"{len(outside)} pixels changed outside every name's box, the first at ({x}, {y}): "
                        f"{off.pixel(x, y)} -> {on.pixel(x, y)}")

    for name, (l, t, w, h) in zip(row["names"], boxes):
        if l + w > on.width or t + h > on.height:
            failures.append(f"the box {name['box']} lies outside the {on.width} x {on.height} shot")
            continue
        if "disc" in name:
            middle = on.pixel(l + w // 2, t + h // 2)
            if list(middle) != name["disc"]:
                failures.append(f"the disc in {name['box']} is {middle} at its middle, not {tuple(name['disc'])}")
            continue
        drawn = sum(1 for y in range(t, t + h) for x in range(l, l + w) if on.pixel(x, y) != off.pixel(x, y))
        if drawn < 10 * z * z:
            text = name["text"] + name["subscript"] + name["after"]
            failures.append(f"the box {name['box']} of '{text}' holds {drawn} drawn pixels")

    where = f"{args.lang} at position {args.position}, zoom {z}"
    for failure in failures:
        print(f"FAIL: {where}: {failure}")
    if failures:
        return 1
    print(f"ok: {where}: {len(boxes)} names, drawn inside their boxes and nowhere else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
