# Reference values for the analyser's test methods on fixed-seed worksheets: columns of
# unequal length (their missing cells undefined), ties where the statistic corrects for
# them, tie-free samples for the Mann-Whitney z (which has no tie correction).
# kruskal.test (tie-corrected H), friedman.test (tie-corrected chi-square) and
# wilcox.test(exact = FALSE, correct = FALSE).
# Writes statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc and, for the
# repeated-measures analysis (aov with an error stratum per subject, the Greenhouse-Geisser
# epsilon from the double-centred covariance), statistics/methods/anova/tests/oracle/AnalyserAnova.inc.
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

# Wilcoxon signed ranks: one sample of 18 against the median 10 (one value equal to it),
# and 16 pairs with one zero difference; halves so that |d| ties. R's V is R+.
x <- c(round(2 * rnorm(17, 10.6, 1.6)) / 2, 10)
oracle_doubles(w, "kWilcoxonSample", x)
ws <- wilcox.test(x, mu = 10, exact = FALSE, correct = FALSE)
d <- x - 10; d <- d[d != 0]; m <- length(d); Rp <- ws$statistic; Rm <- m * (m + 1) / 2 - Rp
T <- min(Rp, Rm); mu <- m * (m + 1) / 4; s <- sqrt(m * (m + 1) * (2 * m + 1) / 24)
oracle_comment(w, "R+, R-, m, z, z corrected for continuity (no tie correction in either).")
oracle_doubles(w, "kWilcoxonSampleExpected", c(Rp, Rm, m, (T - mu) / s, (abs(T - mu) - 0.5) / s))
a <- round(2 * rnorm(16, 20, 3)) / 2; b <- round(2 * (a - rnorm(16, 1, 1.5))) / 2; b[7] <- a[7]
oracle_doubles(w, "kWilcoxonFirst", a)
oracle_doubles(w, "kWilcoxonSecond", b)
d <- (a - b)[a != b]; m <- length(d); Rp <- sum(rank(abs(d))[d > 0]); Rm <- m * (m + 1) / 2 - Rp
T <- min(Rp, Rm); mu <- m * (m + 1) / 4; s <- sqrt(m * (m + 1) * (2 * m + 1) / 24)
oracle_doubles(w, "kWilcoxonPairsExpected", c(Rp, Rm, m, (T - mu) / s, (abs(T - mu) - 0.5) / s))

# Rank correlations on 30 pairs: ties in y (whole numbers), one pair with an empty cell.
u <- round(rnorm(30, 5, 2), 3); v <- round(u + rnorm(30, 0, 2)); u[12] <- NaN
oracle_doubles(w, "kCorrelationX", u)
oracle_doubles(w, "kCorrelationY", v)
ok <- !is.nan(u); cu <- u[ok]; cv <- v[ok]; n <- length(cu)
rs <- cor(cu, cv, method = "spearman")
tt <- rs * sqrt(n - 2) / sqrt(1 - rs^2)
kt <- cor.test(cu, cv, method = "kendall", exact = FALSE, continuity = FALSE)
oracle_comment(w, "Spearman r, its t, two-sided p of t; Kendall tau-b, its z (variance without tie terms as the table states it).")
oracle_doubles(w, "kCorrelationExpected", c(rs, tt, 2 * pt(-abs(tt), n - 2), cor(cu, cv, method = "kendall"),
                                            cor(cu, cv, method = "kendall") / sqrt(2 * (2 * n + 5) / (9 * n * (n - 1)))))

# Kolmogorov-Smirnov against N(5, 2) on 25 distinct values.
k <- round(rnorm(25, 5.4, 2.2), 3)
oracle_doubles(w, "kKolmogorovSample", k)
kt <- ks.test(k, "pnorm", 5, 2)
oracle_comment(w, "D, sample mean, sample standard deviation.")
oracle_doubles(w, "kKolmogorovExpected", c(kt$statistic, mean(k), sd(k)))
sk <- sort(k); Fk <- pnorm(sk, 5, 2); n <- length(sk)
w$lines <- c(w$lines, sprintf("constexpr bool kKolmogorovNegative = %s;   // the largest distance lies below F",
                              ifelse(max(Fk - (0:(n - 1)) / n) > max((1:n) / n - Fk), "true", "false")))

# Chi-square goodness of fit over four categories, and the variance test against 4.
cats <- sample(c("red", "green", "blue", "grey"), 40, replace = TRUE, prob = c(0.4, 0.3, 0.2, 0.1))
oracle_texts <- cats
ct <- chisq.test(table(factor(cats, levels = unique(cats))), correct = FALSE)
w$lines <- c(w$lines, sprintf("constexpr const char* kChiSquareCategories[] = {%s};",
                              paste0('"', cats, '"', collapse = ", ")))
oracle_comment(w, "Counts in order of first appearance, chi-square, p.")
oracle_doubles(w, "kChiSquareExpected", c(as.vector(table(factor(cats, levels = unique(cats)))), ct$statistic, ct$p.value))
y <- round(rnorm(15, 0, 2.5), 2)
oracle_doubles(w, "kVarianceSample", y)
oracle_comment(w, "s², chi-square = (n - 1) s² / 4, qchisq(0.05, 14), qchisq(0.995, 14).")
oracle_doubles(w, "kVarianceExpected", c(var(y), 14 * var(y) / 4, qchisq(0.05, 14), qchisq(0.995, 14)))

oracle_close(w)

a <- oracle_open("statistics/methods/anova/tests/oracle/AnalyserAnova.inc", "analyser_tests.R",
                 notes = "Inputs: set.seed(9402); NaN marks an empty cell.")
set.seed(9402)
# Ten subjects under three conditions; subject 4 misses condition 2 and subject 9 condition 3.
m <- matrix(round(rnorm(30, rep(c(10, 11, 12.5), each = 10), 1.5) + rep(rnorm(10, 0, 2), 3), 2), nrow = 10)
m[4, 2] <- NaN; m[9, 3] <- NaN
for (j in 1:3) oracle_doubles(a, sprintf("kRepeatedColumn%d", j), m[, j])
cm <- m[complete.cases(m), ]; n <- nrow(cm); k <- ncol(cm)
long <- data.frame(y = as.vector(cm), cond = factor(rep(1:k, each = n)), subj = factor(rep(1:n, k)))
s <- summary(aov(y ~ cond + Error(subj / cond), data = long))
subj <- s[["Error: subj"]][[1]]; within <- s[["Error: subj:cond"]][[1]]
S <- cov(cm); C <- diag(k) - 1 / k; D <- C %*% S %*% C
gg <- sum(diag(D))^2 / ((k - 1) * sum(D^2))
oracle_comment(a, "SS subjects, SS conditions, SS residual, F, p, Greenhouse-Geisser epsilon, its p.")
oracle_doubles(a, "kRepeatedExpected", c(subj[1, "Sum Sq"], within[1, "Sum Sq"], within[2, "Sum Sq"],
                                         within[1, "F value"], within[1, "Pr(>F)"], gg,
                                         pf(within[1, "F value"], gg * (k - 1), gg * (k - 1) * (n - 1), lower.tail = FALSE)))
oracle_close(a)
