#!/usr/bin/env python3
"""Writes projections/stateplane/StatePlaneTables.cpp: the 134 State Plane zones of NAD27 and
of NAD83 with their projection type and nine defining values, in the index order that the
zone pop-ups and the cartographic library's zone lists share.

The defining values come from the coordinate-operation catalogue of PROJ (the Debian package
proj-bin; its catalogue query command `projinfo` prints each State Plane conversion with its
parameters and units). Each row names the catalogue entry it was read from. The catalogue's
conversions are looked up by their EPSG codes: 10000 + zone for NAD27 and 10000 + zone + 30
for NAD83 (the metre forms). A few zones are defined in another form there; those rows are
listed in SPECIAL below with their source.

Slot layout of the nine values (lengths in metres, angles as DDDMMSS.SS, west and south
negative):
  0, 1  semi-major axis and eccentricity squared of the datum's ellipsoid
  type 1, Transverse Mercator: 2 central meridian, 3 scale factor, 6 latitude of origin,
        7 false easting, 8 false northing
  type 2, Lambert Conformal Conic: 2 central meridian, 3 = 1.0, 4 and 5 the first and second
        standard parallels, 6 latitude of origin, 7 false easting, 8 false northing
  type 3, Polyconic: 2 central meridian, 3 latitude of origin, 4 false easting,
        5 false northing
  type 4, Oblique Mercator: 2 longitude of the centre, 3 scale factor, 5 azimuth of the
        central line, 6 latitude of the centre, 7 and 8 the false origin (the centre's
        coordinates)
  type 0, not defined for the datum: zeros after slot 1

Lengths defined in US survey feet are converted exactly (1 ft = 1200/3937 m), international
feet as 0.3048 m. The script checks five rows whose values are known and fails when one
differs.

Needs proj-bin (apt-get install proj-bin); run by hand from anywhere, never by the build.
"""
import json
import os
import subprocess
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 40

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "projections", "stateplane", "StatePlaneTables.cpp")

CLARKE_1866 = (6378206.4, 0.006768657997291094)
GRS_1980 = (6378137.0, 0.0066943800229)

# (NAD27 zone number, name, type) in index order.
NAD27_ROWS = [
    (101, "ALABAMA EAST", 1), (102, "ALABAMA WEST", 1), (5010, "ALASKA ZONE NO. 10", 2),
    (5300, "AMERICAN SAMOA", 2), (201, "ARIZONA EAST", 1), (202, "ARIZONA CENTRAL", 1),
    (203, "ARIZONA WEST", 1), (301, "ARKANSAS NORTH", 2), (302, "ARKANSAS SOUTH", 2),
    (401, "CALIFORNIA I", 2), (402, "CALIFORNIA II", 2), (403, "CALIFORNIA III", 2),
    (404, "CALIFORNIA IV", 2), (405, "CALIFORNIA V", 2), (406, "CALIFORNIA VI", 2),
    (407, "CALIFORNIA VII", 2), (501, "COLORADO NORTH", 2), (502, "COLORADO CENTRAL", 2),
    (503, "COLORADO SOUTH", 2), (600, "CONNECTICUT", 2), (700, "DELAWARE", 1),
    (901, "FLORIDA EAST", 1), (902, "FLORIDA WEST", 1), (903, "FLORIDA NORTH", 2),
    (1001, "GEORGIA EAST", 1), (1002, "GEORGIA WEST", 1), (5101, "HAWAII 1", 1),
    (5102, "HAWAII 2", 1), (5103, "HAWAII 3", 1), (5104, "HAWAII 4", 1), (5105, "HAWAII 5", 1),
    (1101, "IDAHO EAST", 1), (1102, "IDAHO CENTRAL", 1), (1103, "IDAHO WEST", 1),
    (1201, "ILLINOIS EAST", 1), (1202, "ILLINOIS WEST", 1), (1301, "INDIANA EAST", 1),
    (1302, "INDIANA WEST", 1), (1401, "IOWA NORTH", 2), (1402, "IOWA SOUTH", 2),
    (1501, "KANSAS NORTH", 2), (1502, "KANSAS SOUTH", 2), (1601, "KENTUCKY NORTH", 2),
    (1602, "KENTUCKY SOUTH", 2), (1701, "LOUISIANA NORTH", 2), (1702, "LOUISIANA SOUTH", 2),
    (1703, "LOUISIANA OFFSHORE", 2), (1801, "MAINE EAST", 1), (1802, "MAINE WEST", 1),
    (1900, "MARYLAND", 2), (2001, "MASSACHUSETTS MAINLAND", 2), (2002, "MASSACHUSETTS ISLAND", 2),
    (2101, "MICHIGAN EAST", 1), (2102, "MICHIGAN CENTRAL/M", 1), (2103, "MICHIGAN WEST", 1),
    (2111, "MICHIGAN NORTH", 2), (2112, "MICHIGAN CENTRAL/L", 2), (2113, "MICHIGAN SOUTH", 2),
    (2201, "MINNESOTA NORTH", 2), (2202, "MINNESOTA CENTRAL", 2), (2203, "MINNESOTA SOUTH", 2),
    (2301, "MISSISSIPPI EAST", 1), (2302, "MISSISSIPPI WEST", 1), (2401, "MISSOURI EAST", 1),
    (2402, "MISSOURI CENTRAL", 1), (2403, "MISSOURI WEST", 1), (2501, "MONTANA NORTH", 2),
    (2502, "MONTANA CENTRAL", 2), (2503, "MONTANA SOUTH", 2), (2601, "NEBRASKA NORTH", 2),
    (2602, "NEBRASKA SOUTH", 2), (2701, "NEVADA EAST", 1), (2702, "NEVADA CENTRAL", 1),
    (2703, "NEVADA WEST", 1), (2800, "NEW HAMPSHIRE", 1), (2900, "NEW JERSEY", 1),
    (3001, "NEW MEXICO EAST", 1), (3002, "NEW MEXICO CENTRAL", 1), (3003, "NEW MEXICO WEST", 1),
    (3101, "NEW YORK EAST", 1), (3102, "NEW YORK CENTRAL", 1), (3103, "NEW YORK WEST", 1),
    (3104, "NEW YORK LONG ISLAND", 2), (3200, "NORTH CAROLINA", 2), (3301, "NORTH DAKOTA NORTH", 2),
    (3302, "NORTH DAKOTA SOUTH", 2), (3401, "OHIO NORTH", 2), (3402, "OHIO SOUTH", 2),
    (3501, "OKLAHOMA NORTH", 2), (3502, "OKLAHOMA SOUTH", 2), (3601, "OREGON NORTH", 2),
    (3602, "OREGON SOUTH", 2), (3701, "PENNSYLVANIA NORTH", 2), (3702, "PENNSYLVANIA SOUTH", 2),
    (3800, "RHODE ISLAND", 1), (3901, "SOUTH CAROLINA NORTH", 2), (3902, "SOUTH CAROLINA SOUTH", 2),
    (4001, "SOUTH DAKOTA NORTH", 2), (4002, "SOUTH DAKOTA SOUTH", 2), (4100, "TENNESSEE", 2),
    (4201, "TEXAS NORTH", 2), (4202, "TEXAS NORTH CENTRAL", 2), (4203, "TEXAS CENTRAL", 2),
    (4204, "TEXAS SOUTH CENTRAL", 2), (4205, "TEXAS SOUTH", 2), (4301, "UTAH NORTH", 2),
    (4302, "UTAH CENTRAL", 2), (4303, "UTAH SOUTH", 2), (4400, "VERMONT", 1),
    (4501, "VIRGINIA NORTH", 2), (4502, "VIRGINIA SOUTH", 2), (4601, "WASHINGTON NORTH", 2),
    (4602, "WASHINGTON SOUTH", 2), (4701, "WEST VIRGINIA NORTH", 2), (4702, "WEST VIRGINIA SOUTH", 2),
    (4801, "WISCONSIN NORTH", 2), (4802, "WISCONSIN CENTRAL", 2), (4803, "WISCONSIN SOUTH", 2),
    (4901, "WYOMING EAST", 1), (4902, "WYOMING EAST CENTRAL", 1), (4903, "WYOMING WEST CENTRAL", 1),
    (4904, "WYOMING WEST", 1), (5001, "ALASKA ZONE NO. 1", 4), (5002, "ALASKA ZONE NO. 2", 1),
    (5003, "ALASKA ZONE NO. 3", 1), (5004, "ALASKA ZONE NO. 4", 1), (5005, "ALASKA ZONE NO. 5", 1),
    (5006, "ALASKA ZONE NO. 6", 1), (5007, "ALASKA ZONE NO. 7", 1), (5008, "ALASKA ZONE NO. 8", 1),
    (5009, "ALASKA ZONE NO. 9", 1), (5201, "PUERTO RICO AND_VIRGIN ISLANDS", 2),
    (5202, "VIRGIN ISLANDS ST. CROIX", 2), (5400, "GUAM ISLAND", 3),
]

# NAD83 differs from NAD27 only here (same index order): zones it does not define, and
# zones renumbered or renamed.
NAD83_UNDEFINED = {5300, 407, 2101, 2102, 2103, 2502, 2503, 2602, 3902, 5202, 5400}
NAD83_RENUMBERED = {2501: (2500, None), 2601: (2600, None), 3901: (3900, "SOUTH CAROLINA"),
                    3902: (3902, "SOUTH CAROLINA"), 5201: (5200, "PUERTO RICO AND VIRGIN ISLANDS"),
                    600: (600, "CONNECTICUT ---"), 700: (700, "DELAWARE ---")}

# Rows that the catalogue defines in another form: (datum, zone) -> (values of slots 2 to 8,
# source comment).
SPECIAL = {
    # The catalogue gives Alaska zone 1 as a Hotine oblique Mercator whose false origin lies
    # where the central line meets the aposphere's equator; the cartographic library measures
    # from the centre instead, so the false origin is the centre's coordinates. These are the
    # published NAD27 constants of the zone (the azimuth -36 52 11.6315 is 323 07 48.3685).
    ("27", 5001): ([-1334000.0, 0.9999, 0.0, -365211.6315, 570000.0, 818585.5672270928,
                    575219.2451072643],
                   "published NAD27 constants; the catalogue's form has another false origin"),
    # Guam: the catalogue has an azimuthal form of its own; the zone's published definition
    # is polyconic about 144 44 55.50254 E, 13 28 20.87887 N, false origin 50000 m, 50000 m.
    ("27", 5400): ([1444455.50254, 132820.87887, 50000.0, 50000.0, 0.0, 0.0, 0.0],
                   "published polyconic definition; the catalogue's form is azimuthal"),
}

# Rows whose values are known: the script fails when it does not reproduce them exactly.
CHECKED = {
    ("27", 101): [-855000.0, 0.99996, 0, 0, 303000.0, 152400.3048006096, 0],
    ("27", 401): [-1220000.0, 1.0, 414000.0, 400000.0, 392000.0, 609601.2192024384, 0],
    ("83", 401): [-1220000.0, 1.0, 414000.0, 400000.0, 392000.0, 2000000.0, 500000.0],
    ("27", 5001): [-1334000.0, 0.9999, 0, -365211.6315, 570000.0, 818585.5672270928, 575219.2451072643],
    ("27", 5400): [1444455.50254, 132820.87887, 50000.0, 50000.0, 0, 0, 0],
}

# The state word the catalogue's name must carry, where it is not the row name's first word.
CATALOGUE_WORD = {"AMERICAN SAMOA": "American Samoa", "VIRGIN ISLANDS ST. CROIX": "St. Croix",
                  "PUERTO RICO AND_VIRGIN ISLANDS": "Puerto Rico",
                  "PUERTO RICO AND VIRGIN ISLANDS": "Puerto Rico"}


def projinfo_json(args):
    out = subprocess.run(["projinfo"] + args + ["-o", "PROJJSON", "-q"], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    return json.loads(out.stdout)


def proj_version():
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "proj-bin"], capture_output=True, text=True)
    return "proj-bin " + (out.stdout.strip() or "(version unknown)")


def dms(degrees):
    """Decimal degrees (as the catalogue prints them, 15 digits) to DDDMMSS.SS."""
    d = Decimal(repr(degrees))
    sign = -1 if d < 0 else 1
    d = abs(d)
    whole = int(d)
    minutes_all = (d - whole) * 60
    minutes = int(minutes_all)
    seconds = ((minutes_all - minutes) * 60).quantize(Decimal("0.00001"))
    if seconds >= 60:
        seconds -= 60
        minutes += 1
    if minutes >= 60:
        minutes -= 60
        whole += 1
    return float(sign * (Decimal(whole) * 10000 + Decimal(minutes) * 100 + seconds))


def metres(parameter):
    value = Fraction(repr(float(parameter["value"])))
    unit = parameter["unit"]
    name = unit if isinstance(unit, str) else unit["name"]
    if name == "metre":
        return float(value)
    if name == "US survey foot":
        return float(value * Fraction(1200, 3937))
    if name == "foot":
        return float(value * Fraction(3048, 10000))
    sys.exit("unknown length unit %r" % (name,))


def parameters(conversion):
    found = {}
    for p in conversion["parameters"]:
        unit = p.get("unit")
        uname = unit if isinstance(unit, str) else (unit or {}).get("name")
        if uname == "degree":
            found[p["name"]] = ("angle", float(p["value"]))
        elif uname == "unity":
            found[p["name"]] = ("scale", float(p["value"]))
        else:
            found[p["name"]] = ("length", metres(p))
    return found


def value(found, name):
    if name not in found:
        sys.exit("missing parameter %r" % name)
    kind, v = found[name]
    return dms(v) if kind == "angle" else v


def slots_from_catalogue(conversion, datum, zone):
    method = conversion["method"]["name"]
    p = parameters(conversion)
    if method == "Transverse Mercator":
        return 1, [value(p, "Longitude of natural origin"), value(p, "Scale factor at natural origin"), 0.0, 0.0,
                   value(p, "Latitude of natural origin"), value(p, "False easting"), value(p, "False northing")]
    if method == "Lambert Conic Conformal (2SP)":
        return 2, [value(p, "Longitude of false origin"), 1.0, value(p, "Latitude of 1st standard parallel"),
                   value(p, "Latitude of 2nd standard parallel"), value(p, "Latitude of false origin"),
                   value(p, "Easting at false origin"), value(p, "Northing at false origin")]
    if method == "Lambert Conic Conformal (1SP)":
        # A tangent cone with scale 1 on its parallel: both standard parallels are the origin's.
        if value(p, "Scale factor at natural origin") != 1.0:
            sys.exit("zone %d: a one-parallel Lambert zone with a scale factor" % zone)
        lat = value(p, "Latitude of natural origin")
        return 2, [value(p, "Longitude of natural origin"), 1.0, lat, lat, lat,
                   value(p, "False easting"), value(p, "False northing")]
    if method == "Hotine Oblique Mercator (variant A)" and datum == "83":
        # The library measures from the centre: the false origin is the centre's coordinates
        # in the zone's own coordinate system, computed by the catalogue's transformation.
        lat = p["Latitude of projection centre"][1]
        lon = p["Longitude of projection centre"][1]
        crs = CRS_OF[(datum, zone)]
        out = subprocess.run(["cs2cs", "-f", "%.10f", "EPSG:4269", crs], input="%r %r\n" % (lat, lon),
                             capture_output=True, text=True, check=True).stdout.split()
        east, north = round(float(out[0]), 4), round(float(out[1]), 4)
        azimuth = p["Azimuth of initial line"][1]
        if azimuth > 180:
            azimuth -= 360
        return 4, [value(p, "Longitude of projection centre"), value(p, "Scale factor on initial line"), 0.0,
                   dms(azimuth), value(p, "Latitude of projection centre"), east, north]
    sys.exit("zone %d (%s): method %r has no slot layout here" % (zone, datum, method))


# The projected coordinate systems used for computed false origins.
CRS_OF = {("83", 5001): "EPSG:26931"}


def catalogue_row(datum, zone, name, expected_type):
    code = 10000 + zone + (30 if datum == "83" else 0)
    conversion = projinfo_json(["-k", "operation", "EPSG:%d" % code])
    if conversion is None:
        sys.exit("NAD%s zone %d: EPSG:%d is not in the catalogue" % (datum, zone, code))
    word = CATALOGUE_WORD.get(name, name.split()[0].title())
    if word.lower() not in conversion["name"].lower():
        sys.exit("NAD%s zone %d: EPSG:%d is %r, not %s" % (datum, zone, code, conversion["name"], word))
    kind, slots = slots_from_catalogue(conversion, datum, zone)
    if kind != expected_type:
        sys.exit("NAD%s zone %d: catalogue type %d, expected %d" % (datum, zone, kind, expected_type))
    return slots, "EPSG:%d %s" % (code, conversion["name"])


def build(datum):
    rows = []
    for zone27, name, kind in NAD27_ROWS:
        zone = zone27
        if datum == "83" and zone27 in NAD83_RENUMBERED:
            zone, rename = NAD83_RENUMBERED[zone27]
            name = rename or name
        if datum == "83" and zone27 in NAD83_UNDEFINED:
            rows.append((name, 0, zone, [0.0] * 7, "not defined for NAD83"))
            continue
        if (datum, zone) in SPECIAL:
            slots, source = SPECIAL[(datum, zone)]
        else:
            slots, source = catalogue_row(datum, zone, name, kind)
        rows.append((name, kind, zone, [float(v) for v in slots], source))
    for (d, zone), want in CHECKED.items():
        if d != datum:
            continue
        got = next(r for r in rows if r[2] == zone)[3]
        if [float(v) for v in want] != got:
            sys.exit("NAD%s zone %d: %r differs from the known row %r" % (datum, zone, got, want))
    assert len(rows) == 134 and all(len(r[0]) <= 30 for r in rows)
    return rows


def number(v):
    text = repr(float(v))
    return text if ("." in text or "e" in text) else text + ".0"


def table(symbol, axes, rows):
    lines = ["const StatePlaneZone %s[kStatePlaneZoneCount] = {" % symbol]
    for name, kind, zone, slots, source in rows:
        values = ", ".join(number(v) for v in list(axes) + slots)
        lines.append("    // %s" % source)
        lines.append("    {\"%s\", %d, %d, {%s}}," % (name, kind, zone, values))
    lines.append("};")
    return lines


def main():
    nad27 = build("27")
    nad83 = build("83")
    lines = ["// Generated by scripts/make-state-plane-tables.py from the State Plane conversions of the",
             "// coordinate-operation catalogue of %s; do not edit. Each row names its" % proj_version(),
             "// catalogue entry (EPSG code and name) or the source of its published constants.",
             "#include \"projections/stateplane/StatePlaneTables.h\"", ""]
    lines += table("kStatePlaneNAD27", CLARKE_1866, nad27) + [""]
    lines += table("kStatePlaneNAD83", GRS_1980, nad83)
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
