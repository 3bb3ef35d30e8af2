#!/usr/bin/env python3
"""Draws the viewer's cursors as 16 x 16 glyphs (black ink with a white outline, so they
show on any page) and writes their resource records.

  5000 lasso            5001 Z-zoom          5002 to 5004 spare zoom marks
  5005 text line        5006 marquee         5007 over an axis
  5008 X-zoom           5009 text frame      5010 to 5013 handle cursors
                                             (left-right, up-down, rising and falling diagonals)
  5014 table            5015 M-zoom          5016 to 5018 spare marks
  5019 X-zoom lasso
The PNG files go to resources/cursors/, the records to resources/rsrc/cursors.rsrc.
Only the standard library is used."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")
CURSORS = os.path.join(RESOURCES, "cursors")
RECORDS = os.path.join(RESOURCES, "rsrc", "cursors.rsrc")
SIZE = 16


class Glyph:
    def __init__(self):
        self.ink = set()

    def dot(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.ink.add((x, y))

    def line(self, x0, y0, x1, y1, dashed=False):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, n = dx + dy, 0
        while True:
            if not dashed or n % 3 != 2:
                self.dot(x0, y0)
            n += 1
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, l, t, r, b, dashed=False):
        self.line(l, t, r, t, dashed)
        self.line(r, t, r, b, dashed)
        self.line(r, b, l, b, dashed)
        self.line(l, b, l, t, dashed)

    def circle(self, cx, cy, radius):
        x, y, err = radius, 0, 1 - radius
        while x >= y:
            for a, b in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.dot(cx + a, cy + b)
            y += 1
            if err < 0:
                err += 2 * y + 1
            else:
                x -= 1
                err += 2 * (y - x) + 1

    def png(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                if (x, y) in self.ink:
                    row += bytes((0, 0, 0, 255))
                elif any((x + i, y + j) in self.ink for i in (-1, 0, 1) for j in (-1, 0, 1)):
                    row += bytes((255, 255, 255, 255))
                else:
                    row += bytes((0, 0, 0, 0))
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def cross(g, cx=7, cy=7, arm=7):
    g.line(cx - arm, cy, cx + arm, cy)
    g.line(cx, cy - arm, cx, cy + arm)


def lens(g, letter):
    g.circle(6, 6, 5)
    g.line(10, 10, 14, 14)
    g.line(11, 10, 15, 14)
    letter(g)


def arrow_pair(g, x0, y0, x1, y1):
    g.line(x0, y0, x1, y1)
    for (ax, ay, bx, by) in ((x0, y0, x1, y1), (x1, y1, x0, y0)):
        ux, uy = (bx > ax) - (bx < ax), (by > ay) - (by < ay)
        g.line(ax, ay, ax + 3 * ux - 3 * uy if uy else ax + 3 * ux, ay + 3 * uy + 3 * ux if ux else ay + 3 * uy)
        g.line(ax, ay, ax + 3 * ux + 3 * uy if uy else ax + 3 * ux, ay + 3 * uy - 3 * ux if ux else ay + 3 * uy)


def draw(number):
    g = Glyph()
    hot = (7, 7)
    if number in (5000, 5019):                  # lasso (and the X-zoom lasso with its bar)
        g.circle(8, 6, 5)
        g.line(4, 10, 2, 14)
        hot = (14, 2)
        if number == 5019:
            g.line(9, 13, 15, 13)
            g.line(9, 12, 9, 14)
            g.line(15, 12, 15, 14)
    elif number in (5001, 5002, 5003, 5004, 5008, 5015):   # zoom lenses with their axis mark
        marks = {
            5001: lambda g: (g.line(4, 4, 8, 4), g.line(8, 4, 4, 8), g.line(4, 8, 8, 8)),
            5008: lambda g: (g.line(4, 4, 8, 8), g.line(8, 4, 4, 8)),
            5015: lambda g: (g.line(4, 8, 4, 4), g.line(4, 4, 6, 6), g.line(6, 6, 8, 4), g.line(8, 4, 8, 8)),
        }
        lens(g, marks.get(number, lambda g: g.line(4, 6, 8, 6)))
        hot = (6, 6)
    elif number == 5005:                        # text line: an I-beam
        g.line(7, 2, 7, 13)
        g.line(5, 2, 9, 2)
        g.line(5, 13, 9, 13)
        g.line(5, 8, 9, 8)
        hot = (10, 7)
    elif number == 5006:                        # marquee: a cross with a dashed box
        cross(g, 4, 4, 4)
        g.rect(6, 6, 14, 14, dashed=True)
        hot = (4, 4)
    elif number == 5007:                        # over an axis: a pointing arrow and an axis
        for i in range(8):
            g.line(1, 1 + i, 1 + i, 1 + i)
        g.line(9, 12, 15, 12)
        g.line(9, 10, 9, 15)
        hot = (1, 1)
    elif number == 5009:                        # text frame: an I-beam in a frame
        g.rect(1, 1, 14, 14)
        g.line(7, 4, 7, 11)
        g.line(5, 4, 9, 4)
        g.line(5, 11, 9, 11)
    elif number == 5010:
        arrow_pair(g, 1, 7, 14, 7)
    elif number == 5011:
        arrow_pair(g, 7, 1, 7, 14)
    elif number == 5012:                        # rising diagonal
        g.line(2, 13, 13, 2)
        g.line(13, 2, 9, 2)
        g.line(13, 2, 13, 6)
        g.line(2, 13, 6, 13)
        g.line(2, 13, 2, 9)
    elif number == 5013:                        # falling diagonal
        g.line(2, 2, 13, 13)
        g.line(2, 2, 6, 2)
        g.line(2, 2, 2, 6)
        g.line(13, 13, 9, 13)
        g.line(13, 13, 13, 9)
    elif number == 5014:                        # table: a small grid
        g.rect(1, 3, 14, 12)
        g.line(1, 6, 14, 6)
        g.line(1, 9, 14, 9)
        g.line(6, 3, 6, 12)
        g.line(10, 3, 10, 12)
        hot = (1, 3)
    else:                                       # spare marks: a plain cross
        cross(g)
    return g, hot


def main():
    os.makedirs(CURSORS, exist_ok=True)
    lines = ["# The viewer's cursors, drawn by scripts/make-viewer-cursors.py."]
    for number in range(5000, 5020):
        glyph, (h, v) = draw(number)
        name = "cursor%d.png" % number
        with open(os.path.join(CURSORS, name), "wb") as out:
            out.write(glyph.png())
        lines.append('cursor %d "cursors/%s" hot %d %d' % (number, name, v, h))
    with open(RECORDS, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
