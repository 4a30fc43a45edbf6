#!/usr/bin/python3
"""Packs the page that emcc linked into one self-contained file, in place:
its script goes inline, and its WebAssembly goes in deflated (raw deflate,
which has no header, so no time or name) and in base64, where the page's
loader (toolkit/web/shell.html) inflates it with the browser's own
DecompressionStream. The same input gives the same bytes, whoever packs it,
wherever. The page's build (app/CMakeLists.txt) runs it after each link.

  pack_page.py <page.html>      (beside it: page.js and page.wasm)
"""
import base64
import pathlib
import sys
import zlib

# Where the shell keeps the WebAssembly, and the script tag that emcc puts
# in the shell for its JavaScript.
PLACE = "@PROGRAM@"


def replace_once(text, old, new, page):
    if text.count(old) != 1:
        sys.exit(f"{page}: '{old}' does not occur exactly once; is it the page this script packs?")
    return text.replace(old, new)


def deflated(data):
    packer = zlib.compressobj(level=9, method=zlib.DEFLATED, wbits=-15, memLevel=9)
    return packer.compress(data) + packer.flush()


def pack(page):
    script = page.with_suffix(".js")
    wasm = page.with_suffix(".wasm")
    text = page.read_text(encoding="utf-8")
    program = script.read_text(encoding="utf-8")
    # An inline script ends at the first "</script"; emcc's output has none.
    if "</script" in program.lower():
        sys.exit(f"{script}: holds '</script', which would end the page's inline script")
    packed = base64.b64encode(deflated(wasm.read_bytes())).decode("ascii")
    text = replace_once(text, PLACE, packed, page)
    tag = f'<script async type="text/javascript" src="{script.name}"></script>'
    text = replace_once(text, tag, f"<script>\n{program}\n</script>", page)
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
