# Reference values for the analyser's test methods on fixed-seed worksheets: columns of
# unequal length (their missing cells undefined), ties where the statistic corrects for
# them, tie-free samples for the Mann-Whitney z (which has no tie correction).
# kruskal.test (tie-corrected H), friedman.test (tie-corrected chi-square) and
# wilcox.test(exact = FALSE, correct = FALSE).
# Writes statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc", "analyser_tests.R",
                 notes = "Inputs: set.seed(9401) and the draws in the order below; NaN marks an empty cell.")
set.seed(9401)
pad <- function(x, n) c(x, rep(NaN, n - length(x)))

# Kruskal-Wallis: five groups of sizes 6 to 10, halves so that values tie.
sizes <- c(8, 6, 10, 7, 9)
groups <- lapply(seq_along(sizes), function(j) round(2 * rnorm(sizes[j], j / 3, 1.2)) / 2)
for (j in seq_along(groups)) oracle_doubles(w, sprintf("kKruskalGroup%d", j), pad(groups[[j]], max(sizes)))
kt <- kruskal.test(groups)
pooled <- unlist(groups); N <- length(pooled); tt <- table(pooled); C <- 1 - sum(tt^3 - tt) / (N^3 - N)
oracle_comment(w, "H uncorrected, H corrected, C, df, p of the uncorrected H, p corrected.")
oracle_doubles(w, "kKruskalExpected", c(kt$statistic * C, kt$statistic, C, kt$parameter,
                                        pchisq(kt$statistic * C, kt$parameter, lower.tail = FALSE), kt$p.value))

# Friedman: 12 blocks of 4 whole numbers (ties inside blocks); block 5 has an empty cell.
m <- matrix(round(rnorm(48, rep(c(1, 1.5, 2.5, 2), each = 12), 1.1)), nrow = 12)
m[5, 3] <- NaN
for (j in 1:4) oracle_doubles(w, sprintf("kFriedmanColumn%d", j), m[, j])
complete <- m[-5, ]
ft <- friedman.test(complete)
ranks <- t(apply(complete, 1, rank)); n <- nrow(complete); k <- ncol(complete)
chi <- 12 / (n * k * (k + 1)) * sum(colSums(ranks)^2) - 3 * n * (k + 1)
oracle_comment(w, "chi-square uncorrected, corrected, df, p uncorrected, p corrected.")
oracle_doubles(w, "kFriedmanExpected", c(chi, ft$statistic, ft$parameter,
                                         pchisq(chi, ft$parameter, lower.tail = FALSE), ft$p.value))

# Mann-Whitney: samples of 12 and 15 without ties (two decimals), the second column longer.
repeat { x <- round(rnorm(12, 10, 2), 2); y <- round(rnorm(15, 11.2, 2), 2); if (!anyDuplicated(c(x, y))) break }
oracle_doubles(w, "kMannWhitneyX", pad(x, 15))
oracle_doubles(w, "kMannWhitneyY", y)
mt <- wilcox.test(x, y, exact = FALSE, correct = FALSE)
U <- min(mt$statistic, 12 * 15 - mt$statistic)
z <- (U - 12 * 15 / 2) / sqrt(12 * 15 * 28 / 12)
r <- rank(c(x, y))
oracle_comment(w, "U, z, two-sided p, mean rank of x, mean rank of y.")
oracle_doubles(w, "kMannWhitneyExpected", c(U, z, mt$p.value, mean(r[1:12]), mean(r[13:27])))

oracle_close(w)
