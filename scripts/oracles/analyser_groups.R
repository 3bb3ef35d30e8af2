# R's side of the reference values for the analyser's group methods, on the inputs the other
# generators froze (read back from their include files, so both languages judge the same
# numbers): var.test for the F-test by grouping variable, psych::alpha (raw and
# standardised) for Cronbach's alpha over the complete subjects, SuppDists::qmaxFratio for
# Hartley's critical Fmax and Cochran's critical C from the F quantile, and ptukey for the
# two-way analysis's Tukey HSD over both main effects (checked against TukeyHSD of aov).
# Run after analyser_groups.py and analyser_tests.R, whose files it reads.
# Writes statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressPackageStartupMessages({
  library(psych)
  library(SuppDists)
})

root <- Sys.getenv("ORACLE_ROOT", getwd())
# The arrays of a generated include file, by name.
frozen <- function(relpath) {
  lines <- readLines(file.path(root, relpath))
  found <- regmatches(lines, regexec("^constexpr double (\\w+)\\[\\] = \\{(.*)\\};$", lines))
  out <- list()
  for (m in found) {
    if (length(m) != 3) next
    text <- gsub("__builtin_nan\\(\"\"\\)", "NaN", m[3])
    out[[m[2]]] <- as.double(strsplit(text, ", ")[[1]])
  }
  out
}
tt <- frozen("statistics/methods/ttests/tests/oracle/AnalyserTTests.inc")
rank <- frozen("statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc")
two <- frozen("statistics/methods/anova/tests/oracle/AnalyserTwoWay.inc")

w <- oracle_open("statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc", "analyser_groups.R",
                 packages = c("psych", "SuppDists"),
                 notes = "Inputs: the arrays of AnalyserTTests.inc, AnalyserRankTests.inc and AnalyserTwoWay.inc.")

# F-test by grouping variable: group "B" holds kMannWhitneyX, group "A" kMannWhitneyY.
b <- rank$kMannWhitneyX[!is.nan(rank$kMannWhitneyX)]
a <- rank$kMannWhitneyY[!is.nan(rank$kMannWhitneyY)]
vt <- var.test(b, a, conf.level = 0.9)
d1 <- length(b) - 1; d2 <- length(a) - 1
oracle_comment(w, "var.test(B, A), alpha 0.1: F, df1, df2, two-sided p, the two-tailed criticals qf(0.05), qf(0.95).")
oracle_doubles(w, "kRFTestByGroup", c(vt$statistic, d1, d2, vt$p.value, qf(0.05, d1, d2), qf(0.95, d1, d2)))

# Cronbach's alpha over the subjects with every item (one subject has an empty item).
items <- data.frame(tt$kReliabilityItem1, tt$kReliabilityItem2, tt$kReliabilityItem3, tt$kReliabilityItem4)
complete <- items[stats::complete.cases(items), ]
al <- psych::alpha(complete, warnings = FALSE)$total
oracle_comment(w, "psych::alpha: raw alpha, standardised alpha, complete subjects.")
oracle_doubles(w, "kRCronbach", c(al$raw_alpha, al$std.alpha, nrow(complete)))

# Hartley's and Cochran's 5 % criticals for k groups and df (the largest group's, as the
# homogeneity tables print "k & df").
groups <- list(tt$kHomogeneityGroup1, tt$kHomogeneityGroup2, tt$kHomogeneityGroup3)
k <- length(groups)
df <- max(sapply(groups, function(g) sum(!is.nan(g)))) - 1
cochran <- function(alpha, k, df) { f <- qf(1 - alpha / k, df, (k - 1) * df); f / (f + k - 1) }
oracle_comment(w, "k, df, qmaxFratio(0.95, df, k), Cochran's C critical at 0.05.")
oracle_doubles(w, "kRHomogeneityCriticals", c(k, df, qmaxFratio(0.95, df, k), cochran(0.05, k, df)))

# Tukey's HSD over each main effect of the balanced design, both factors fixed: per pair of
# levels (in order of first appearance, i before j) mean_i - mean_j, q and ptukey's upper tail.
y <- two$kTwoWayY; A <- two$kTwoWayA; B <- two$kTwoWayB
fit <- aov(y ~ factor(A) * factor(B))
mse <- deviance(fit) / df.residual(fit)
tukey <- function(factor) {
  levels <- unique(factor)
  means <- sapply(levels, function(l) mean(y[factor == l]))
  n <- length(y) / length(levels)
  out <- c()
  for (i in seq_along(levels)) for (j in seq_along(levels)) if (i < j) {
    q <- abs(means[i] - means[j]) / sqrt(mse / n)
    out <- c(out, means[i] - means[j], q, ptukey(q, length(levels), df.residual(fit), lower.tail = FALSE))
  }
  out
}
tukeyA <- tukey(A); tukeyB <- tukey(B)
# The same p through R's own Tukey HSD of the fitted model.
hsd <- TukeyHSD(fit, which = "factor(B)")[[1]]
stopifnot(isTRUE(all.equal(sort(tukeyB[seq(3, length(tukeyB), 3)]), sort(unname(hsd[, "p adj"])), tolerance = 1e-6)))
oracle_comment(w, "Tukey's HSD among A (3, 1, 2) and among B (0 to 3): per pair the difference, q and p.")
oracle_doubles(w, "kRTwoWayTukeyA", tukeyA)
oracle_doubles(w, "kRTwoWayTukeyB", tukeyB)
oracle_close(w)
