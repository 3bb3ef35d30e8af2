#!/usr/bin/env python3
# Reference values for the repeated-measures designs (a between and a within factor; two
# within factors; one within factor), the sphericity statistics and epsilons, the analysis
# of covariance and the two-factor record analysis. Sums of squares come from their
# deviation definitions (not the computational terms the library uses), F p-values from the
# regularized incomplete beta of mpmath at 30 digits, epsilons and sphericity statistics
# from orthonormal Helmert contrasts (a basis different from the library's). Inputs come
# from a fixed linear congruential generator and are written beside the values.
# Needs python3 and python3-mpmath. Writes numerics/anova/tests/oracle/AnovaDesigns.inc.
import mpmath as mp

from oracle_common import IncludeWriter, versions

mp.mp.dps = 30
w = IncludeWriter("numerics/anova/tests/oracle/AnovaDesigns.inc", "anova_designs.py", versions(mp),
                  ["Inputs: a fixed linear congruential generator (seed 20261217); -1e300 marks a missing cell."])

state = 20261217


def rnd():
    global state
    state = (state * 1103515245 + 12345) % (1 << 31)
    return (state % 1000) / 100.0   # 0.00 .. 9.99, two decimals


def mean(v):
    return sum(v) / len(v)


def fp(df1, df2, f):
    x = mp.mpf(df2) / (df2 + df1 * mp.mpf(f))
    return float(mp.betainc(mp.mpf(df2) / 2, mp.mpf(df1) / 2, 0, x, regularized=True))


def cov(cols):
    k, n = len(cols), len(cols[0])
    m = [mean(c) for c in cols]
    return [[sum((cols[i][s] - m[i]) * (cols[j][s] - m[j]) for s in range(n)) / (n - 1) for j in range(k)]
            for i in range(k)]


def helmert(k):
    # k by k - 1, column j: (1, ..., 1, -(j + 1), 0, ...) / sqrt((j + 1)(j + 2))
    c = [[0.0] * (k - 1) for _ in range(k)]
    for j in range(k - 1):
        norm = ((j + 1) * (j + 2)) ** 0.5
        for i in range(j + 1):
            c[i][j] = 1 / norm
        c[j + 1][j] = -(j + 1) / norm
    return c


def sandwich(c, s):
    k, p = len(c), len(c[0])
    sc = [[sum(s[i][f] * c[f][j] for f in range(k)) for j in range(p)] for i in range(k)]
    return [[sum(c[f][i] * sc[f][j] for f in range(k)) for j in range(p)] for i in range(p)]


def trace(a):
    return sum(a[i][i] for i in range(len(a)))


def squares(a):
    return sum(x * x for row in a for x in row)


# ---- one within factor: k = 4 levels, n = 6 subjects
k, n = 4, 6
one = [[rnd() + j for _ in range(n)] for j in range(k)]
w.doubles("kOneWayData", [x for c in one for x in c])
g = mean([x for c in one for x in c])
subj = [mean([one[j][i] for j in range(k)]) for i in range(n)]
lev = [mean(c) for c in one]
ss_subj = k * sum((s - g) ** 2 for s in subj)
ss_treat = n * sum((l - g) ** 2 for l in lev)
ss_err = sum((one[j][i] - subj[i] - lev[j] + g) ** 2 for j in range(k) for i in range(n))
ss_tot = sum((x - g) ** 2 for c in one for x in c)
f_treat = (ss_treat / (k - 1)) / (ss_err / ((k - 1) * (n - 1)))
f_subj = (ss_subj / (n - 1)) / (ss_err / ((k - 1) * (n - 1)))
a = sandwich(helmert(k), cov(one))
eps = trace(a) ** 2 / ((k - 1) * squares(a))
hf = (n * (k - 1) * eps - 2) / ((k - 1) * (n - 1 - (k - 1) * eps))
v = (n - 1) * (k - 1) / 2 * ((k - 1) * squares(a) / trace(a) ** 2 - 1)
w.doubles("kOneWayExpected", [ss_subj, ss_treat, ss_err, ss_tot, f_subj, f_treat,
                              fp(k - 1, (k - 1) * (n - 1), f_treat), eps, hf, v])

# ---- mixed: g = 3 groups, p = 4 levels, n = 5 subjects per group; rows g n, group a in rows a n ..
G, P, N = 3, 4, 5
rows = G * N
U = None
mixed = [[U] * rows for _ in range(P * G)]
for b in range(P):
    for a_ in range(G):
        for s in range(N):
            mixed[b * G + a_][a_ * N + s] = rnd() + 0.5 * b + a_ * (b % 2)
w.doubles("kMixedData", [x if x is not None else -1e300 for c in mixed for x in c])
y = {}  # (a, b, s) -> value
for b in range(P):
    for a_ in range(G):
        for s in range(N):
            y[(a_, b, s)] = mixed[b * G + a_][a_ * N + s]
gm = mean(list(y.values()))
ma = [mean([y[(a_, b, s)] for b in range(P) for s in range(N)]) for a_ in range(G)]
mb = [mean([y[(a_, b, s)] for a_ in range(G) for s in range(N)]) for b in range(P)]
mab = {(a_, b): mean([y[(a_, b, s)] for s in range(N)]) for a_ in range(G) for b in range(P)}
ms = {(a_, s): mean([y[(a_, b, s)] for b in range(P)]) for a_ in range(G) for s in range(N)}
ssA = N * P * sum((m - gm) ** 2 for m in ma)
ssSA = P * sum((ms[(a_, s)] - ma[a_]) ** 2 for a_ in range(G) for s in range(N))
ssB = G * N * sum((m - gm) ** 2 for m in mb)
ssAB = N * sum((mab[(a_, b)] - ma[a_] - mb[b] + gm) ** 2 for a_ in range(G) for b in range(P))
ssBS = sum((y[(a_, b, s)] - mab[(a_, b)] - ms[(a_, s)] + ma[a_]) ** 2 for a_ in range(G) for b in range(P)
           for s in range(N))
ssTot = sum((x - gm) ** 2 for x in y.values())
dfA, dfSA, dfB, dfAB, dfBS = G - 1, G * (N - 1), P - 1, (G - 1) * (P - 1), G * (P - 1) * (N - 1)
fA = (ssA / dfA) / (ssSA / dfSA)
fB = (ssB / dfB) / (ssBS / dfBS)
fAB = (ssAB / dfAB) / (ssBS / dfBS)
C = helmert(P)
pooled = [[0.0] * P for _ in range(P)]
Usum = Vsum = 0.0
for a_ in range(G):
    cols = [[y[(a_, b, s)] for s in range(N)] for b in range(P)]
    s_a = cov(cols)
    t = sandwich(C, s_a)
    Usum += (N - 1) * trace(t)
    Vsum += (N - 1) * squares(t)
    for i in range(P):
        for j in range(P):
            pooled[i][j] += s_a[i][j] / G
e = (G * N - G) * (P - 1)
stat = e / 2 * (e * Vsum / Usum ** 2 - 1)
t = sandwich(C, pooled)
tt = [[sum(t[i][f] * t[f][j] for f in range(P - 1)) for j in range(P - 1)] for i in range(P - 1)]
egg = trace(t) ** 2 / ((P - 1) * trace(tt))
ehf = ((G * N - G + 1) * (P - 1) * egg - 2) / ((P - 1) * (G * N - G - (P - 1) * egg))
w.doubles("kMixedExpected", [ssTot - ssB - ssAB - ssBS, ssA, ssSA, ssB + ssAB + ssBS, ssB, ssAB, ssBS, ssTot,
                             fA, fB, fAB, fp(dfA, dfSA, fA), fp(dfB, dfBS, fB), fp(dfAB, dfBS, fAB), stat, egg, ehf])

# ---- two within: a = 2, b = 3, n = 6 subjects, column i b + j
A2, B2, N2 = 2, 3, 6
two = [[rnd() + 0.7 * i + 0.4 * j for _ in range(N2)] for i in range(A2) for j in range(B2)]
w.doubles("kTwoWithinData", [x for c in two for x in c])
yy = {(i, j, s): two[i * B2 + j][s] for i in range(A2) for j in range(B2) for s in range(N2)}
gm = mean(list(yy.values()))
mA = [mean([yy[(i, j, s)] for j in range(B2) for s in range(N2)]) for i in range(A2)]
mB = [mean([yy[(i, j, s)] for i in range(A2) for s in range(N2)]) for j in range(B2)]
mS = [mean([yy[(i, j, s)] for i in range(A2) for j in range(B2)]) for s in range(N2)]
mAB = {(i, j): mean([yy[(i, j, s)] for s in range(N2)]) for i in range(A2) for j in range(B2)}
mAS = {(i, s): mean([yy[(i, j, s)] for j in range(B2)]) for i in range(A2) for s in range(N2)}
mBS = {(j, s): mean([yy[(i, j, s)] for i in range(A2)]) for j in range(B2) for s in range(N2)}
sS = A2 * B2 * sum((m - gm) ** 2 for m in mS)
sA = B2 * N2 * sum((m - gm) ** 2 for m in mA)
sB = A2 * N2 * sum((m - gm) ** 2 for m in mB)
sAB = N2 * sum((mAB[(i, j)] - mA[i] - mB[j] + gm) ** 2 for i in range(A2) for j in range(B2))
sAS = B2 * sum((mAS[(i, s)] - mA[i] - mS[s] + gm) ** 2 for i in range(A2) for s in range(N2))
sBS = A2 * sum((mBS[(j, s)] - mB[j] - mS[s] + gm) ** 2 for j in range(B2) for s in range(N2))
sTot = sum((x - gm) ** 2 for x in yy.values())
sABS = sTot - sS - sA - sB - sAB - sAS - sBS
sPool = sAS + sBS + sABS
dfs = [A2 - 1, B2 - 1, (A2 - 1) * (B2 - 1)]
errs = [(sAS, (A2 - 1) * (N2 - 1)), (sBS, (B2 - 1) * (N2 - 1)), (sABS, (A2 - 1) * (B2 - 1) * (N2 - 1))]
dfPool = (N2 - 1) * (A2 * B2 - 1)
fs = [(ss / df) / (e_[0] / e_[1]) for ss, df, e_ in zip([sA, sB, sAB], dfs, errs)]
fpool = [(ss / df) / (sPool / dfPool) for ss, df in zip([sA, sB, sAB], dfs)]
kk = A2 * B2
a2 = sandwich(helmert(kk), cov(two))
eps2 = trace(a2) ** 2 / ((kk - 1) * squares(a2))
hf2 = (N2 * (kk - 1) * eps2 - 2) / ((kk - 1) * (N2 - 1 - (kk - 1) * eps2))
v2 = (N2 - 1) * (kk - 1) / 2 * ((kk - 1) * squares(a2) / trace(a2) ** 2 - 1)
w.doubles("kTwoWithinExpected", [sS, sTot - sS, sA, sB, sAB, sAS, sBS, sABS, sPool, sTot] + fs + fpool +
          [fp(d, e_[1], f) for d, e_, f in zip(dfs, errs, fs)] + [fp(d, dfPool, f) for d, f in zip(dfs, fpool)] +
          [v2, eps2, hf2])

# ---- analysis of covariance: 3 groups of 5, 6 and 4 complete pairs (one more incomplete row)
sizes = [5, 6, 4]
X, Y = [], []
for j, m in enumerate(sizes):
    xs = [rnd() for _ in range(m)]
    ys = [2 + 0.8 * x + j + rnd() / 4 for x in xs]
    X.append(xs + [0.0] * (7 - m))
    Y.append(ys + [0.0] * (7 - m))
w.doubles("kAncovaX", [v for c in X for v in c])
w.doubles("kAncovaY", [v for c in Y for v in c])
pairs = [list(zip(X[j][:sizes[j]], Y[j][:sizes[j]])) for j in range(3)]
allp = [p for grp in pairs for p in grp]
Nn = len(allp)
xb, yb = mean([p[0] for p in allp]), mean([p[1] for p in allp])
sxx_t = sum((p[0] - xb) ** 2 for p in allp)
syy_t = sum((p[1] - yb) ** 2 for p in allp)
sxy_t = sum((p[0] - xb) * (p[1] - yb) for p in allp)
gx = [mean([p[0] for p in grp]) for grp in pairs]
gy = [mean([p[1] for p in grp]) for grp in pairs]
sxx_w = sum((p[0] - gx[j]) ** 2 for j, grp in enumerate(pairs) for p in grp)
syy_w = sum((p[1] - gy[j]) ** 2 for j, grp in enumerate(pairs) for p in grp)
sxy_w = sum((p[0] - gx[j]) * (p[1] - gy[j]) for j, grp in enumerate(pairs) for p in grp)
bw = sxy_w / sxx_w
sse = sum((p[1] - gy[j] - bw * (p[0] - gx[j])) ** 2 for j, grp in enumerate(pairs) for p in grp)
bt = sxy_t / sxx_t
sse_reduced = sum((p[1] - yb - bt * (p[0] - xb)) ** 2 for p in allp)
cov_ss = syy_t - sse_reduced
ssa = sse_reduced - sse
mse = sse / (Nn - 3 - 1)
f_cov, f_a = cov_ss / mse, (ssa / 2) / mse
res = 0.0
for j, grp in enumerate(pairs):
    sxx = sum((p[0] - gx[j]) ** 2 for p in grp)
    sxy = sum((p[0] - gx[j]) * (p[1] - gy[j]) for p in grp)
    res += sum((p[1] - gy[j] - sxy / sxx * (p[0] - gx[j])) ** 2 for p in grp)
f_slopes = ((sse - res) / 2) / (res / (Nn - 6))
w.doubles("kAncovaExpected", [cov_ss, ssa, sse, f_cov, f_a, fp(1, Nn - 4, f_cov), fp(2, Nn - 4, f_a),
                              sxy_t / (sxx_t * syy_t) ** 0.5, sxy_w / (sxx_w * syy_w) ** 0.5, bw, res, f_slopes,
                              fp(2, Nn - 6, f_slopes)] + [gy[j] - bw * (gx[j] - xb) for j in range(3)])

# ---- records: a = 2, b = 3, two replicates per cell
recs = [(i, j, rnd()) for i in range(2) for j in range(3) for _ in range(2)]
w.doubles("kRecordsData", [v for r in recs for v in r])
gm = mean([r[2] for r in recs])
ma = [mean([r[2] for r in recs if r[0] == i]) for i in range(2)]
mb = [mean([r[2] for r in recs if r[1] == j]) for j in range(3)]
mc = {(i, j): mean([r[2] for r in recs if r[0] == i and r[1] == j]) for i in range(2) for j in range(3)}
ssA = 6 * sum((m - gm) ** 2 for m in ma)
ssB = 4 * sum((m - gm) ** 2 for m in mb)
ssAB = 2 * sum((mc[(i, j)] - ma[i] - mb[j] + gm) ** 2 for i in range(2) for j in range(3))
ssE = sum((r[2] - mc[(r[0], r[1])]) ** 2 for r in recs)
w.doubles("kRecordsExpected", [ssB, ssE, ssA, ssAB, gm])

w.close()
