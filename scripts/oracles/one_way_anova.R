# Reference values for the one-way analysis of variance and the homogeneity tests:
# anova(lm(y ~ g)) (SS, df, MS, F, p), bartlett.test (statistic, p), and
# car::leveneTest(center = median) (F, p) on groups of equal size. Seeded inputs are
# written beside the values. The 0.05 critical values of Hartley's Fmax come from the exact
# distribution of the largest over the smallest of k independent chi-square variances
# (integrate and uniroot over pchisq), those of Cochran's C from the F quantile,
# C = F/(F + k - 1) with F = qf(1 - 0.05/k, df, (k - 1) df). Writes numerics/anova/tests/oracle/OneWayAnova.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(car))

w <- oracle_open("numerics/anova/tests/oracle/OneWayAnova.inc", "one_way_anova.R", "car",
                 notes = "Inputs: set.seed(1080), values rounded to 3 decimals.")
set.seed(1080)
sizes <- c(7, 5, 9, 6)
g <- lapply(seq_along(sizes), function(j) round(rnorm(sizes[j], 10 + j / 2, 0.8 + j / 3), 3))
y <- unlist(g); f <- factor(rep(seq_along(sizes), sizes))
a <- anova(lm(y ~ f)); b <- bartlett.test(g)
oracle_ints(w, "kAnovaSizes", sizes)
oracle_doubles(w, "kAnovaValues", y)
oracle_comment(w, "SS between, within, total; df between, within, total; MS between, within; F; p;")
oracle_comment(w, "Bartlett's chi-square and p.")
oracle_doubles(w, "kAnovaExpected", c(a$`Sum Sq`, sum(a$`Sum Sq`), a$Df, sum(a$Df), a$`Mean Sq`,
                                      a$`F value`[1], a$`Pr(>F)`[1], b$statistic, b$p.value))

n <- 8; k <- 3
lv <- lapply(1:k, function(j) round(rnorm(n, 5, j), 3))
l <- leveneTest(unlist(lv), factor(rep(1:k, each = n)), center = median)
oracle_comment(w, "Equal groups (by column) for the median-centred Levene test; F, p.")
oracle_doubles(w, "kLeveneValues", unlist(lv))
oracle_doubles(w, "kLeveneExpected", c(l$`F value`[1], l$`Pr(>F)`[1]))

fmax_p <- function(x, k, df) integrate(function(s) k * dchisq(s, df) * (pchisq(x * s, df) - pchisq(s, df))^(k - 1),
                                       0, Inf, rel.tol = 1e-10)$value
fmax_critical <- function(k, df) uniroot(function(x) fmax_p(x, k, df) - 0.95, c(1.0001, 1e4), tol = 1e-10)$root
rows <- numeric()
for (df in c(2:10, 12, 15, 20, 30, 60)) rows <- c(rows, df, sapply(2:12, function(k) fmax_critical(k, df)))
oracle_comment(w, "Hartley's Fmax at 0.05: rows df, then k = 2 .. 12.")
oracle_doubles(w, "kFmaxCritical", rows)
cochran <- function(k, df) { f <- qf(1 - 0.05 / k, df, (k - 1) * df); f / (f + k - 1) }
rows <- numeric()
for (df in c(1:9, 16, 36, 144)) rows <- c(rows, df, sapply(c(2:10, 15, 20), function(k) cochran(k, df)))
oracle_comment(w, "Cochran's C at 0.05: rows df, then k = 2 .. 10, 15, 20.")
oracle_doubles(w, "kCochranCritical", rows)
oracle_close(w)
