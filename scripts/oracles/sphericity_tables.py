#!/usr/bin/env python3
# The four sphericity tables (best invariant test; multi-sample test with s = 2, 3, 4): the
# interior rows from the seeded simulation of sphericity_simulation.cc (10^5 replicates per
# key, sample count and p; 4 significant digits), the last row (n = one million) from the
# chi-square points with s p (p + 1)/2 - 1 degrees of freedom (mpmath). Entries the published
# table gives are used as given, after checking that the simulation agrees within 2 %.
# Needs g++ and python3-mpmath. Writes numerics/tables/SphericityTables.inc.
import os
import subprocess
import sys
import tempfile

import mpmath as mp

KEYS = [3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 30, 40, 60, 80, 100, 1000000]
TAILS = [0.25, 0.15, 0.05]
QUOTED = {  # (s, n, tail) -> values for p = 2, 3, ...
    (1, 10, 0.25): [2.63, 6.04, 10.54, 16.02, 22.58, 30.05, 38.55, 48.09],
    (1, 10, 0.05): [4.735, 9.613, 15.32, 22.14, 29.93, 38.6, 48.34, 59.2],
}
QUOTED_ENDS = {(1, 10, 0.15): (3.387, 51.84)}
QUOTED_CHI = {1: [2.773, 3.794, 5.992], 2: [6.626, 8.115, 11.07], 4: [13.7, 15.77, 19.68]}


def significant(x, digits=4):
    return float('%.*g' % (digits, x))


def chi_square_upper(tail, df):
    lo, hi = mp.mpf(0), mp.mpf(1000)
    for _ in range(200):
        mid = (lo + hi) / 2
        if mp.gammainc(mp.mpf(df) / 2, 0, mid / 2, regularized=True) < 1 - tail:
            lo = mid
        else:
            hi = mid
    return float((lo + hi) / 2)


def simulate(replicates):
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as work:
        program = os.path.join(work, 'sphericity')
        subprocess.check_call(['g++', '-O2', '-std=c++20', '-pthread', '-o', program,
                               os.path.join(here, 'sphericity_simulation.cc')])
        out = subprocess.check_output([program, str(replicates)], text=True)
    points = {}
    for line in out.split('\n'):
        if line.strip():
            s, n, d, a, b, c = line.split()
            points[(int(s), int(n), int(d))] = [float(a), float(b), float(c)]
    return points


def main():
    source = sys.argv[2] if len(sys.argv) > 2 else None
    if source:
        points = {}
        for line in open(source):
            s, n, d, a, b, c = line.split()
            points[(int(s), int(n), int(d))] = [float(a), float(b), float(c)]
    else:
        points = simulate(100000)
    path = sys.argv[1] if len(sys.argv) > 1 else 'numerics/tables/SphericityTables.inc'
    tables = {}
    for s in range(1, 5):
        rows = []
        for n in KEYS:
            for t, tail in enumerate(TAILS):
                row = []
                for p in range(2, 13):
                    if n == 1000000:
                        row.append(significant(chi_square_upper(tail, s * p * (p + 1) // 2 - 1)))
                    elif p >= n:
                        row.append(-1)
                    else:
                        row.append(significant(points[(s, n, p)][t]))
                quoted = QUOTED.get((s, n, tail))
                if quoted:
                    for i, given in enumerate(quoted):
                        if abs(row[i] - given) > 0.02 * abs(given):
                            sys.exit('s %d n %d tail %g: %r against the quoted %r' % (s, n, tail, row, quoted))
                        row[i] = given
                ends = QUOTED_ENDS.get((s, n, tail))
                if ends:
                    last = max(i for i, v in enumerate(row) if v >= 0)
                    for i, given in ((0, ends[0]), (last, ends[1])):
                        if abs(row[i] - given) > 0.02 * abs(given):
                            sys.exit('s %d n %d tail %g: %r against the quoted ends %r' % (s, n, tail, row, ends))
                        row[i] = given
                if n == 1000000 and s in QUOTED_CHI:
                    given = QUOTED_CHI[s][t]
                    if abs(row[0] - given) > 0.0011 * abs(given) + 0.0011:
                        sys.exit('s %d chi-square %r against the quoted %r' % (s, row[0], given))
                    row[0] = given
                rows.append([n, tail] + row)
        tables[s] = rows
    names = {1: 'kSphericityBestInvariant', 2: 'kSphericityTwoSamples', 3: 'kSphericityThreeSamples',
             4: 'kSphericityFourSamples'}
    with open(path, 'w') as out:
        out.write('// Made by scripts/oracles/sphericity_tables.py: seeded simulation under the null\n')
        out.write('// hypothesis (10^5 replicates, 4 significant digits), chi-square points in the last rows.\n')
        out.write('// Column 0 the sample-size key, 1 the upper-tail probability, 2 to 12 p = 2 to 12.\n')
        for s in range(1, 5):
            out.write('constexpr double %s[57][13] = {\n' % names[s])
            for row in tables[s]:
                out.write('    {' + ', '.join('%.10g' % v for v in row) + '},\n')
            out.write('};\n')


main()
