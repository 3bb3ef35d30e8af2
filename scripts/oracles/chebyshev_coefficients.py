#!/usr/bin/env python3
# Chebyshev coefficients of the two series behind the exact incomplete beta ratio, computed
# with mpmath at 60 digits from their definitions (python3-mpmath; the Stirling correction
# cancels some 10 digits near x = infinity):
#  - the Stirling correction of log Gamma(x) for x >= 10, times x, in t = 2 (10/x)^2 - 1
#    (15 coefficients);
#  - (1 - log(1 + x)/x)/x for |x| <= 0.375, in t = x/0.375 (43 coefficients).
# Coefficient 0 is stored doubled, as the series rule (b0 - b2)/2 requires. Writes
# numerics/distributions/ChebyshevCoefficients.inc.
import sys
import mpmath as mp

mp.mp.dps = 60
NODES = 200


def chebyshev(f, count):
    values = []
    for j in range(NODES):
        theta = mp.pi * (j + mp.mpf(1) / 2) / NODES
        values.append((theta, f(mp.cos(theta))))
    out = []
    for k in range(count):
        out.append(2 * sum(v * mp.cos(k * theta) for theta, v in values) / NODES)
    return out


def stirling_correction(t):
    x = 10 / mp.sqrt((t + 1) / 2)
    return x * (mp.loggamma(x) - ((x - mp.mpf(1) / 2) * mp.log(x) - x + mp.log(2 * mp.pi) / 2))


def log1p_series(t):
    x = mp.mpf(3) / 8 * t
    return (1 - mp.log1p(x) / x) / x


def terms(coefficients, eta):
    # The index of the coefficient whose absolute value, added from the last one backwards,
    # first makes the sum exceed eta.
    total = 0
    for i in range(len(coefficients) - 1, -1, -1):
        total += abs(coefficients[i])
        if total > eta:
            return i
    return 0


algmcs = chebyshev(stirling_correction, 15)
alnrcs = chebyshev(log1p_series, 43)
checks = [
    (float(algmcs[0]), 0.16663894804518634), (float(algmcs[-1]), 1.276642195630063e-31),
    (float(alnrcs[0]), 1.037869356274377), (float(alnrcs[-1]), 6.353393618023618e-32),
]
for mine, quoted in checks:
    # the published tables are exact to about 1e-31 absolute, the last entries not relatively
    if abs(mine - quoted) > 1e-14 * abs(quoted) + 1e-37:
        sys.exit('coefficient %r differs from the quoted %r' % (mine, quoted))
if terms([float(c) for c in algmcs], 2.0 ** -53) != 5 or terms([float(c) for c in alnrcs], 2.220446049250313e-16 / 20) != 22:
    sys.exit('term counts differ from 5 and 22')

path = sys.argv[1] if len(sys.argv) > 1 else 'numerics/distributions/ChebyshevCoefficients.inc'
with open(path, 'w') as out:
    out.write('// Made by scripts/oracles/chebyshev_coefficients.py (mpmath, 60 digits).\n')
    for name, cs in (('kAlgmcs', algmcs), ('kAlnrcs', alnrcs)):
        out.write('constexpr double %s[%d] = {\n' % (name, len(cs)))
        for c in cs:
            out.write('    %s,\n' % mp.nstr(c, 17, min_fixed=1, max_fixed=0))
        out.write('};\n')
