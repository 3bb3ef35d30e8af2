# Reference values for the critical-value tables of the signed-rank test (exact null
# distribution, psignrank), Pearson's r (r = t/sqrt(df + t^2), t from qt) and Spearman's rho
# for n = 17 to 100 (pSpearman of SuppDists), all two-tailed at 0.10, 0.05, 0.02 and 0.01,
# and the Mann-Whitney U tables from pwilcox.
# Kendall's tau and the smaller Spearman sizes come exactly from critical_values.py. Writes numerics/tables/tests/oracle/CriticalValues.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(SuppDists))

w <- oracle_open("numerics/tables/tests/oracle/CriticalValues.inc", "critical_values.R", "SuppDists",
                 notes = "Columns of each row: the key, then alpha (two-tailed) 0.10, 0.05, 0.02, 0.01.")
alphas <- c(0.10, 0.05, 0.02, 0.01)

# The largest T whose lower-tail probability does not exceed alpha/2; -1 where none does.
signrank <- function(n, a) {
  t <- 0:(n * (n + 1) / 2)
  ok <- t[psignrank(t, n) <= a / 2 * (1 + 1e-12)]
  if (length(ok)) max(ok) else -1
}
rows <- numeric()
for (n in 1:50) rows <- c(rows, n, sapply(alphas, function(a) signrank(n, a)))
oracle_doubles(w, "kSignedRankCritical", rows)

rows <- numeric()
for (df in c(1:30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 150, 400, 1000)) {
  t <- qt(1 - alphas / 2, df)
  rows <- c(rows, df, t / sqrt(df + t^2))
}
oracle_doubles(w, "kPearsonCritical", rows)

# Spearman beyond the sizes that critical_values.py enumerates exactly: the smallest rho on
# the distribution's support whose upper tail (pSpearman, SuppDists' approximation for these
# sizes) does not exceed alpha/2.
spearman <- function(n, a) {
  rho <- 1 - 6 * seq(0, (n^3 - n) / 6, by = 2) / (n^3 - n)   # rho >= 0
  up <- pSpearman(rho - 1e-9, n, lower.tail = FALSE)
  min(rho[!is.na(up) & up <= a / 2])
}
rows <- numeric()
for (n in c(17:30, 35, 40, 45, 50, 60, 70, 80, 90, 100))
  rows <- c(rows, n, sapply(alphas, function(a) spearman(n, a)))
oracle_doubles(w, "kSpearmanCritical", rows)
# Mann-Whitney U from its exact null distribution (pwilcox): the largest U whose lower-tail
# probability does not exceed alpha (one-tailed) or alpha/2 (two-tailed), -1 where none does.
oracle_comment(w, "Mann-Whitney U: row n2 - 1, column n1 - 1; one-tailed 0.05, two-tailed 0.05, one-tailed 0.01, two-tailed 0.01.")
u_critical <- function(n1, n2, a) {
  u <- 0:(n1 * n2)
  ok <- u[pwilcox(u, n1, n2) <= a * (1 + 1e-12)]
  if (length(ok)) max(ok) else -1
}
for (t in list(c("OneTailed05", 0.05), c("TwoTailed05", 0.025), c("OneTailed01", 0.01), c("TwoTailed01", 0.005)))
  oracle_doubles(w, paste0("kMannWhitney", t[1]),
                 as.vector(t(outer(1:20, 1:20, Vectorize(function(n2, n1) u_critical(n1, n2, as.numeric(t[2])))))))
oracle_close(w)
