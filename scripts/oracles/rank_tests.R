# Reference values for the rank-based tests: rank (midranks), wilcox.test (two-sample and
# paired, normal approximation without continuity correction), kruskal.test, friedman.test,
# cor(method = "kendall") with cor.test's z, and ks.test against a given normal. Seeded
# inputs are written beside the values. Ties appear only where their order cannot reach the
# result (midranks, Kruskal-Wallis, Friedman, Kendall's tau-b); the other samples have none.
# Writes numerics/hypothesis/tests/oracle/RankTests.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("numerics/hypothesis/tests/oracle/RankTests.inc", "rank_tests.R",
                 notes = "Inputs: set.seed(1070) and the draws in the order below.")
set.seed(1070)
distinct <- function(n, ...) { repeat { x <- round(rnorm(n, ...), 4); if (!anyDuplicated(x)) return(x) } }

r <- round(rnorm(30, 0, 3))
oracle_doubles(w, "kRankInput", r)
oracle_doubles(w, "kRankExpected", rank(r))

# Two-sample: small and large (one size reaching 20).
mw <- numeric()
for (sz in list(c(8, 12), c(25, 30))) {
  repeat { x <- distinct(sz[1], 10, 2); y <- distinct(sz[2], 11, 2); if (!anyDuplicated(c(x, y))) break }
  t <- wilcox.test(x, y, exact = FALSE, correct = FALSE)
  oracle_doubles(w, sprintf("kMannWhitneyX%d", sz[1]), x)
  oracle_doubles(w, sprintf("kMannWhitneyY%d", sz[2]), y)
  mw <- c(mw, min(t$statistic, sz[1] * sz[2] - t$statistic), t$p.value)
}
oracle_comment(w, "Per pair: the smaller U, two-sided p.")
oracle_doubles(w, "kMannWhitneyExpected", mw)

# Kruskal-Wallis: four groups of unequal sizes with ties (values rounded to halves).
sizes <- c(6, 9, 7, 8)
g <- lapply(seq_along(sizes), function(j) round(2 * rnorm(sizes[j], j / 2, 1.5)) / 2)
oracle_ints(w, "kKruskalSizes", sizes)
oracle_doubles(w, "kKruskalValues", unlist(g))
oracle_comment(w, "H corrected for ties, H uncorrected (ties correction from the pooled ranks).")
kt <- kruskal.test(g)
pooled <- unlist(g); N <- length(pooled); tt <- table(pooled)
oracle_doubles(w, "kKruskalExpected", c(kt$statistic, kt$statistic * (1 - sum(tt^3 - tt) / (N^3 - N))))

# Friedman: 10 blocks (rows) by 4 treatments (columns), whole numbers so blocks hold ties.
m <- matrix(round(rnorm(40, rep(1:4, each = 10), 1.2)), nrow = 10)
oracle_doubles(w, "kFriedmanByColumn", as.vector(m))
ft <- friedman.test(m)
oracle_comment(w, "chi-square corrected for ties, then the treatments' rank sums.")
oracle_doubles(w, "kFriedmanExpected", c(ft$statistic, colSums(t(apply(m, 1, rank)))))

# Kendall: without ties (tau, z) and with ties (tau-b).
x <- distinct(25, 0, 1); y <- distinct(25, 0, 1) + 0.6 * x
stopifnot(!anyDuplicated(y))
ct <- cor.test(x, y, method = "kendall", exact = FALSE, continuity = FALSE)
oracle_doubles(w, "kKendallX", x)
oracle_doubles(w, "kKendallY", y)
xt <- round(rnorm(30) * 2); yt <- round(rnorm(30) * 2 + xt)
oracle_doubles(w, "kKendallTiedX", xt)
oracle_doubles(w, "kKendallTiedY", yt)
oracle_comment(w, "tau and z without ties; tau-b with ties.")
oracle_doubles(w, "kKendallExpected", c(cor(x, y, method = "kendall"), ct$statistic,
                                        cor(xt, yt, method = "kendall")))

# Paired signed ranks: 22 pairs, two of them equal, no ties among the other |d|.
repeat {
  a <- distinct(22, 5, 1); d <- round(rnorm(22, 0.4, 1), 3); d[c(4, 15)] <- 0
  if (!anyDuplicated(abs(d[d != 0]))) break
}
b <- a - d
pt <- wilcox.test(a, b, paired = TRUE, exact = FALSE, correct = FALSE)
np <- sum(d != 0)
oracle_doubles(w, "kSignedRankX", a)
oracle_doubles(w, "kSignedRankY", b)
oracle_comment(w, "T- (from V = T+), two-sided p.")
oracle_doubles(w, "kSignedRankExpected", c(np * (np + 1) / 2 - pt$statistic, pt$p.value))

# Kolmogorov-Smirnov against N(5, 2) (no ties).
k <- distinct(40, 5.3, 2.2)
oracle_doubles(w, "kKolmogorovSample", k)
oracle_comment(w, "mean 5, sd 2; D.")
oracle_doubles(w, "kKolmogorovExpected", c(5, 2, ks.test(k, "pnorm", 5, 2)$statistic))
oracle_close(w)
