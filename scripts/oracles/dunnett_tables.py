#!/usr/bin/env python3
# Dunnett's two-sided many-to-one critical values: the equicoordinate quantile c with
# P(max |T_i| <= c) = 1 - alpha for k - 1 Student t variables with correlation 0.5 and df
# degrees of freedom (the last row from the multivariate normal), 2 decimals, k = 3 to 12.
# Plain Python: for correlation 0.5, T_i = (Y_i + Y_0) / (sqrt(2) S), so
#   P = E_S[ integral phi(y) (Phi(sqrt(2) c S - y) - Phi(-sqrt(2) c S - y))^(k-1) dy ],
# the inner integral by the trapezoid rule on a Gaussian-weighted smooth integrand, the outer
# one over u = log S, S^2 = chi-square(df)/df. Entries the published table gives are checked:
# the script stops when its own value differs from one by more than 0.01.
# Writes numerics/tables/DunnettTables.inc.
import math
import sys

DF_KEYS = list(range(2, 11)) + list(range(12, 31, 2)) + [35, 40, 45, 50, 60, 70, 80, 90, 100, 110, 120, 1000000]
ALPHAS = [(0.01, '01'), (0.05, '05'), (0.1, '10'), (0.2, '20')]
QUOTED = {
    ('05', 10): [2.57, 2.76, 2.89, 2.99, 3.07, 3.14, 3.19, 3.24, 3.29, 3.33],
    ('05', 1000000): [2.21, 2.35, 2.44, 2.51, 2.57, 2.61, 2.65, 2.69, 2.72, 2.74],
}
QUOTED_ENDS = {('01', 2): (12.39, 18.13)}

H = 0.25
Y = [-8 + H * i for i in range(int(16 / H) + 1)]
PHI = [math.exp(-y * y / 2) / math.sqrt(2 * math.pi) * H for y in Y]


def normal_cdf(x):
    return 0.5 * math.erfc(-x / math.sqrt(2))


def inner(a, m):
    total = 0.0
    for y, w in zip(Y, PHI):
        d = normal_cdf(a - y) - normal_cdf(-a - y)
        total += w * d ** m
    return total


def scale_nodes(df):
    if df >= 1000000:
        return [(1.0, 1.0)]
    logc = math.log(2) + (df / 2) * math.log(df / 2) - math.lgamma(df / 2)
    f = lambda u: math.exp(logc + df * u - df * math.exp(2 * u) / 2)
    # Where the density of u = log S is above e^-40 of its mode (at u = 0).
    peak = f(0.0)
    lo = -0.01
    while f(lo) > peak * 1e-18:
        lo *= 1.2
    hi = 0.01
    while f(hi) > peak * 1e-18:
        hi *= 1.2
    n = 240
    h = (hi - lo) / n
    nodes = [(math.exp(lo + i * h), f(lo + i * h)) for i in range(n + 1)]
    total = sum(w for _, w in nodes)
    return [(s, w / total) for s, w in nodes]


def probability(c, m, nodes):
    return sum(w * inner(math.sqrt(2) * c * s, m) for s, w in nodes)


def quantile(alpha, m, nodes):
    target = 1 - alpha
    lo, hi = 0.5, 2.0
    while probability(hi, m, nodes) < target:
        lo, hi = hi, hi * 2
    flo, fhi = probability(lo, m, nodes) - target, probability(hi, m, nodes) - target
    side = 0
    for _ in range(60):
        c = (lo * fhi - hi * flo) / (fhi - flo)
        fc = probability(c, m, nodes) - target
        if abs(fc) < 1e-9 or hi - lo < 1e-7:
            return c
        if fc * fhi > 0:
            hi, fhi = c, fc
            if side == 1:
                flo /= 2
            side = 1
        else:
            lo, flo = c, fc
            if side == -1:
                fhi /= 2
            side = -1
    return c


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else 'numerics/tables/DunnettTables.inc'
    tables = {}
    for alpha, name in ALPHAS:
        rows = []
        for df in DF_KEYS:
            nodes = scale_nodes(df)
            row = [round(quantile(alpha, k - 1, nodes), 2) for k in range(3, 13)]
            quoted = QUOTED.get((name, df))
            if quoted:
                for mine, given in zip(row, quoted):
                    if abs(mine - given) > 0.0100001:
                        sys.exit('alpha %s df %d: %r against the quoted %r' % (name, df, row, quoted))
                row = list(quoted)
            ends = QUOTED_ENDS.get((name, df))
            if ends:
                for mine, given in ((row[0], ends[0]), (row[-1], ends[1])):
                    if abs(mine - given) > 0.0100001:
                        sys.exit('alpha %s df %d: %r against the quoted ends %r' % (name, df, row, ends))
                row[0], row[-1] = ends
            rows.append([df] + row)
            print(name, df, row, file=sys.stderr)
        tables[name] = rows
    with open(path, 'w') as out:
        out.write('// Made by scripts/oracles/dunnett_tables.py: two-sided equicoordinate quantiles of the\n')
        out.write('// multivariate t with correlation 0.5 (multivariate normal in the last row), 2 decimals.\n')
        out.write('// Column 0 the df key, columns 1 to 10 k = 3 to 12 groups (control included).\n')
        for _, name in ALPHAS:
            out.write('constexpr double kDunnett%s[31][11] = {\n' % name)
            for row in tables[name]:
                out.write('    {' + ', '.join(('%d' % v) if i == 0 else ('%.2f' % v) for i, v in enumerate(row)) + '},\n')
            out.write('};\n')


main()
