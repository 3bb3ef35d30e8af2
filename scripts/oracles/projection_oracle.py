#!/usr/bin/env python3
# Reference points for the map projections: for each projection of the projection pop-up and
# for the codes 15, 16, 17, 20, 23, 28 and 29 (26 has no counterpart in PROJ), a few points
# in geographic degrees and their projected coordinates in metres as PROJ's forward
# conversion (`proj`, Debian package proj-bin) computes them with explicit parameters; and one
# control point for each of ten State Plane zones per datum, computed by PROJ from the zone's
# catalogue definition with its parameters written out. Ellipsoid axes are those of the
# cartographic library's own spheroid table (sphdz, read through ctypes from libgctp), never
# a PROJ ellipsoid name; sphere projections use the library's reference sphere 6370997 m.
# Parameters are written in the library's layout with angles packed as DDDMMMSSS.SS.
# Each row carries its tolerance in metres: 1 mm where both sides use closed formulas or the
# same series; wider where the two implementations use different series or tables, said in
# the row's name. Needs proj-bin and libgctp-dev. Writes projections/tests/oracle/ProjectionOracle.inc.
import ctypes
import json
import math
import subprocess

from oracle_common import IncludeWriter, number

gctp = ctypes.CDLL("libgctp.so")
SPHERE = 6370997.0


def axes(spheroid):
    a, b, r = ctypes.c_double(), ctypes.c_double(), ctypes.c_double()
    parm = (ctypes.c_double * 15)()
    gctp.sphdz(ctypes.c_long(spheroid), parm, ctypes.byref(a), ctypes.byref(b), ctypes.byref(r))
    return a.value, b.value


def packed(degrees):
    sign = -1 if degrees < 0 else 1
    a = abs(degrees)
    d = int(a)
    m = int(round((a - d) * 60, 9))
    s = round(((a - d) * 60 - m) * 60, 6)
    return sign * (d * 1000000 + m * 1000 + s)


def run_proj(definition, points):
    text = "".join("%.12f %.12f\n" % p for p in points)
    out = subprocess.run(["proj", "-f", "%.6f"] + definition.split(), input=text, capture_output=True, text=True,
                         check=True).stdout.split("\n")
    result = []
    for line in out[:len(points)]:
        x, y = line.split()[:2]
        result.append((float(x), float(y)))
    return result


def proj_version():
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "proj-bin"], capture_output=True, text=True)
    return "proj-bin " + out.stdout.strip()


rows = []


def add(name, system, zone, datum, parameters, definition, points, tolerance):
    parm = [0.0] * 15
    for i, v in parameters.items():
        parm[i] = v
    for (lon, lat), (x, y) in zip(points, run_proj(definition, points)):
        rows.append((name, system, zone, datum, parm, lon, lat, x, y, tolerance))


def ellipsoid(spheroid):
    a, b = axes(spheroid)
    return "+a=%r +b=%r" % (a, b)


WGS84, CLARKE1866, GRS80 = 12, 0, 8
S = "+R=%r" % SPHERE
MM = 0.001

# UTM zone 32 north and 33 south on WGS 84.
add("UTM 32", 1, 32, WGS84, {}, "+proj=utm +zone=32 " + ellipsoid(WGS84),
    [(9.0, 48.0), (7.5, 52.25), (11.0, 0.5), (10.0, 71.0)], MM)
add("UTM -33 (south)", 1, -33, WGS84, {}, "+proj=utm +zone=33 +south " + ellipsoid(WGS84),
    [(15.0, -30.0), (13.0, -10.5), (17.5, -45.0)], MM)
# Conics on explicit parallels.
conic = {2: packed(29.5), 3: packed(45.5), 4: packed(-96.0), 5: packed(23.0), 6: 1000.0, 7: -2000.0}
pts_us = [(-96.0, 23.0), (-75.0, 40.0), (-120.0, 35.0), (-100.0, 49.0)]
add("Albers", 3, 0, CLARKE1866, conic,
    "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96 +lat_0=23 +x_0=1000 +y_0=-2000 " + ellipsoid(CLARKE1866), pts_us, MM)
add("Lambert conformal conic", 4, 0, GRS80, conic,
    "+proj=lcc +lat_1=29.5 +lat_2=45.5 +lon_0=-96 +lat_0=23 +x_0=1000 +y_0=-2000 " + ellipsoid(GRS80), pts_us, MM)
add("Equidistant conic, one parallel", 8, 0, WGS84, {2: packed(40.0), 4: packed(-96.0), 5: packed(23.0)},
    "+proj=eqdc +lat_1=40 +lat_2=40 +lon_0=-96 +lat_0=23 " + ellipsoid(WGS84), pts_us, MM)
add("Equidistant conic, two parallels", 8, 0, WGS84, {2: packed(29.5), 3: packed(45.5), 4: packed(-96.0),
                                                      5: packed(23.0), 8: 1.0},
    "+proj=eqdc +lat_1=29.5 +lat_2=45.5 +lon_0=-96 +lat_0=23 " + ellipsoid(WGS84), pts_us, MM)
add("Mercator", 5, 0, WGS84, {4: packed(10.0), 5: packed(30.0), 6: 500.0},
    "+proj=merc +lat_ts=30 +lon_0=10 +x_0=500 " + ellipsoid(WGS84), [(10.0, 0.0), (40.0, 60.0), (-60.0, -35.5)], MM)
add("Polar stereographic north", 6, 0, WGS84, {4: packed(-45.0), 5: packed(70.0)},
    "+proj=stere +lat_0=90 +lat_ts=70 +lon_0=-45 " + ellipsoid(WGS84), [(-45.0, 80.0), (0.0, 65.0), (120.0, 75.5)], MM)
add("Polar stereographic south", 6, 0, WGS84, {4: packed(0.0), 5: packed(-71.0)},
    "+proj=stere +lat_0=-90 +lat_ts=-71 +lon_0=0 " + ellipsoid(WGS84), [(0.0, -80.0), (90.0, -65.0), (-150.0, -75.5)], MM)
add("Polyconic", 7, 0, CLARKE1866, {4: packed(-96.0), 5: packed(30.0)},
    "+proj=poly +lon_0=-96 +lat_0=30 " + ellipsoid(CLARKE1866), [(-96.0, 30.0), (-90.0, 40.0), (-100.5, 25.0)], MM)
add("Transverse Mercator", 9, 0, GRS80, {2: 0.9996, 4: packed(-3.0), 5: packed(49.0), 6: 400000.0, 7: -100000.0},
    "+proj=tmerc +k_0=0.9996 +lon_0=-3 +lat_0=49 +x_0=400000 +y_0=-100000 " + ellipsoid(GRS80),
    [(-3.0, 49.0), (-1.0, 52.0), (-5.5, 56.0)], MM)
# Azimuthal projections on the reference sphere.
azimuthal = {0: SPHERE, 4: packed(10.0), 5: packed(50.0), 6: 100.0, 7: 200.0}
pts_eu = [(10.0, 50.0), (20.0, 55.0), (-5.0, 40.0)]
for code, name, proj in ((10, "Stereographic", "stere"), (11, "Lambert azimuthal equal area", "laea"),
                         (12, "Azimuthal equidistant", "aeqd"), (13, "Gnomonic", "gnom"), (14, "Orthographic", "ortho")):
    add(name, code, 0, 19, azimuthal, "+proj=%s +lat_0=50 +lon_0=10 +x_0=100 +y_0=200 %s" % (proj, S), pts_eu, MM)
add("Vertical near-side perspective", 15, 0, 19, {**azimuthal, 2: 35786000.0},
    "+proj=nsper +h=35786000 +lat_0=50 +lon_0=10 +x_0=100 +y_0=200 " + S, pts_eu, MM)
# World projections on the reference sphere.
world = {0: SPHERE, 4: packed(15.0), 6: 100.0, 7: 200.0}
pts_w = [(16.0, 0.5), (100.0, 45.0), (-60.0, -30.0), (170.0, 75.0)]
for code, name, proj, tolerance in ((16, "Sinusoidal", "sinu", MM), (18, "Miller cylindrical", "mill", MM),
                                    (25, "Mollweide", "moll", MM),
                                    # Rounding of the two formulations: 2e-10 of the coordinate.
                                    (27, "Hammer (rounding differs; 5 mm)", "hammer", 0.005),
                                    # The library's defining constants are rounded to 5 digits.
                                    (28, "Wagner IV (constants differ; 100 m)", "wag4", 100.0),
                                    (29, "Wagner VII (constants differ; 100 m)", "wag7", 100.0)):
    add(name, code, 0, 19, world, "+proj=%s +lon_0=15 +x_0=100 +y_0=200 %s" % (proj, S), pts_w, tolerance)
# The library's Robinson reaches pi/2 R at the pole where PROJ (and Robinson's table) reach
# 1.3523 R: PROJ's sphere is scaled by (pi/2) / 1.3523 to compare shapes. What remains is the
# library's x scale (3e-5 of x smaller) and the interpolation of the table: within 1 km.
add("Robinson (scale and interpolation differ; 1 km)", 21, 0, 19, world,
    "+proj=robin +lon_0=15 +x_0=100 +y_0=200 +R=%r" % (SPHERE * (math.pi / 2) / 1.3523), pts_w, 1000.0)
add("Equirectangular", 17, 0, 19, {**world, 5: packed(30.0)},
    "+proj=eqc +lat_ts=30 +lon_0=15 +x_0=100 +y_0=200 " + S, pts_w, MM)
add("Van der Grinten (series differ; 1 km)", 19, 0, 19, {**world, 5: packed(0.0)},
    "+proj=vandg +lon_0=15 +x_0=100 +y_0=200 " + S, pts_w, 1000.0)
add("Interrupted Goode homolosine", 24, 0, 19, {0: SPHERE}, "+proj=igh " + S,
    [(15.0, 10.0), (100.0, 45.0), (-60.0, -30.0), (-100.0, 60.0)], MM)
# The library measures u from the centre (PROJ without +no_uoff).
add("Hotine oblique Mercator, azimuth form", 20, 0, WGS84,
    {2: 0.9996, 3: packed(30.0), 4: packed(-120.0), 5: packed(45.0), 12: 1.0},
    "+proj=omerc +lat_0=45 +lonc=-120 +alpha=30 +gamma=30 +k=0.9996 " + ellipsoid(WGS84),
    [(-120.0, 45.0), (-115.0, 48.0), (-125.0, 42.0)], MM)
add("Alaska conformal (series differ; 10 m)", 23, 0, CLARKE1866, {}, "+proj=alsk " + ellipsoid(CLARKE1866),
    [(-150.0, 64.0), (-160.0, 60.0), (-140.0, 68.0)], 10.0)


# State Plane: one control point per zone, at an offset from the zone's origin.
def catalogue(code):
    out = subprocess.run(["projinfo", "-k", "operation", "EPSG:%d" % code, "-o", "PROJJSON", "-q"],
                         capture_output=True, text=True, check=True)
    return {p["name"]: p for p in json.loads(out.stdout)["parameters"]}


def length(p):
    unit = p["unit"]
    name = unit if isinstance(unit, str) else unit["name"]
    v = float(p["value"])
    return v if name == "metre" else v * 1200 / 3937 if name == "US survey foot" else v * 0.3048


def zone_definition(code):
    p = catalogue(code)
    if "Latitude of 1st standard parallel" in p:
        return ("+proj=lcc +lat_1=%r +lat_2=%r +lat_0=%r +lon_0=%r +x_0=%r +y_0=%r" % (
            p["Latitude of 1st standard parallel"]["value"], p["Latitude of 2nd standard parallel"]["value"],
            p["Latitude of false origin"]["value"], p["Longitude of false origin"]["value"],
            length(p["Easting at false origin"]), length(p["Northing at false origin"])),
            p["Latitude of false origin"]["value"], p["Longitude of false origin"]["value"])
    return ("+proj=tmerc +k_0=%r +lat_0=%r +lon_0=%r +x_0=%r +y_0=%r" % (
        p["Scale factor at natural origin"]["value"], p["Latitude of natural origin"]["value"],
        p["Longitude of natural origin"]["value"], length(p["False easting"]), length(p["False northing"])),
        p["Latitude of natural origin"]["value"], p["Longitude of natural origin"]["value"])


for datum, spheroid, zones in ((0, CLARKE1866, [101, 401, 1703, 2111, 3104, 4203, 5002, 5010, 5101, 3800]),
                               (8, GRS80, [101, 401, 1703, 2111, 3104, 4203, 5002, 5010, 5101, 2500])):
    for zone in zones:
        code = 10000 + zone + (30 if datum == 8 else 0)
        definition, lat0, lon0 = zone_definition(code)
        point = (lon0 + 0.75, lat0 + 1.25 if zone != 1703 else lat0 + 3.5)
        add("State Plane %s %d" % ("NAD27" if datum == 0 else "NAD83", zone), 2, zone, datum, {},
            definition + " " + ellipsoid(spheroid), [point], MM)

# The oblique zone (type 4) and the polyconic zone (type 3) from their published definitions:
# the false origin of the library's oblique form is the centre's coordinates.
add("State Plane NAD27 5001 (oblique)", 2, 5001, 0, {},
    "+proj=omerc +lat_0=57 +lonc=-133.666666666667 +alpha=-36.869897638889 +gamma=-36.869897638889 +k=0.9999 "
    "+x_0=818585.5672270928 +y_0=575219.2451072643 " + ellipsoid(CLARKE1866), [(-131.5, 55.75)], 0.005)
add("State Plane NAD83 5001 (oblique)", 2, 5001, 8, {},
    "+proj=omerc +lat_0=57 +lonc=-133.666666666667 +alpha=-36.869897638889 +gamma=-36.869897638889 +k=0.9999 "
    "+x_0=818676.7344 +y_0=575097.6889 " + ellipsoid(GRS80), [(-131.5, 55.75)], 0.005)
add("State Plane NAD27 5400 (polyconic)", 2, 5400, 0, {},
    "+proj=poly +lon_0=144.748750705556 +lat_0=13.4724663527778 +x_0=50000 +y_0=50000 " + ellipsoid(CLARKE1866),
    [(144.8, 13.5)], MM)

w = IncludeWriter("projections/tests/oracle/ProjectionOracle.inc", "projection_oracle.py", proj_version(),
                  ["Rows: name, system, zone, spheroid, the 15 parameters (angles DDDMMMSSS.SS), longitude and",
                   "latitude in degrees, x and y in metres, tolerance in metres."])
w.lines.append("struct ProjectionOracleRow {")
w.lines.append("    const char* name;")
w.lines.append("    long system, zone, spheroid;")
w.lines.append("    double parameters[15];")
w.lines.append("    double lon, lat, x, y, tolerance;")
w.lines.append("};")
w.lines.append("constexpr ProjectionOracleRow kProjectionOracle[] = {")
for name, system, zone, datum, parm, lon, lat, x, y, tolerance in rows:
    w.lines.append("    {\"%s\", %d, %d, %d, {%s}, %s, %s, %s, %s, %s}," % (
        name, system, zone, datum, ", ".join(number(v) for v in parm), number(lon), number(lat), number(x),
        number(y), number(tolerance)))
w.lines.append("};")
w.close()
print("wrote %d rows" % len(rows))
