#!/usr/bin/env python3
"""Writes resources/Quartz_Patterns/Quartz_Pattern_Defs: the shipped Quartz fill patterns
(hatchings, cross-hatchings, dots, bricks, waves and a few more at several densities).
Run make-pattern-tiles.py afterwards so that the QuickDraw tiles follow the same list."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "Quartz_Patterns", "Quartz_Pattern_Defs")


def pattern(title, cell, items, thickness=None, cap=None):
    lines = ["// " + title, "Pattern", "{", "\tCellDimensions", "\t{", "\t\t%g %g" % cell, "\t}"]
    if thickness is not None:
        lines += ["\tLineThickness", "\t{", "\t\t%g" % thickness, "\t}"]
    if cap is not None:
        lines += ["\tLineCap", "\t{", "\t\t%d" % cap, "\t}"]
    for keyword, points in items:
        lines += ["\t" + keyword, "\t{"] + ["\t\t%g %g" % p for p in points] + ["\t}"]
    lines += ["}", ""]
    return lines


def hatch(kind, n):
    """Parallel lines across the cell: kind '/', '\\', '-' or '|'."""
    if kind == "/":
        return [("PolyLine", [(-0.5, -0.5), (1.5, 1.5)])]
    if kind == "\\":
        return [("PolyLine", [(-0.5, 1.5), (1.5, -0.5)])]
    if kind == "-":
        return [("PolyLine", [(-0.1, 0.5), (1.1, 0.5)])]
    return [("PolyLine", [(0.5, -0.1), (0.5, 1.1)])]


def dot(x, y, r):
    return ("FilledOval", [(x - r, y - r), (x + r, y + r)])


BRICKS = [
    ("PolyLine", [(-0.1, 0.25), (1.1, 0.25)]),
    ("PolyLine", [(-0.1, 0.75), (1.1, 0.75)]),
    ("PolyLine", [(0.25, 0.25), (0.25, 0.75)]),
    ("PolyLine", [(0.75, 0.75), (0.75, 1.1)]),
    ("PolyLine", [(0.75, -0.1), (0.75, 0.25)]),
]
WAVE = [
    ("NorthHalfOval", [(0, 0.25), (0.5, 0.75)]),
    ("SouthHalfOval", [(0.5, 0.25), (1, 0.75)]),
]

PATTERNS = [
    ("Diagonal hatching, wide", (16, 16), hatch("/", 1), 1),
    ("Diagonal hatching", (8, 8), hatch("/", 1), 1),
    ("Diagonal hatching, dense", (4, 4), hatch("/", 1), 0.75),
    ("Back-diagonal hatching, wide", (16, 16), hatch("\\", 1), 1),
    ("Back-diagonal hatching", (8, 8), hatch("\\", 1), 1),
    ("Back-diagonal hatching, dense", (4, 4), hatch("\\", 1), 0.75),
    ("Horizontal hatching, wide", (16, 16), hatch("-", 1), 1),
    ("Horizontal hatching", (8, 8), hatch("-", 1), 1),
    ("Horizontal hatching, dense", (4, 4), hatch("-", 1), 0.75),
    ("Vertical hatching, wide", (16, 16), hatch("|", 1), 1),
    ("Vertical hatching", (8, 8), hatch("|", 1), 1),
    ("Vertical hatching, dense", (4, 4), hatch("|", 1), 0.75),
    ("Square cross-hatching, wide", (16, 16), hatch("-", 1) + hatch("|", 1), 1),
    ("Square cross-hatching", (8, 8), hatch("-", 1) + hatch("|", 1), 1),
    ("Diagonal cross-hatching, wide", (16, 16), hatch("/", 1) + hatch("\\", 1), 1),
    ("Diagonal cross-hatching", (8, 8), hatch("/", 1) + hatch("\\", 1), 1),
    ("Dots, sparse", (16, 16), [dot(0.5, 0.5, 0.125)], None),
    ("Dots", (8, 8), [dot(0.5, 0.5, 0.2)], None),
    ("Dots, dense", (4, 4), [dot(0.5, 0.5, 0.25)], None),
    ("Staggered dots", (16, 16), [dot(0.25, 0.25, 0.12), dot(0.75, 0.75, 0.12)], None),
    ("Large dots", (16, 16), [dot(0.5, 0.5, 0.3)], None),
    ("Rings", (16, 16), [("Oval", [(0.2, 0.2), (0.8, 0.8)])], 1),
    ("Bricks, large", (32, 16), BRICKS, 1),
    ("Bricks", (16, 16), BRICKS, 1),
    ("Bricks, small", (8, 8), BRICKS, 0.75),
    ("Waves, long", (32, 16), WAVE, 1),
    ("Waves", (16, 16), WAVE, 1),
    ("Waves, short", (8, 8), WAVE, 0.75),
    ("Scales", (16, 16), [("SouthHalfOval", [(0, 0.0), (1, 1.0)]), ("SouthEastQuarterOval", [(-0.5, 0.5), (0.5, 1.5)]),
                          ("SouthWestQuarterOval", [(0.5, 0.5), (1.5, 1.5)])], 1),
    ("Checks", (16, 16), [("Polygon", [(0, 0), (0.5, 0), (0.5, 0.5), (0, 0.5)]),
                          ("Polygon", [(0.5, 0.5), (1, 0.5), (1, 1), (0.5, 1)])], None),
    ("Triangles", (16, 16), [("Polygon", [(0.1, 0.15), (0.9, 0.15), (0.5, 0.85)])], None),
    ("Small crosses", (16, 16), [("PolyLine", [(0.3, 0.5), (0.7, 0.5)]), ("PolyLine", [(0.5, 0.3), (0.5, 0.7)])], 1.25),
]


def main():
    lines = [
        "// The Quartz fill patterns. Pattern number n is the n-th pattern below (from 0) and",
        "// the QuickDraw tile 'ppat' 992 + n shows the same pattern.",
        "// Points are fractions of the cell, x from its left edge and y from its bottom edge.",
        "",
    ]
    for title, cell, items, thickness in PATTERNS:
        lines += pattern(title, cell, items, thickness)
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
