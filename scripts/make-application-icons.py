#!/usr/bin/env python3
"""Draws the application's colour icons and icon families as simple glyphs and writes
their resource records.

Colour icons ('cicn', PNG files in resources/icons/):
  128 to 151      line-type icons: the dash pattern of line type 1 to 24 (32 x 16)
  1280 to 1970 step 10, 1980 to 2102, 3000 to 3009, 10000 to 10006, 10009 to 10012,
  30000 to 30004  menu and other icons: a coloured tile with the icon's number (16 x 16)
Icon families ('icns', resources/icons/family<N>.icns, PNG elements of 32 and 64 pixels):
  256 worksheet, 257 database, 258 viewer, 259 palette, 260 to 264 four further documents.
The records go to resources/rsrc/icons.rsrc.
Icon files of the icon table (75 general and 231 viewer files, PNG elements of 16 and 32
pixels) at the paths app/icons/IconFileLists.cpp lists, ":Resources:" being resources/:
  general files   a page with a band in a colour of its own and the slot's number
  viewer files    a coloured tile with the viewer icon's number
Only the standard library is used."""
import colorsys
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")
ICONS = os.path.join(RESOURCES, "icons")
RECORDS = os.path.join(RESOURCES, "rsrc", "icons.rsrc")
ICON_LISTS = os.path.join(HERE, "..", "app", "icons", "IconFileLists.cpp")

# The dash runs (ink, gap, ink, ...) of line types 1 to 24.
LINE_TYPES = [
    [64], [8, 8], [8, 3, 2, 3], [8, 2, 4, 2], [4, 4], [3, 5], [2, 2, 4, 2], [2, 2], [1, 1], [1, 3],
    [16, 7, 2, 7], [16, 6, 4, 6], [16, 5, 6, 5], [16, 4, 8, 4], [16, 3, 10, 3], [16, 2, 12, 2],
    [7, 2, 7, 7, 2, 7], [6, 4, 6, 6, 4, 6], [5, 6, 5, 5, 6, 5], [4, 8, 4, 4, 8, 4], [3, 10, 3, 3, 10, 3],
    [2, 12, 2, 2, 12, 2], [2, 5, 2, 5, 2, 2, 12, 2], [2, 4, 4, 4, 2, 2, 12, 2],
]

# A 3 x 5 font of the ten digits, rows top to bottom, bit 2 the left column.
DIGITS = {
    "0": [7, 5, 5, 5, 7], "1": [2, 6, 2, 2, 7], "2": [7, 1, 7, 4, 7], "3": [7, 1, 7, 1, 7], "4": [5, 5, 7, 1, 1],
    "5": [7, 4, 7, 1, 7], "6": [7, 4, 7, 5, 7], "7": [7, 1, 1, 1, 1], "8": [7, 5, 7, 5, 7], "9": [7, 5, 7, 1, 7],
}

FAMILIES = [
    (256, "worksheet", (0x8C, 0xBA, 0xE8)), (257, "database", (0xE0, 0xB0, 0x50)),
    (258, "viewer", (0x56, 0xD2, 0x56)), (259, "palette", (0xD7, 0x7F, 0x7F)),
    (260, "document 1", (0x7F, 0x7F, 0xFF)), (261, "document 2", (0xFF, 0x7F, 0xFF)),
    (262, "document 3", (0xBF, 0x82, 0x3F)), (263, "document 4", (0x60, 0x60, 0x60)),
    (264, "document 5", (0xEF, 0x43, 0x43)),
]


def png(width, height, pixels):
    """PNG bytes of RGBA rows (lists of (r, g, b, a))."""
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def blank(width, height, colour=(0, 0, 0, 0)):
    return [[colour for _ in range(width)] for _ in range(height)]


def line_type_icon(runs):
    width, height = 32, 16
    pixels = blank(width, height, (255, 255, 255, 255))
    mask, run, left = [], 0, runs[0]
    for _ in range(width):
        while left == 0:
            run = (run + 1) % len(runs)
            left = runs[run]
        mask.append(run % 2 == 0)
        left -= 1
    for x in range(width):
        if mask[x]:
            for y in (7, 8):
                pixels[y][x] = (0, 0, 0, 255)
    return png(width, height, pixels)


def numbered_tile(number):
    """A rounded coloured tile with the last three digits of the number in white."""
    size = 16
    hue = (number * 0.618033988749895) % 1.0
    r, g, b = (int(c * 255) for c in colorsys.hsv_to_rgb(hue, 0.55, 0.85))
    pixels = blank(size, size)
    for y in range(size):
        for x in range(size):
            corner = (x in (0, size - 1)) and (y in (0, size - 1))
            if not corner:
                pixels[y][x] = (r, g, b, 255)
    text = str(number)[-3:]
    x0 = (size - (4 * len(text) - 1)) // 2
    for i, ch in enumerate(text):
        for row, bits in enumerate(DIGITS[ch]):
            for col in range(3):
                if bits & (4 >> col):
                    pixels[5 + row][x0 + 4 * i + col] = (255, 255, 255, 255)
    return png(size, size, pixels)


def page_icon(size, colour):
    """A white page with a folded corner and a coloured band."""
    pixels = blank(size, size)
    left, right, top, bottom = size // 8, size - size // 8 - 1, size // 16, size - size // 16 - 1
    fold = size // 4
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - (right - fold) > y - top:
                continue  # the cut corner
            edge = x in (left, right) or y in (top, bottom) or x - (right - fold) == y - top
            pixels[y][x] = (40, 40, 40, 255) if edge else (255, 255, 255, 255)
    band_top, band_bottom = top + size // 3, top + size // 3 + size // 4
    for y in range(band_top, band_bottom):
        for x in range(left + 1, right):
            pixels[y][x] = colour + (255,)
    return png(size, size, pixels)


def icon_family(colour):
    elements = [(b"icp5", page_icon(32, colour)), (b"icp6", page_icon(64, colour))]
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in elements)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def page_with_number(size, colour, number):
    """The page glyph with the number in its band (16 pixels wide and up)."""
    pixels = blank(size, size)
    left, right, top, bottom = 1, size - 2, 0, size - 1
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            pixels[y][x] = (40, 40, 40, 255) if edge else (255, 255, 255, 255)
    scale = size // 16
    band_top = size // 2 - 4 * scale
    for y in range(band_top, band_top + 7 * scale):
        for x in range(left + 1, right):
            pixels[y][x] = colour + (255,)
    text = str(number)[-3:]
    x0 = (size - scale * (4 * len(text) - 1)) // 2
    for i, ch in enumerate(text):
        for row, bits in enumerate(DIGITS[ch]):
            for col in range(3):
                if bits & (4 >> col):
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[band_top + scale + row * scale + dy][x0 + scale * (4 * i + col) + dx] = (255, 255, 255, 255)
    return pixels


def icns_of(elements):
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in elements)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def table_icon(number, colour):
    return icns_of([(b"icp4", png(16, 16, page_with_number(16, colour, number))),
                    (b"icp5", png(32, 32, page_with_number(32, colour, number)))])


def icon_table_files():
    """The (path below resources/, number shown, list) of every icon file of the icon table."""
    with open(ICON_LISTS) as f:
        text = f.read()
    general = text[text.index("kGeneralIconFiles["):text.index("kViewerIconFiles[")]
    viewer = text[text.index("kViewerIconFiles["):]
    found = re.compile(r'"(:Resources:[^"]+)"')
    out = []
    for kind, part, first in (("general", general, 9), ("viewer", viewer, 0)):
        for i, path in enumerate(found.findall(part)):
            out.append((path[len(":Resources:"):].replace(":", "/"), first + i, kind))
    return out


def colour_icon_numbers():
    numbers = list(range(1280, 1971, 10)) + list(range(1980, 2103))
    numbers += list(range(3000, 3010)) + list(range(10000, 10007)) + list(range(10009, 10013))
    numbers += list(range(30000, 30005))
    return numbers


def main():
    os.makedirs(ICONS, exist_ok=True)
    lines = ["# Colour icons and icon families of the application, drawn as simple glyphs by",
             "# scripts/make-application-icons.py. Line-type icons 128 to 151 show their dash pattern."]
    for n, runs in enumerate(LINE_TYPES):
        number = 128 + n
        name = "cicn%d.png" % number
        with open(os.path.join(ICONS, name), "wb") as f:
            f.write(line_type_icon(runs))
        lines.append('cicn %d "icons/%s"' % (number, name))
    for number in colour_icon_numbers():
        name = "cicn%d.png" % number
        with open(os.path.join(ICONS, name), "wb") as f:
            f.write(numbered_tile(number))
        lines.append('cicn %d "icons/%s"' % (number, name))
    lines.append("# Icon families: 256 worksheet, 257 database, 258 viewer, 259 palette, 260 to 264 documents.")
    for number, _, colour in FAMILIES:
        name = "family%d.icns" % number
        with open(os.path.join(ICONS, name), "wb") as f:
            f.write(icon_family(colour))
        lines.append('icns %d "icons/%s"' % (number, name))
    with open(RECORDS, "w") as f:
        f.write("\n".join(lines) + "\n")
    for path, number, kind in icon_table_files():
        hue = (number * 0.618033988749895 + (0.3 if kind == "viewer" else 0.0)) % 1.0
        colour = tuple(int(c * 255) for c in colorsys.hsv_to_rgb(hue, 0.6, 0.8))
        target = os.path.join(RESOURCES, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(table_icon(number, colour))


if __name__ == "__main__":
    main()
