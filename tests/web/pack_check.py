#!/usr/bin/python3
"""The page's packing against its own loader, in node: scripts/pack_page.py
packs a small script and a small WebAssembly module into the real shell, and
the shell's loader reads them back, runs the script and instantiates the
module. The payloads' lengths vary so that every length of a last group of
base-85 digits occurs in both, and every byte must come back as it went in.

  pack_check.py <node>
"""
import json
import pathlib
import random
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import pack_page  # noqa: E402

# The shell's loader, run where `document` is a stand-in holding the packed
# parts; the script it inserts runs at once, as in a page.
HARNESS = """
const vm = require('vm');
const parts = %(parts)s;
globalThis.document = {
    getElementById: (id) => ({textContent: parts[id]}),
    createElement: () => ({}),
    body: {appendChild: (script) => vm.runInThisContext(script.textContent)},
};
vm.runInThisContext(%(loader)s);
"""

# The packed script hands the loader's Module its module's imports and
# prints what came back: its own text, and the module's export and section.
SCRIPT = """
Module.instantiateWasm({}, (instance, module) => console.log(JSON.stringify({
    text: %(text)s,
    answer: instance.exports.answer(),
    section: [...new Uint8Array(WebAssembly.Module.customSections(module, 'pad')[0])],
})));
"""


def leb128(number):
    out = bytearray()
    while True:
        byte = number & 0x7F
        number >>= 7
        out.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(out)


def section(kind, body):
    return bytes([kind]) + leb128(len(body)) + body


def module(pad):
    """A module that exports answer() = 42, and carries `pad` in a custom section."""
    name = b"pad"
    return (b"\0asm\1\0\0\0"
            + section(1, b"\x01\x60\x00\x01\x7f")  # one type: () -> i32
            + section(3, b"\x01\x00")  # one function of it
            + section(7, b"\x01\x06answer\x00\x00")  # exported as "answer"
            + section(10, b"\x01\x04\x00\x41\x2a\x0b")  # i32.const 42
            + section(0, leb128(len(name)) + name + pad))


def loader():
    shell = (ROOT / "toolkit/web/shell.html").read_text(encoding="utf-8")
    scripts = re.findall(r"<script>\n(.*?)</script>", shell, re.S)
    found = [script for script in scripts if "instantiateWasm" in script]
    if len(found) != 1:
        sys.exit("the shell has no one loader script")
    return found[0]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    node = sys.argv[1]
    generator = random.Random(85)
    problems = []
    digits = pack_page.DIGITS
    if len(set(digits)) != 85 or set(digits) & set("<>&'\"\\/=` \t\n") or not digits.isascii():
        problems.append(f"the digits {digits!r} are not 85 printable ASCII characters that mean nothing else")
    tails = {"javascript": set(), "webassembly": set()}
    for length in range(24):
        # Random bytes deflate to about their own length: each length moves
        # the packed lengths on by about one.
        text = "".join(generator.choice("abcdefghijklmnopqrstuvwxyz0123456789 ") for _ in range(length * 7))
        pad = bytes(generator.randrange(256) for _ in range(length * 3))
        script = SCRIPT % {"text": json.dumps(text)}
        parts = {"javascript": pack_page.packed(script.encode()),
                 "webassembly": pack_page.packed(module(pad))}
        for name, packed in parts.items():
            tails[name].add(len(packed) % 5)
        run = subprocess.run([node, "-e", HARNESS % {"parts": json.dumps(parts), "loader": json.dumps(loader())}],
                             capture_output=True, text=True, timeout=30)
        try:
            came = json.loads(run.stdout)
        except ValueError:
            problems.append(f"case {length}: the loader printed {run.stdout!r}, {run.stderr.strip()!r}")
            continue
        want = {"text": text, "answer": 42, "section": list(pad)}
        if came != want:
            problems.append(f"case {length}: came back {came}, went in {want}")
    for name, seen in tails.items():
        # A last group of one digit cannot occur: it would be no byte.
        if seen != {0, 2, 3, 4}:
            problems.append(f"the {name}'s last groups had {sorted(seen)} digits, not each of 0, 2, 3 and 4")
    for problem in problems:
        print("FAIL", problem)
    if problems:
        sys.exit(1)
    print("ok: 24 scripts and modules packed, read back, run and instantiated")


if __name__ == "__main__":
    main()
