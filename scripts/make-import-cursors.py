#!/usr/bin/env python3
"""Draws the cursors of the shapefile picker's map tools as 16 x 16 PNG files in
resources/cursors/ (their records, with the hot spots, are in resources/rsrc/import.rsrc):
  5000  lasso: a loop with a short tail, hot spot at the tail's end (v 14, h 2)
  5006  marquee: a dotted square with a cross at its centre, hot spot at the centre (7, 7)
  5015  magnifier: a lens with a handle, hot spot at the lens's centre (6, 6)
Black strokes with a white outline, so they show on the map and on the white pane.
Only the standard library is used."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "cursors")
SIZE = 16


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def outlined(ink):
    """RGBA rows: the ink points black, their neighbours white, the rest clear."""
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for (h, v) in ink:
        for dv in (-1, 0, 1):
            for dh in (-1, 0, 1):
                if 0 <= h + dh < SIZE and 0 <= v + dv < SIZE and pixels[v + dv][h + dh][3] == 0:
                    pixels[v + dv][h + dh] = (255, 255, 255, 255)
    for (h, v) in ink:
        if 0 <= h < SIZE and 0 <= v < SIZE:
            pixels[v][h] = (0, 0, 0, 255)
    return pixels


def circle(ch, cv, r, start=0.0, end=2 * math.pi):
    points = set()
    steps = 96
    for k in range(steps + 1):
        a = start + (end - start) * k / steps
        points.add((round(ch + r * math.cos(a)), round(cv + r * math.sin(a))))
    return points


def line(h1, v1, h2, v2):
    n = max(abs(h2 - h1), abs(v2 - v1), 1)
    return {(round(h1 + (h2 - h1) * k / n), round(v1 + (v2 - v1) * k / n)) for k in range(n + 1)}


def lasso():
    return circle(9, 6, 5) | line(6, 10, 2, 14)


def marquee():
    ink = set()
    for k in range(1, 15, 2):
        ink |= {(k, 1), (k, 14), (1, k), (14, k)}
    return ink | line(5, 7, 9, 7) | line(7, 5, 7, 9)


def magnifier():
    return circle(6, 6, 4) | line(9, 9, 14, 14) | line(10, 9, 14, 13)


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, ink in ((5000, lasso()), (5006, marquee()), (5015, magnifier())):
        with open(os.path.join(OUT, "cursor%d.png" % number), "wb") as f:
            f.write(png(outlined(ink)))


if __name__ == "__main__":
    main()
