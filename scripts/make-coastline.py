#!/usr/bin/env python3
"""Writes resources/projections/coastline.bin: the world coastline that the projection
dialogs' globes draw, about 9,500 points.

Source: the World Vector Shoreline at 1:1,000,000 (wvs1.dat) as the Debian package
xtide-coastline ships it in /usr/share/xtide-wvs. Its copyright file states: "wvs1.dat is a
U.S. Government work and is not eligible for U.S. copyright protection. License: Public
domain." (published by the National Geophysical Data Center on its Global Relief Data
CD-ROM, 1993).

The source is stored by one-degree cells; each cell holds its pieces of shoreline, delta
coded. The script decodes every cell, joins the pieces that continue across cell borders
into whole lines, thins each line with the Douglas-Peucker rule on the sphere, and drops
whole lines that are too small to show; no line is ever cut. The tolerance is searched so
that the file holds about TARGET triples.

Output format: big-endian unsigned 16-bit values in triples (X + 10000, Y + 10000,
Z + 10000), where (X, Y, Z) is the point on the unit sphere times 10000, X towards longitude
0 on the equator, Y towards 90 degrees east, Z towards the north pole; the triple (0, 0, 0)
ends a line.

Needs xtide-coastline (apt-get install xtide-coastline); run by hand, never by the build.
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = "/usr/share/xtide-wvs/wvs1.dat"
OUT = os.path.join(HERE, "..", "resources", "projections", "coastline.bin")
TARGET = 9481           # triples, breaks included
PHYSICAL = 3072         # bytes per physical record of the source


class Source:
    def __init__(self, data):
        self.data = data
        header = data[:PHYSICAL]
        self.logical = header[3]
        self.divisor = header[5]
        south, north = header[6] * 256 + header[7], header[8] * 256 + header[9]
        west, east = header[10] * 256 + header[11], header[12] * 256 + header[13]
        if east < west:
            east += 360
        if south + north + west + east == 0:
            north, east = 180, 360
        self.south, self.north, self.west, self.east = south, north, west, east
        self.width = east - west
        cells = (north - south) * self.width
        self.per_degree = 3600.0 * self.divisor
        self.map_records = (cells - 1) // (self.logical * 8) + 2
        self.per_physical = PHYSICAL // self.logical
        self.data_bytes = self.logical - 4

    def byte(self, record, position):
        address = ((record - 1) // self.per_physical) * PHYSICAL + ((record - 1) % self.per_physical) * self.logical
        return self.data[address + position]

    def next_record(self, record):
        return (self.byte(record, self.data_bytes + 1) << 16) | (self.byte(record, self.data_bytes + 2) << 8) | \
            self.byte(record, self.data_bytes + 3)

    def has_data(self, record):
        bit = record + self.logical * 8 - (self.map_records + 1)
        return (self.data[bit // 8] >> (7 - bit % 8)) & 1

    def cell(self, lat, col):
        """The pieces of shoreline of one cell (lat 0..179 from the south pole, col 0..359
        from 180 W), each a list of (latitude, longitude) in degrees."""
        record = (lat - self.south) * self.width + (col - self.west) + 1 + self.map_records
        if not self.has_data(record):
            return []
        pieces, current = [], None
        position = 0
        lats = lons = 0

        def step(record, position):
            position += 2
            if position == self.data_bytes:
                return self.next_record(record), 0
            return record, position

        while True:
            b0, b1 = self.byte(record, position), self.byte(record, position + 1)
            count = (b0 % 128) * 4 + b1 // 64 + 1
            continued = b0 >= 128
            lat_offset = ((b1 % 64) // 8) * 65536 if continued else 0
            lon_offset = (b1 % 8) * 65536 if continued else 0
            record, position = step(record, position)
            lat_offset += self.byte(record, position) * 256 + self.byte(record, position + 1)
            record, position = step(record, position)
            lon_offset += self.byte(record, position) * 256 + self.byte(record, position + 1)
            if continued:
                lats += lat_offset - 262144
                lons += lon_offset - 262144
            else:
                lats = int(lat * self.per_degree) + lat_offset
                lons = int(col * self.per_degree) + lon_offset
            position += 2
            end = self.byte(record, self.data_bytes)
            if end != 0 and position + 1 > end:
                break
            if position == self.data_bytes and end == 0:
                record, position = self.next_record(record), 0
            if not continued or current is None:
                current = []
                pieces.append(current)
            current.append((lats / self.per_degree - 90.0, lons / self.per_degree - 180.0))
            finished = position + 1 == end
            for _ in range(count - 1):
                if finished:
                    break
                lats += self.byte(record, position) - 128
                lons += self.byte(record, position + 1) - 128
                current.append((lats / self.per_degree - 90.0, lons / self.per_degree - 180.0))
                position += 2
                end = self.byte(record, self.data_bytes)
                if position + 1 == end:
                    finished = True
                elif position == self.data_bytes:
                    record, position = self.next_record(record), 0
            if finished:
                break
        return [p for p in pieces if len(p) > 1]


def join(pieces):
    """Joins pieces that share an end point (at cell borders the source starts both halves
    of a crossing line at the border point) into lines, extending each line at both ends and
    turning a piece round where needed."""
    def key(p):
        return (round(p[0], 5), round(p[1], 5))
    at = {}
    for i, p in enumerate(pieces):
        at.setdefault(key(p[0]), []).append(i)
        at.setdefault(key(p[-1]), []).append(i)
    used = [False] * len(pieces)

    def take(point):
        k = key(point)
        for j in at.get(k, []):
            if not used[j]:
                used[j] = True
                piece = pieces[j]
                return piece if key(piece[0]) == k else piece[::-1]
        return None

    lines = []
    for i in range(len(pieces)):
        if used[i]:
            continue
        used[i] = True
        line = list(pieces[i])
        while (piece := take(line[-1])) is not None:
            line.extend(piece[1:])
        while (piece := take(line[0])) is not None:
            line[:0] = piece[::-1][:-1]
        lines.append(line)
    return lines


def unit(p):
    lat, lon = math.radians(p[0]), math.radians(p[1])
    return (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))


def distance_to_chord(p, a, b):
    # Angle between p and the great circle through a and b (radians), or to the nearer end.
    n = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    norm = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
    if norm < 1e-15:
        return math.acos(max(-1.0, min(1.0, p[0] * a[0] + p[1] * a[1] + p[2] * a[2])))
    return abs(math.asin(max(-1.0, min(1.0, (p[0] * n[0] + p[1] * n[1] + p[2] * n[2]) / norm))))


def thin(points, tolerance):
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, at = 0.0, -1
        for i in range(first + 1, last):
            d = distance_to_chord(points[i], points[first], points[last])
            if d > worst:
                worst, at = d, i
        if at >= 0 and worst > tolerance:
            keep[at] = True
            stack.append((first, at))
            stack.append((at, last))
    return [p for p, k in zip(points, keep) if k]


def extent(points):
    return max(math.acos(max(-1.0, min(1.0, sum(p[k] * points[0][k] for k in range(3))))) for p in points)


def triples(lines, tolerance):
    out = []
    for line in lines:
        if extent(line) < 4 * tolerance:
            continue  # too small to show at this resolution: dropped whole
        thinned = thin(line, tolerance)
        if len(thinned) < 2:
            continue
        out.append(thinned)
    return out


def main():
    if not os.path.exists(SOURCE):
        sys.exit("needs %s (apt-get install xtide-coastline)" % SOURCE)
    with open(SOURCE, "rb") as f:
        source = Source(f.read())
    pieces = []
    for lat in range(source.south, source.north):
        for col in range(source.west, source.east):
            pieces.extend(source.cell(lat, col))
    lines = [[unit(p) for p in line] for line in join(pieces)]
    print("decoded %d pieces, %d lines, %d points" % (len(pieces), len(lines), sum(len(l) for l in lines)))
    low, high = 1e-5, 0.1
    for _ in range(40):
        middle = math.sqrt(low * high)
        kept = triples(lines, middle)
        count = sum(len(l) + 1 for l in kept)
        if count > TARGET:
            low = middle
        else:
            high = middle
    kept = triples(lines, high)
    data = bytearray()
    for line in kept:
        for x, y, z in line:
            for v in (x, y, z):
                data += struct.pack(">H", int(round(v * 10000)) + 10000)
        data += struct.pack(">HHH", 0, 0, 0)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(data)
    print("wrote %s: %d lines, %d triples, %d values, tolerance %.5f degrees" % (
        os.path.normpath(OUT), len(kept), len(data) // 6, len(data) // 2, math.degrees(high)))


if __name__ == "__main__":
    main()
