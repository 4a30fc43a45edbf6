#!/usr/bin/python3
"""Packs the page that emcc linked into one self-contained file, in place:
its JavaScript and its WebAssembly go in deflated (raw deflate, which has no
header, so no time or name; by zopfli, the smallest deflate) and written in
base 85, where the page's loader
(toolkit/web/shell.html) reads them back, inflates them with the browser's
own DecompressionStream and runs them. Base 85 takes five characters for
four bytes where base64 takes five and a third; its digits are the printable
ASCII characters but for those that HTML or a script could read as anything
but a digit, "<" among them, so no digits can end the element they are in.
The same input gives the same bytes, whoever packs it, wherever. The page's
build (app/CMakeLists.txt) runs it after each link.

  pack_page.py <page.html>      (beside it: page.js and page.wasm)
"""
import base64
import pathlib
import re
import subprocess
import sys
import tempfile
import zlib

# Where the shell keeps the JavaScript and the WebAssembly.
JAVASCRIPT = "@JAVASCRIPT@"
WEBASSEMBLY = "@WEBASSEMBLY@"
# The 85 digits, in the order of their values, as the loader has them.
DIGITS = "!#$%()*+,-.0123456789:;?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_abcdefghijklmnopqrstuvwxyz{|}~"
# Python's base 85 (RFC 1924) has the same groups in other digits: four
# bytes are five digits, most significant first; a last group of n bytes is
# its first n + 1 digits.
RFC1924 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-;<=>?@^_`{|}~"
TO_DIGITS = str.maketrans(RFC1924, DIGITS)
FROM_DIGITS = str.maketrans(DIGITS, RFC1924)


def occurs_once(text, old, page):
    if text.count(old) != 1:
        sys.exit(f"{page}: '{old}' does not occur exactly once; is it the page this script packs?")


def replace_once(text, old, new, page):
    occurs_once(text, old, page)
    return text.replace(old, new)


def deflated(data):
    """Raw deflate, as small as zopfli makes it: a twelfth smaller than
    zlib's best, and the same bytes every time."""
    with tempfile.TemporaryDirectory() as folder:
        part = pathlib.Path(folder) / "part"
        part.write_bytes(data)
        return subprocess.run(["zopfli", "--deflate", "-c", str(part)], check=True, capture_output=True).stdout


def base85(data):
    return base64.b85encode(data).decode("ascii").translate(TO_DIGITS)


def packed(data):
    text = base85(deflated(data))
    # Read back through the digits, so that a slip in them never reaches a page.
    inflater = zlib.decompressobj(wbits=-15)
    back = inflater.decompress(base64.b85decode(text.translate(FROM_DIGITS))) + inflater.flush()
    if back != data or not inflater.eof:
        sys.exit("the packed program does not read back as itself")
    return text


def pack(page):
    script = page.with_suffix(".js")
    wasm = page.with_suffix(".wasm")
    text = page.read_text(encoding="utf-8")
    # The loader runs the JavaScript: the tag that emcc put in the shell for
    # it goes.
    tag = f'<script async type="text/javascript" src="{script.name}"></script>\n'
    text = replace_once(text, tag, "", page)
    places = {JAVASCRIPT: packed(script.read_bytes()), WEBASSEMBLY: packed(wasm.read_bytes())}
    for place in places:
        occurs_once(text, place, page)
    # In one pass, so that no digits of one are taken for the other's place.
    text = re.sub("|".join(map(re.escape, places)), lambda match: places[match.group()], text)
    page.write_text(text, encoding="utf-8", newline="\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    page = pathlib.Path(sys.argv[1])
    try:
        pack(page)
    except BaseException:
        # A page left unpacked would pass for a linked one: without it, the
        # next build links and packs again.
        page.unlink(missing_ok=True)
        raise


if __name__ == "__main__":
    main()
