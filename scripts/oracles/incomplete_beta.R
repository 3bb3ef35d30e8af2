# Reference values for the incomplete beta ratio, its inverse, log B and the F distribution:
# pbeta, qbeta, lbeta, pf and qf over a grid of shapes and arguments.
# Writes numerics/distributions/tests/oracle/IncompleteBeta.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("numerics/distributions/tests/oracle/IncompleteBeta.inc", "incomplete_beta.R")
shapes <- c(0.5, 1, 2, 3.5, 10, 25, 120)
xs <- c(0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99)
ps <- c(0.001, 0.05, 0.25, 0.5, 0.75, 0.95, 0.999)
beta <- numeric(); lb <- numeric()
for (a in shapes) for (b in shapes) {
  lb <- c(lb, a, b, lbeta(a, b))
  for (x in xs) beta <- c(beta, a, b, x, pbeta(x, a, b))
}
qb <- numeric()
for (a in shapes) for (b in shapes) for (p in ps) qb <- c(qb, a, b, p, qbeta(p, a, b))
oracle_comment(w, "Rows: a, b, lbeta(a, b).")
oracle_doubles(w, "kLogBeta", lb)
oracle_comment(w, "Rows: a, b, x, pbeta(x, a, b).")
oracle_doubles(w, "kBetaRatio", beta)
oracle_comment(w, "Rows: a, b, p, qbeta(p, a, b).")
oracle_doubles(w, "kBetaQuantile", qb)
dfs <- c(1, 2, 3, 5, 10, 20, 60, 200)
fs <- c(0.2, 0.8, 1, 1.5, 3, 7)
pfr <- numeric(); qfr <- numeric()
for (d1 in dfs) for (d2 in dfs) {
  for (f in fs) pfr <- c(pfr, d1, d2, f, pf(f, d1, d2))
  for (p in c(0.05, 0.5, 0.9, 0.95, 0.99)) qfr <- c(qfr, d1, d2, p, qf(p, d1, d2))
}
oracle_comment(w, "Rows: df1, df2, F, pf(F, df1, df2).")
oracle_doubles(w, "kFDistribution", pfr)
oracle_comment(w, "Rows: df1, df2, p, qf(p, df1, df2).")
oracle_doubles(w, "kFQuantile", qfr)
oracle_close(w)
