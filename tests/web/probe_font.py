"""A font made for one check: it maps every character it is given to one
glyph, an empty box far wider than any letter, so that a text measured in
`<stack>, Probe` comes out that wide wherever the stack has no glyph for a
character and the browser falls back to the probe before its own fallback.

    data = probe_font(characters)   # the bytes of a TrueType font
    PROBE_ADVANCE                    # the glyph's width, in em
"""
import struct

UNITS_PER_EM = 1000
PROBE_ADVANCE = 8  # em; no letter of any script is nearly as wide
ASCENT, DESCENT = 800, -200


def _table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def _glyph_box():
    """A square, the one glyph: one contour of four on-curve points."""
    points = [(100, 0), (100, 700), (700, 700), (700, 0)]
    deltas, last = [], (0, 0)
    for x, y in points:
        deltas.append((x - last[0], y - last[1]))
        last = (x, y)
    glyph = struct.pack(">hhhhh", 1, 100, 0, 700, 700)
    glyph += struct.pack(">H", len(points) - 1)       # the contour's last point
    glyph += struct.pack(">H", 0)                     # no instructions
    glyph += bytes([0x01] * len(points))              # on the curve, coordinates as words
    glyph += b"".join(struct.pack(">h", dx) for dx, _ in deltas)
    glyph += b"".join(struct.pack(">h", dy) for _, dy in deltas)
    return glyph + b"\0" * (-len(glyph) % 4)


def _name_table(family):
    records, strings = [], b""
    for name_id, text in ((1, family), (2, "Regular"), (4, family), (6, family)):
        encoded = text.encode("utf-16-be")
        records.append(struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings)))
        strings += encoded
    return struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)) + b"".join(records) + strings


def probe_font(characters, family="Probe"):
    """The font's bytes; `characters` is any iterable of one-character strings."""
    codes = sorted({ord(c) for c in characters})
    advance = PROBE_ADVANCE * UNITS_PER_EM
    box = _glyph_box()
    glyphs = 2  # .notdef, empty, and the box

    # Format 12, one group for each character, each to glyph 1.
    groups = b"".join(struct.pack(">III", code, code, 1) for code in codes)
    subtable = struct.pack(">HHIII", 12, 0, 16 + len(groups), 0, len(codes)) + groups
    cmap = struct.pack(">HH", 0, 1) + struct.pack(">HHI", 3, 10, 12) + subtable

    tables = {
        b"cmap": cmap,
        b"glyf": box,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                             UNITS_PER_EM, 0, 0, 100, 0, 700, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhh4hhH", 0x00010000, ASCENT, DESCENT, 0, advance, 0, 0, 700,
                             1, 0, 0, 0, 0, 0, 0, 0, glyphs),
        b"hmtx": struct.pack(">HhHh", advance, 0, advance, 100),
        b"loca": struct.pack(">HHH", 0, 0, len(box) // 2),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, glyphs, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": _name_table(family),
        b"OS/2": struct.pack(">HhHHHhhhhhhhhhhh10sIIII4sHHHhhhHHIIhhHHH",
                             4, advance, 400, 5, 0, 650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0,
                             b"\0" * 10, 0, 0, 0, 0, b"TEST", 0x40, min(codes[0], 0xFFFF),
                             min(codes[-1], 0xFFFF), ASCENT, DESCENT, 0, ASCENT, -DESCENT, 1, 0,
                             500, 700, 0, 32, 1),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }

    tags = sorted(tables)
    count = len(tags)
    power = 1 << (count.bit_length() - 1)
    header = struct.pack(">IHHHH", 0x00010000, count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    offset = len(header) + 16 * count
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, _table_checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    # head's checkSumAdjustment makes the whole font sum to the magic number.
    head_at = struct.unpack_from(">I", directory, 16 * tags.index(b"head") + 8)[0]
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - _table_checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)
