# Reference values for the critical values of the one-way analysis's comparisons and its
# homogeneity table. Dunnett: on fixed-seed designs of k equal groups (the first the
# control) at the tabled levels 0.01, 0.05 and 0.1, multcomp's glht(aov(y ~ g),
# mcp(g = "Dunnett")): each difference from the control, its t, and the two-sided
# equicoordinate critical value of confint at 1 - alpha, computed to 1e-6 (multcomp's
# default tolerance of 1e-3 gives 3.277 for 3.285); the system's table holds two decimals
# and interpolates in df: within 0.01. Hartley's Fmax: on fixed-seed designs of k equal groups of n values,
# the largest over the smallest variance and SuppDists::qmaxFratio(0.95, n - 1, k) (within
# 2 %). Writes statistics/anova/oneway/tests/oracle/AnovaComparisons.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages({
  library(multcomp)
  library(SuppDists)
})

w <- oracle_open("statistics/anova/oneway/tests/oracle/AnovaComparisons.inc", "anova_comparisons.R",
                 c("multcomp", "mvtnorm", "SuppDists"),
                 notes = "Inputs: set.seed(4616) for the Dunnett designs, set.seed(4617) for Fmax; values rounded to 3 decimals.")

# k groups, n values each, alpha: df on the table's rows (20, 24, 40) and between them (15, 21, 36, 87).
dunnett <- list(c(3, 6, 0.05), c(4, 6, 0.01), c(5, 5, 0.10), c(6, 7, 0.05), c(3, 9, 0.01), c(4, 11, 0.05),
                c(7, 4, 0.10), c(3, 30, 0.05))
precise <- adjusted_calpha(algorithm = GenzBretz(maxpts = 2e6, abseps = 1e-6, releps = 0))
set.seed(4616)
cases <- numeric(); values <- numeric(); results <- numeric()
for (d in dunnett) {
  k <- d[1]; n <- d[2]; alpha <- d[3]
  y <- round(rnorm(k * n, 10 + 0.5 * rep(0:(k - 1), each = n), 1), 3)
  g <- factor(rep(1:k, each = n))
  fit <- glht(aov(y ~ g), linfct = mcp(g = "Dunnett"))
  s <- summary(fit)$test
  critical <- attr(confint(fit, level = 1 - alpha, calpha = precise)$confint, "calpha")
  cases <- c(cases, k, n, alpha, k * (n - 1))
  values <- c(values, y)
  results <- c(results, critical, as.vector(rbind(s$coefficients, s$tstat)))
}
oracle_comment(w, "Dunnett designs: k, n, alpha, error df; their values group after group, design after design;")
oracle_comment(w, "per design: the critical value, then per group 2 ... k its difference from group 1 and t.")
oracle_doubles(w, "kDunnettCases", cases)
oracle_doubles(w, "kDunnettValues", values)
oracle_doubles(w, "kDunnettResults", results)

# k groups of n values: df n - 1 on the table's rows (5, 7, 15, 20, 30) and between them (11, 13).
fmax <- list(c(3, 6), c(4, 8), c(2, 12), c(5, 14), c(3, 16), c(6, 21), c(4, 31))
set.seed(4617)
cases <- numeric(); values <- numeric(); results <- numeric()
for (f in fmax) {
  k <- f[1]; n <- f[2]
  y <- round(rnorm(k * n, 20, rep(seq(1, 1.6, length.out = k), each = n)), 3)
  v <- tapply(y, rep(1:k, each = n), var)
  cases <- c(cases, k, n)
  values <- c(values, y)
  results <- c(results, max(v) / min(v), qmaxFratio(0.95, n - 1, k))
}
oracle_comment(w, "Fmax designs: k, n; their values; per design Fmax and qmaxFratio(0.95, n - 1, k).")
oracle_doubles(w, "kFmaxCases", cases)
oracle_doubles(w, "kFmaxValues", values)
oracle_doubles(w, "kFmaxResults", results)
oracle_close(w)
