"""Reads the screenshots that xwd writes (X Window Dump, ZPixmap, true
colour), as Xvfb produces them, and writes them as PNG for people to look
at. The same layouts as XwdImage.cpp reads for the C++ checks.

  image = read("shot.xwd")   # image.width, image.height, image.rows: RGB bytes
  write_png(image, "shot.png")
  python3 xwd.py shot.xwd shot.png
"""
import struct
import sys
import zlib


class Image:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # one bytes object of width * 3 (R, G, B) per row

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])


def _channel_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    (header_size, version, pixmap_format, _depth, width, height, _x_offset, byte_order, _unit, _bit_order,
     _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_per_rgb,
     _entries, colours) = header[:20]
    bytes_per_pixel = bits_per_pixel // 8
    if version != 7 or pixmap_format != 2 or bytes_per_pixel not in (3, 4):
        raise ValueError(f"{path}: not a true-colour ZPixmap dump")
    start = header_size + colours * 12
    # Xvfb's 8-bit channels sit on byte boundaries: each channel is one byte
    # of the pixel, found from its mask and the server's byte order.
    offsets = []
    for mask in (red_mask, green_mask, blue_mask):
        byte = _channel_shift(mask) // 8
        offsets.append(bytes_per_pixel - 1 - byte if byte_order else byte)
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * bytes_per_pixel]
        rgb = bytearray(width * 3)
        for channel, offset in enumerate(offsets):
            rgb[channel::3] = row[offset::bytes_per_pixel]
        rows.append(bytes(rgb))
    return Image(width, height, rows)


def write_png(image, path):
    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload
                + struct.pack(">I", zlib.crc32(kind + payload) & 0xffffffff))
    raw = b"".join(b"\x00" + row for row in image.rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: xwd.py <shot.xwd> <shot.png>")
    write_png(read(sys.argv[1]), sys.argv[2])
