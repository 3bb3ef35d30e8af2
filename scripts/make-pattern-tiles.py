#!/usr/bin/env python3
"""Draws the QuickDraw tiles of the Quartz fill patterns: one PNG per pattern of
resources/Quartz_Patterns/Quartz_Pattern_Defs, in file order, as resources/patterns/
ppat<992 + n>.png (black ink on white, one cell, anti-aliased), and writes the resource
records 'ppat' 992, 993, ... into resources/rsrc/patterns.rsrc, so that pattern number n
looks alike in QuickDraw and Quartz drawing. Only the standard library is used."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")
DEFS = os.path.join(RESOURCES, "Quartz_Patterns", "Quartz_Pattern_Defs")
FIRST_ID = 992
SAMPLES = 4

KINDS = ["polyline", "polygon", "oval", "filledoval", "northhalfoval", "southhalfoval", "easthalfoval",
         "westhalfoval", "northeastquarteroval", "southeastquarteroval", "southwestquarteroval",
         "northwestquarteroval", "northhalffilledoval", "southhalffilledoval", "easthalffilledoval",
         "westhalffilledoval", "northeastquarterfilledoval", "southeastquarterfilledoval",
         "southwestquarterfilledoval", "northwestquarterfilledoval"]
# The part of the unit circle each oval kind covers, as a test on (u, v).
SECTORS = {
    "oval": lambda u, v: True, "filledoval": lambda u, v: True,
    "northhalf": lambda u, v: v >= 0, "southhalf": lambda u, v: v <= 0,
    "easthalf": lambda u, v: u >= 0, "westhalf": lambda u, v: u <= 0,
    "northeastquarter": lambda u, v: u >= 0 and v >= 0, "southeastquarter": lambda u, v: u >= 0 and v <= 0,
    "southwestquarter": lambda u, v: u <= 0 and v <= 0, "northwestquarter": lambda u, v: u <= 0 and v >= 0,
}


def read_patterns(path):
    """The patterns of a well-formed definition file: (width, height, elements)."""
    patterns, settings, elements, keyword, points, depth = [], None, [], None, [], 0
    for raw in open(path):
        line = raw.replace("\t", " ").split("//")[0].strip()
        if not line:
            continue
        low = line.lower()
        if low == "pattern":
            settings = {"cell": (16.0, 16.0), "thickness": 1.0}
            elements = []
        elif line.startswith("{"):
            depth += 1
        elif line.startswith("}"):
            depth -= 1
            if depth == 1 and keyword in KINDS:
                elements.append((keyword, points, settings["thickness"]))
            if depth == 0 and elements:
                patterns.append((settings["cell"][0], settings["cell"][1], elements))
            keyword = None
        elif depth == 1:
            keyword, points = low, []
        elif depth == 2:
            numbers = [float(x) for x in line.split()]
            if keyword == "celldimensions":
                settings["cell"] = (numbers[0], numbers[1])
            elif keyword == "linethickness":
                settings["thickness"] = numbers[0]
            elif keyword in KINDS:
                points.append((numbers[0], numbers[1]))
    return patterns


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_polygon(px, py, pts):
    inside, j = False, len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi <= py < yj) or (yj <= py < yi):
            if px < xi + (xj - xi) * (py - yi) / (yj - yi):
                inside = not inside
        j = i
    return inside


def covered(px, py, w, h, elements):
    for kind, points, thickness in elements:
        pts = [(w * x, h * y) for x, y in points]
        if not pts:
            continue
        if kind == "polyline":
            if any(segment_distance(px, py, *pts[i], *pts[i + 1]) <= thickness / 2 for i in range(len(pts) - 1)):
                return True
        elif kind == "polygon":
            if len(pts) >= 3 and inside_polygon(px, py, pts):
                return True
        elif len(pts) >= 2:
            (a, b), (c, d) = pts[0], pts[1]
            sx, sy = (c - a) * 0.5, (d - b) * 0.5
            if sx == 0 or sy == 0:
                continue
            u, v = (px - a - sx) / sx, (py - b - sy) / sy
            r = math.hypot(u, v)
            filled = "filled" in kind
            sector = SECTORS[kind.replace("filledoval", "").replace("oval", "") or kind]
            if not sector(u, v):
                continue
            if filled and r <= 1:
                return True
            if not filled and abs(r - 1) * min(abs(sx), abs(sy)) <= thickness / 2:
                return True
    return False


def tile(w, h, elements):
    rows = []
    for row in range(h):
        line = bytearray()
        for col in range(w):
            hits = 0
            for i in range(SAMPLES):
                for j in range(SAMPLES):
                    px = col + (i + 0.5) / SAMPLES
                    py = h - (row + (j + 0.5) / SAMPLES)  # y grows up in the cell
                    hits += covered(px, py, w, h, elements)
            grey = round(255 * (1 - hits / (SAMPLES * SAMPLES)))
            line += bytes((grey, grey, grey))
        rows.append(bytes(line))
    return rows


def write_png(path, width, rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    os.makedirs(os.path.join(RESOURCES, "patterns"), exist_ok=True)
    records = ["# The QuickDraw tiles of the Quartz fill patterns: 'ppat' 992 + n shows Quartz pattern n.",
               "# Made by scripts/make-pattern-tiles.py from Quartz_Patterns/Quartz_Pattern_Defs."]
    for n, (w, h, elements) in enumerate(read_patterns(DEFS)):
        name = "patterns/ppat%d.png" % (FIRST_ID + n)
        write_png(os.path.join(RESOURCES, name), int(w), tile(int(w), int(h), elements))
        records.append('ppat %d "%s"' % (FIRST_ID + n, name))
    with open(os.path.join(RESOURCES, "rsrc", "patterns.rsrc"), "w", newline="\n") as f:
        f.write("\n".join(records) + "\n")


if __name__ == "__main__":
    main()
